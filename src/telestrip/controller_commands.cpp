// SubsControllerDVB: the playback commands and the two minute dialogs.
#include "controller.h"

namespace controller {
namespace {

Obj engineOf(const Obj& self) { return self.attr("engine"_s); }

// An engine command, then the overlay for hideTimerDelay.
void thenShow(const Obj& self, py::Name command) {
    engineOf(self).call(command);
    self.call("showStatus"_s, true);
}

void seekThenShow(const Obj& self, const Obj& ms) {
    engineOf(self).call("seekRelative"_s, ms);
    self.call("showStatus"_s, true);
}

// Opens the minute dialog; a positive answer jumps that many minutes forward or back.
void askMinutes(const Obj& self, const char* name, bool forward) {
    Obj callback = py::function(name, {"minutes"}, py::capture(self), [forward](Obj controller, Obj minutes) {
        if (minutes > Obj(0)) seekThenShow(controller, (forward ? minutes : -minutes) * 60 * 1000_n);
    });
    self.attr("session"_s).call("openWithCallback"_s, callback, py::global("MinuteInput"_s));
}

}  // namespace

void playPause(Obj self) {
    if (engineOf(self).call("isPaused"_s).truthy()) {
        self.call("resume"_s);
    } else {
        self.call("pause"_s);
    }
}

void pause(Obj self) {
    engineOf(self).call("pause"_s);
    self.attr("subtitlesTimer"_s).call("stop"_s);
    self.call("showStatus"_s);
}

void resume(Obj self) {
    engineOf(self).call("resume"_s);
    self.call("startSubtitlesTimer"_s);
    self.call("showStatus"_s, true);
}

// Shows the current line again and times it afresh from now.
void restart(Obj self) {
    engineOf(self).call("pause"_s);
    thenShow(self, "resume"_s);
}

void nextSkip(Obj self) { thenShow(self, "toNextSub"_s); }

void nextMinuteSkip(Obj self) { seekThenShow(self, 60000_n); }

void nextManual(Obj self) { askMinutes(self, "nextManualCB", true); }

void previousSkip(Obj self) { thenShow(self, "toPrevSub"_s); }

void previousMinuteSkip(Obj self) { seekThenShow(self, -60000_n); }

void previousManual(Obj self) { askMinutes(self, "previousManualCB", false); }

}  // namespace controller
