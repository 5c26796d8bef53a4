// SubsControllerDVB: frame-rate cycling, the line chooser, help, exit and the timers' release.
#include "controller.h"
#include "timers.h"

namespace controller {
namespace {

// The position of the rate's text among the standard rates; 0 when it is not one of them.
Obj choiceIndex(const Obj& choices, const Obj& text) {
    try {
        return choices.call("index", text);
    } catch (py::Error&) {
        if (!py::clear_if(PyExc_ValueError)) throw;
    }
    py::print(Obj("[SubsControllerDVB] Vraćena vrijednost '") + text + "' nije u listi. Defaultam na 0.");
    return 0;
}

void openChooser(const Obj& self) {
    Obj engine = self.attr("engine");
    Obj rows = engine.call("getSubtitlesList");
    Obj position = engine.call("getPosition");
    if (!rows.truthy()) {
        py::print("[ERROR] No subtitles available to open SubtitleChooser");
        return;
    }
    py::print(Obj("[DEBUG] Opening SubtitleChooser with ") + py::str(py::len(rows)) + " items");
    self.attr("session").call("openWithCallback", self.attr("onSubtitleChoose"), py::global("SubtitleChooser"),
                              rows, position);
    py::print("[DEBUG] SubtitleChooser opened successfully");
}

}  // namespace

void changeFps(Obj self) {
    Obj engine = self.attr("engine");
    Obj rate = subtitleRate(engine);
    if (rate.is_none()) {
        py::print("[SubsControllerDVB] Ne mogu dobiti nikakav FPS. Izlazim.");
        return;
    }
    Obj choices = self.attr("fpsChoices");
    Obj index = choiceIndex(choices, textForm(rate));
    Obj next = index == Obj(py::len(choices) - 1) ? Obj(0) : index + 1;
    engine.call("setSubsFps", py::global("fps_float")(choices[next]));
    updateCurrentSubtitle(self, engine);
    self.call("updateSubtitlesPosition");
    self.call("showStatus", true);
}

// A failure to open the chooser is logged; the controller carries on.
void openSubtitleChooser(Obj self) {
    try {
        openChooser(self);
    } catch (py::Error&) {
        Obj error = py::take_error();
        if (!error.isinstance(Obj::borrow(PyExc_Exception))) {
            py::restore_error(error);
            throw;
        }
        py::print(Obj("[ERROR] Failed to open SubtitleChooser: ") + py::str(error));
    }
}

// The chosen line is shown and timed also while paused.
void onSubtitleChoose(Obj self, Obj index) {
    if (index.is_none()) return;
    Obj engine = self.attr("engine");
    engine.call("setPosition", index);
    engine.call("renderSub");
    engine.call("setRefTime");
    engine.call("startHideTimer");
    self.call("showStatus", true);
}

void delTimers(Obj self) {
    releaseTimer(self, "hideTimer");
    releaseTimer(self, "eventTimer");
    releaseTimer(self, "subtitlesTimer");
    if (self.hasattr("clockTimer")) releaseTimer(self, "clockTimer", false);
}

void showHelp(Obj self) { self.attr("session").call("open", py::global("LyrataDVBhelp")); }

void exitPlugin(Obj self, Obj) {
    Obj box = py::global("MessageBox");
    self.attr("session").call("openWithCallback", self.attr("handle_msg_response"), box,
                              "Are you sure? You have active subtitles.", box.attr("TYPE_YESNO"),
                              py::kw("timeout", 10), py::kw("default", true), py::kw("simple", true));
}

// Only the value True itself is a yes.
void handle_msg_response(Obj self, Obj result) {
    if (result.is(Obj(true))) self.call("close");
}

}  // namespace controller
