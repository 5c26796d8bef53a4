// Module set-up: the host's names, the settings, then the functions and classes.
#include "plugin.h"

namespace {

void body(py::Obj) {
    py::import_from("Screens.Screen", {"Screen"});
    py::import_from("Plugins.Plugin", {"PluginDescriptor"});
    py::import_from("Components.Button", {"Button"});
    py::import_from("Components.ActionMap", {"ActionMap"});
    py::import_from("Components.ConfigList", {"ConfigListScreen"});
    py::import_from("Components.config",
                    {"config", "configfile", "ConfigSubsection", "ConfigSelection", "getConfigListEntry"});
    py::import_from("Components.Label", {"Label"});
    py::import_from("boxbranding", {"getMachineBuild"});
    py::import_from("enigma", {"eTimer"});

    plugin::defineSettings();
    plugin::defineBoosterFunctions();
    plugin::defineSetupScreen();
    plugin::defineBoosterClass();
    plugin::defineEntryPoints();
}

}  // namespace

PY_MODULE(plugin, body)
