// SubsControllerDVB: frame-rate cycling, the line chooser, help, exit and the timers' release.
#include "controller.h"
#include "timers.h"

namespace controller {
namespace {

// The position of the rate's text among the standard rates; 0 when it is not one of them.
Obj choiceIndex(const Obj& choices, const Obj& text) {
    return py::except_(
        PyExc_ValueError, [&] { return choices.call("index"_s, text); },
        [&](Obj) {
            py::print("[SubsControllerDVB] Vraćena vrijednost '"_s + text + "' nije u listi. Defaultam na 0."_s);
            return Obj(0);
        });
}

void openChooser(const Obj& self) {
    Obj engine = self.attr("engine"_s);
    Obj rows = engine.call("getSubtitlesList"_s);
    Obj position = engine.call("getPosition"_s);
    if (!rows.truthy()) {
        py::print("[ERROR] No subtitles available to open SubtitleChooser"_s);
        return;
    }
    py::print("[DEBUG] Opening SubtitleChooser with "_s + py::str(py::len(rows)) + " items"_s);
    self.attr("session"_s)
        .call("openWithCallback"_s, self.attr("onSubtitleChoose"_s), py::global("SubtitleChooser"_s), rows, position);
    py::print("[DEBUG] SubtitleChooser opened successfully"_s);
}

}  // namespace

void changeFps(Obj self) {
    Obj engine = self.attr("engine"_s);
    Obj rate = subtitleRate(engine);
    if (rate.is_none()) {
        py::print("[SubsControllerDVB] Ne mogu dobiti nikakav FPS. Izlazim."_s);
        return;
    }
    Obj choices = self.attr("fpsChoices"_s);
    Obj index = choiceIndex(choices, textForm(rate));
    Obj next = index == Obj(py::len(choices) - 1) ? Obj(0) : index + 1;
    engine.call("setSubsFps"_s, py::global("fps_float"_s)(choices[next]));
    updateCurrentSubtitle(self, engine);
    self.call("updateSubtitlesPosition"_s);
    self.call("showStatus"_s, true);
}

// A failure to open the chooser is logged; the controller carries on.
void openSubtitleChooser(Obj self) {
    py::except_(
        PyExc_Exception, [&] { openChooser(self); },
        [](Obj error) { py::print("[ERROR] Failed to open SubtitleChooser: "_s + py::str(error)); });
}

// The chosen line is shown and timed also while paused.
void onSubtitleChoose(Obj self, Obj index) {
    if (index.is_none()) return;
    Obj engine = self.attr("engine"_s);
    engine.call("setPosition"_s, index);
    engine.call("renderSub"_s);
    engine.call("setRefTime"_s);
    engine.call("startHideTimer"_s);
    self.call("showStatus"_s, true);
}

void delTimers(Obj self) {
    releaseTimer(self, "hideTimer");
    releaseTimer(self, "eventTimer");
    releaseTimer(self, "subtitlesTimer");
    if (self.hasattr("clockTimer"_s)) releaseTimer(self, "clockTimer", false);
}

void showHelp(Obj self) { self.attr("session"_s).call("open"_s, py::global("LyrataDVBhelp"_s)); }

void exitPlugin(Obj self, Obj) {
    Obj box = py::global("MessageBox"_s);
    self.attr("session"_s)
        .call("openWithCallback"_s, self.attr("handle_msg_response"_s), box, "Are you sure? You have active subtitles.",
              box.attr("TYPE_YESNO"_s), py::kw("timeout"_s, 10), py::kw("default"_s, true), py::kw("simple"_s, true));
}

// Only the value True itself is a yes.
void handle_msg_response(Obj self, Obj result) {
    if (result.is(Obj(true))) self.call("close"_s);
}

}  // namespace controller
