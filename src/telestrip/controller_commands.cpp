// SubsControllerDVB: the playback commands and the two minute dialogs.
#include "controller.h"

namespace controller {
namespace {

Obj engineOf(const Obj& self) { return self.attr("engine"); }

// An engine command, then the overlay for hideTimerDelay.
void thenShow(const Obj& self, const char* command) {
    engineOf(self).call(command);
    self.call("showStatus", true);
}

void seekThenShow(const Obj& self, const Obj& ms) {
    engineOf(self).call("seekRelative", ms);
    self.call("showStatus", true);
}

// Opens the minute dialog; a positive answer jumps that many minutes forward or back.
void askMinutes(const Obj& self, const char* name, bool forward) {
    Obj callback = py::function(name, {"minutes"}, [self, forward](Obj minutes) {
        if (minutes > Obj(0)) seekThenShow(self, (forward ? minutes : -minutes) * 60 * 1000);
    });
    self.attr("session").call("openWithCallback", callback, py::global("MinuteInput"));
}

}  // namespace

void playPause(Obj self) {
    if (engineOf(self).call("isPaused").truthy()) {
        self.call("resume");
    } else {
        self.call("pause");
    }
}

void pause(Obj self) {
    engineOf(self).call("pause");
    self.attr("subtitlesTimer").call("stop");
    self.call("showStatus");
}

void resume(Obj self) {
    engineOf(self).call("resume");
    self.call("startSubtitlesTimer");
    self.call("showStatus", true);
}

// Shows the current line again and times it afresh from now.
void restart(Obj self) {
    engineOf(self).call("pause");
    thenShow(self, "resume");
}

void nextSkip(Obj self) { thenShow(self, "toNextSub"); }

void nextMinuteSkip(Obj self) { seekThenShow(self, 60000); }

void nextManual(Obj self) { askMinutes(self, "nextManualCB", true); }

void previousSkip(Obj self) { thenShow(self, "toPrevSub"); }

void previousMinuteSkip(Obj self) { seekThenShow(self, -60000); }

void previousManual(Obj self) { askMinutes(self, "previousManualCB", false); }

}  // namespace controller
