// What the module set-up defines, one function per class or concern.
#pragma once

#include "pycpp.h"

// config.plugins.lyrata.dvb and FOUR_DECIMAL_LIMITS
void defineSettings();
void defineSubsSetupDVBPlayer();
void defineLyrataDVB();
// SubtitleChooser and dict_to_tuple
void defineSubtitleChooser();
void defineSubsControllerDVB();
void defineSubsEngineDVB();
void defineLyrataDVBhelp();
void defineBcolors();
