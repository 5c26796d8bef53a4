// Module set-up: imports, settings, classes and constants, in statement order.
#include "telestrip.h"

namespace {

void importNames() {
    py::import_module("time");
    py::import_from(".", {"_"});
    py::import_from("enigma", {"eTimer", "getDesktop"});
    py::import_from(".parsers.baseparser", {"ParseError"});
    py::import_from("skin", {"parseColor"});
    py::import_from("Screens.Screen", {"Screen"});
    py::import_from("Components.Label", {"Label"});
    py::import_from("Components.Sources.List", {"List"});
    py::import_from("Components.ActionMap", {"ActionMap"});
    py::import_from("Components.Sources.StaticText", {"StaticText"});
    py::import_from("Screens.MinuteInput", {"MinuteInput"});
    py::import_from("Screens.HelpMenu", {"HelpableScreen"});
    py::import_from(".compat", {"MessageBox", "eConnectCallback"});
    py::import_from("Components.ActionMap", {"HelpableActionMap"});
    py::import_from(".subsprocess", {"LoadError", "DecodeError", "ParserNotFoundError"});
    py::import_from(".e2_utils", {"getFps", "fps_float", "BaseMenuScreen", "isFullHD", "getDesktopSize"});
    py::import_from("Components.config", {"config", "ConfigOnOff", "ConfigFloat", "ConfigNothing", "ConfigText",
                                          "ConfigSubsection", "getConfigListEntry"});
    py::import_from(".subtitles", {"SubsChooser", "initSubsSettings", "SubsScreen", "SubsLoader", "PARSERS",
                                   "ALL_LANGUAGES_ENCODINGS", "ENCODINGS", "warningMessage"});
}

void body(py::Obj) {
    importNames();
    defineSettings();
    defineSubsSetupDVBPlayer();
    defineLyrataDVB();
    defineSubtitleChooser();
    // U+00A0 NO-BREAK SPACE, appended to label texts
    py::set_global("razmak"_s, "\xc2\xa0"_s);
    defineSubsControllerDVB();
    defineSubsEngineDVB();
    defineLyrataDVBhelp();
    defineBcolors();
}

}  // namespace

PY_MODULE(telestrip, body)
