// LyrataDVB: the player's entry. Chooser, load, renderer, engine, controller.
#include <utility>

#include "settings.h"
#include "telestrip.h"
#include "texts.h"

using py::Obj;

namespace {

// The package's load errors, each with its warning, in the order they are matched.
const std::pair<const char*, const char*> kLoadWarnings[] = {
    {"LoadError", "Cannot load subtitles. Invalid path"},
    {"DecodeError", "Cannot decode subtitles. Try another encoding group"},
    {"ParserNotFoundError", "Cannot parse subtitles. Not supported subtitles format"},
    {"ParseError", "Cannot parse subtitles. Invalid subtitles format"},
};

void warn(const Obj& self, const char* text) {
    py::global("warningMessage")(self.attr("session"), tr(text));
}

void init(Obj self, Obj session) {
    self.set("session", session);
    self.set("subsSettings", py::global("initSubsSettings")());
    Obj titleList = self.call("getTitleList");
    session.call("openWithCallback", self.attr("subsChooserCB"), py::global("SubsChooser"), self.attr("subsSettings"),
                 py::kw("searchSupport", true), py::kw("historySupport", true), py::kw("titleList", titleList));
}

Obj getTitleList(Obj self) {
    Obj titles = py::list();
    Obj screens = self.attr("session").attr("screen");
    Obj now = screens["Event_Now"].call("getEvent");
    Obj next = screens["Event_Next"].call("getEvent");
    if (now.truthy()) titles.call("append", now.call("getEventName"));
    if (next.truthy()) titles.call("append", next.call("getEventName"));
    return titles;
}

Obj encodings(const Obj& self) {
    Obj group = self.attr("subsSettings").attr("encodingsGroup").call("getValue");
    return py::global("ALL_LANGUAGES_ENCODINGS") + py::global("ENCODINGS")[group];
}

// The lines of `subfile`; an invalid Obj after a load error, which the viewer is warned of.
Obj load(const Obj& self, const Obj& subfile) {
    Obj loader = py::global("SubsLoader")(py::global("PARSERS"), encodings(self));
    try {
        Obj fps = py::global("getFps")(self.attr("session"));
        return py::unpack(loader.call("load", subfile, py::kw("fps", fps)), 2)[0];
    } catch (py::Error&) {
        Obj error = py::take_error();
        for (const auto& [type, text] : kLoadWarnings) {
            if (error.isinstance(py::global(type))) {
                warn(self, text);
                return Obj();
            }
        }
        py::restore_error(error);
        throw;
    }
}

void applyVideoFps(const Obj& self, const Obj& engine) {
    Obj videoFps = py::global("getFps")(self.attr("session"));
    if (videoFps.is_none()) {
        py::print("[LyrataDVB] Upozorenje: Nije moguće dobiti Video FPS za automatsko postavljanje.");
        return;
    }
    py::print(Obj("[LyrataDVB] Automatsko postavljanje FPS titla na Video FPS: ") + py::str(videoFps));
    engine.call("setSubsFps", videoFps);
}

void subsChooserCB(Obj self, Obj subfile, Obj, Obj) {
    if (subfile.is_none()) {
        py::print("[LyrataDVB] no subtitles selected, exit");
        return;
    }
    Obj lines = load(self, subfile);
    if (!lines.valid()) return;
    // A file without a single line would leave nothing to play.
    if (!lines.truthy()) {
        warn(self, "Cannot parse subtitles. Invalid subtitles format");
        return;
    }
    Obj session = self.attr("session");
    self.set("subsScreen", session.call("instantiateDialog", py::global("SubsScreen"),
                                        self.attr("subsSettings").attr("external")));
    Obj engine = py::global("SubsEngineDVB")(session, self.attr("subsSettings").attr("engine"), self.attr("subsScreen"));
    engine.call("setSubsList", lines);
    applyVideoFps(self, engine);
    Obj autoSync = dvbSettings().attr("autoSync").attr("value");
    session.call("openWithCallback", self.attr("subsControllerCB"), py::global("SubsControllerDVB"), engine, autoSync);
}

void subsControllerCB(Obj self) { self.attr("session").call("deleteDialog", self.attr("subsScreen")); }

}  // namespace

void define_LyrataDVB() {
    py::Class("LyrataDVB", {py::global("object")})
        .def("__init__", {"self", "session"}, init)
        .def("getTitleList", {"self"}, getTitleList)
        .def("subsChooserCB",
             {"self", py::Param("subfile", py::None()), py::Param("embeddedSubtitle", py::None()),
              py::Param("forceReload", false)},
             subsChooserCB)
        .def("subsControllerCB", {"self"}, subsControllerCB)
        .build();
}
