// What the plug-in's files share.
#pragma once

#include "pycpp.h"

namespace plugin {

// The three machine builds that have the settings, compared in order.
bool isBrcmBuild(const py::Obj& build);

// config.plugins.brcm
py::Obj brcm();

// The module's top level, in import order.
void defineSettings();
void defineBoosterFunctions();
void defineSetupScreen();
void defineBoosterClass();
void defineEntryPoints();
void defineRovikbooster();

// The layout of the setup screen.
const char* setupSkin();

}  // namespace plugin
