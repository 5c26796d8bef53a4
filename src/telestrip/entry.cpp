// LyrataDVB: the player's entry. Chooser, load, renderer, engine, controller.
#include <utility>

#include "settings.h"
#include "telestrip.h"
#include "texts.h"

using py::Obj;

namespace {

// The package's load errors, each with its warning, in the order they are matched.
const std::pair<py::Text, py::Text> kLoadWarnings[] = {
    {"LoadError", "Cannot load subtitles. Invalid path"},
    {"DecodeError", "Cannot decode subtitles. Try another encoding group"},
    {"ParserNotFoundError", "Cannot parse subtitles. Not supported subtitles format"},
    {"ParseError", "Cannot parse subtitles. Invalid subtitles format"},
};

void warn(const Obj& self, const Obj& text) { py::global("warningMessage"_s)(self.attr("session"_s), tr(text)); }

void init(Obj self, Obj session) {
    self.set("session"_s, session);
    // Set before the chooser opens, since the chooser and later the encodings, the subtitle screen
    // and the engine all take their settings from here.
    self.set("subsSettings"_s, py::global("initSubsSettings"_s)());
    Obj titleList = self.call("getTitleList"_s);
    // The constructor only opens the chooser; the work goes on in subsChooserCB once it closes.
    session.call("openWithCallback"_s, self.attr("subsChooserCB"_s), py::global("SubsChooser"_s),
                 self.attr("subsSettings"_s), py::kw("searchSupport"_s, true), py::kw("historySupport"_s, true),
                 py::kw("titleList"_s, titleList));
}

Obj getTitleList(Obj self) {
    Obj titles = py::list();
    Obj screens = self.attr("session"_s).attr("screen"_s);
    Obj now = screens["Event_Now"_s].call("getEvent"_s);
    Obj next = screens["Event_Next"_s].call("getEvent"_s);
    // The current event's name comes before the next one's, and an absent event is left out, so
    // the list holds none, one or two titles.
    if (now.truthy()) py::append(titles, now.call("getEventName"_s));
    if (next.truthy()) py::append(titles, next.call("getEventName"_s));
    return titles;
}

Obj encodings(const Obj& self) {
    Obj group = self.attr("subsSettings"_s).attr("encodingsGroup"_s).call("getValue"_s);
    // The encodings common to all languages are placed ahead of those of the chosen group.
    return py::global("ALL_LANGUAGES_ENCODINGS"_s) + py::global("ENCODINGS"_s)[group];
}

// The lines of `subfile`; an invalid Obj after a load error, which the viewer is warned of.
Obj load(const Obj& self, const Obj& subfile) {
    Obj loader = py::global("SubsLoader"_s)(py::global("PARSERS"_s), encodings(self));
    // Everything inside the first lambda is covered, the getFps call included, and the second
    // lambda decides between a warning and raising again.
    return py::except_(
        PyExc_BaseException,
        [&] {
            Obj fps = py::global("getFps"_s)(self.attr("session"_s));
            // The loader must return exactly two values, of which only the first, the lines, is
            // used.
            return py::unpack(loader.call("load"_s, subfile, py::kw("fps"_s, fps)), 2)[0];
        },
        [&](Obj error) {
            // The first matching type decides the text, so if one of these errors derives from
            // another, the derived one has to stand earlier in the table.
            for (const auto& [type, text] : kLoadWarnings) {
                if (error.isinstance(py::global(type))) {
                    warn(self, text);
                    // An invalid Obj is neither None nor an empty list, which lets subsChooserCB
                    // tell a reported failure from a file without lines.
                    return Obj();
                }
            }
            // An error outside the table is passed on, interrupts and exits included, since the
            // handler catches BaseException.
            py::raise(error);
        });
}

// Gives the subtitles the video's own rate, so 25 / 25 makes the ratio 1, unless the viewer has
// set a manual ratio for that standard rate.
void applyVideoFps(const Obj& self, const Obj& engine) {
    Obj videoFps = py::global("getFps"_s)(self.attr("session"_s));
    // Only None is caught here; setSubsFps itself turns down zero, negative and non-finite rates.
    if (videoFps.is_none()) {
        py::print("[LyrataDVB] Upozorenje: Nije moguće dobiti Video FPS za automatsko postavljanje."_s);
        return;
    }
    py::print("[LyrataDVB] Automatsko postavljanje FPS titla na Video FPS: "_s + py::str(videoFps));
    engine.call("setSubsFps"_s, videoFps);
}

void subsChooserCB(Obj self, Obj subfile, Obj, Obj) {
    // None is also the default, so a chooser that closes without a result ends here too.
    if (subfile.is_none()) {
        py::print("[LyrataDVB] no subtitles selected, exit"_s);
        return;
    }
    Obj lines = load(self, subfile);
    // load has already shown the warning. This test has to come before truthy, which needs a real
    // object.
    if (!lines.valid()) return;
    // A file without a single line would leave nothing to play.
    if (!lines.truthy()) {
        warn(self, "Cannot parse subtitles. Invalid subtitles format"_s);
        return;
    }
    Obj session = self.attr("session"_s);
    // Created before the engine, which takes it as its renderer, and kept on self so that
    // subsControllerCB can delete it when the controller closes.
    self.set("subsScreen"_s, session.call("instantiateDialog"_s, py::global("SubsScreen"_s),
                                          self.attr("subsSettings"_s).attr("external"_s)));
    Obj engine =
        py::global("SubsEngineDVB"_s)(session, self.attr("subsSettings"_s).attr("engine"_s), self.attr("subsScreen"_s));
    // The lines must be in place before applyVideoFps: setSubsFps displays the current line and
    // prints its status only when there is a list.
    engine.call("setSubsList"_s, lines);
    applyVideoFps(self, engine);
    Obj autoSync = dvbSettings().attr("autoSync"_s).attr("value"_s);
    // The engine is not stored on self but handed to the controller, which takes over from here.
    session.call("openWithCallback"_s, self.attr("subsControllerCB"_s), py::global("SubsControllerDVB"_s), engine,
                 autoSync);
}

// Runs after the controller has closed, so the renderer's dialog outlives its use there.
void subsControllerCB(Obj self) { self.attr("session"_s).call("deleteDialog"_s, self.attr("subsScreen"_s)); }

}  // namespace

void defineLyrataDVB() {
    py::Class("LyrataDVB", {py::global("object"_s)})
        .def("__init__", {"self", "session"}, init)
        .def("getTitleList", getTitleList)
        .def("subsChooserCB",
             {"self", py::Param("subfile", py::None()), py::Param("embeddedSubtitle", py::None()),
              py::Param("forceReload", false)},
             subsChooserCB)
        .def("subsControllerCB", subsControllerCB)
        .build();
}
