// SubsControllerDVB: the status overlay, its lock, the engine's handlers and the subtitle-side labels.
#include "controller.h"

namespace controller {
namespace {

// The labels that appear and vanish as one. The clock is left out, so hiding the status does not
// touch it.
const py::Text kOverlay[] = {"subtitle", "subtitlesPosition", "subtitlesTime", "subtitlesFps", "videoFps",
                             "info",     "eventName",         "eventTime",     "eventDuration"};

void setVisible(const Obj& self, bool visible) {
    for (const py::Text& key : kOverlay) self[key].set("visible"_s, visible);
}

// Since setVisible switches the labels together, the state of "subtitle" can stand for the whole
// overlay, as it does in showHideStatus.
bool visible(const Obj& self, const Obj& key) { return self[key].attr("visible"_s).truthy(); }

Obj lines(const Obj& self) { return self.attr("engine"_s).attr("subsList"_s); }

// A line's time in ticks as a clock text, scaled by the ratio.
Obj lineClock(const Obj& self, const Obj& ticks) {
    // 90000 ticks make one second: at a ratio of 1, 8100000 ticks are 90 seconds, shown as
    // 0:01:30.
    return clockText(ticks * self.attr("engine"_s).attr("fpsRatio"_s) / 90000_n);
}

}  // namespace

void onUpdateSubPosition(Obj self, Obj position) { self.call("updateSubtitlesPosition"_s, position); }

void onRenderSub(Obj self, Obj sub) {
    // Labels that are hidden are not rewritten; showStatus fills in the current line before it
    // shows the overlay again.
    if (visible(self, "subtitle"_s)) self.call("updateSubtitle"_s, sub, true);
    if (visible(self, "subtitlesTime"_s)) self.call("updateSubtitlesTime"_s, sub);
}

void onHideSub(Obj self, Obj sub) {
    Obj subsList = lines(self);
    // After the last line there is nothing left to time, so the subtitle clock stops.
    if (sub == subsList[-1]) self.attr("subtitlesTimer"_s).call("stop"_s);
    if (!visible(self, "subtitle"_s)) return;
    Obj next = subsList.call("index"_s, sub) + 1;
    Obj preview = next <= Obj(py::len(subsList) - 1) ? subsList[next] : py::None();
    self.call("updateSubtitle"_s, preview, py::kw("active"_s, false));
}

// Whether the line is on screen now decides its colour and whether it is announced as the next
// one.
void updateCurrentSubtitle(const Obj& self, const Obj& engine) {
    Obj sub = engine.call("getCurrentSub"_s);
    self.call("updateSubtitle"_s, sub, engine.attr("renderer"_s).attr("subShown"_s));
}

Obj subtitleRate(const Obj& engine) {
    Obj rate = engine.call("getNominalSubsFps"_s);
    return rate.is_none() ? engine.call("getSubsFps"_s) : rate;
}

void showStatusWithTimer(Obj self) { self.call("showStatus"_s, true); }

// The labels are refreshed before they become visible, so that old texts do not flash up.
void showStatus(Obj self, Obj withTimer) {
    updateCurrentSubtitle(self, self.attr("engine"_s));
    self.call("updateSubtitlesFps"_s);
    self.call("updateSubtitlesPosition"_s);
    self.call("updateEventStatus"_s);
    setVisible(self, true);
    // While the status is locked the hide timer is not started, so commands such as nextSkip,
    // which ask for a timed overlay, leave it open. The timer fires once per start.
    if (withTimer.truthy() && !self.attr("statusLocked"_s).truthy()) {
        self.attr("hideTimer"_s).call("start"_s, self.attr("hideTimerDelay"_s), true);
    }
}

void hideStatus(Obj self) { setVisible(self, false); }

void showHideStatus(Obj self) {
    // Toggles by what is on screen: an overlay shown by a command is hidden by the first press.
    // The lock is set before showStatus, so it already holds when the labels appear.
    if (visible(self, "subtitle"_s)) {
        self.set("statusLocked"_s, false);
        self.call("hideStatus"_s);
    } else {
        self.set("statusLocked"_s, true);
        self.call("showStatus"_s);
    }
}

// The line on screen in amber, the next one as a green preview.
void updateSubtitle(Obj self, Obj sub, Obj active) {
    Obj label = self["subtitle"_s];
    if (sub.is_none()) {
        label.call("setText"_s, ""_s);
        return;
    }
    Obj start = lineClock(self, sub["start"_s]);
    Obj end = lineClock(self, sub["end"_s]);
    Obj color = py::global("parseColor"_s)(active.truthy() ? Obj("#F7A900"_s) : Obj("#76C600"_s));
    label.attr("instance"_s).call("setForegroundColor"_s, color);
    label.call("setText"_s, (active.truthy() ? Obj(" "_s) : Obj(" Next: "_s)) + start + " ----> "_s + end);
}

// With no lines there is no position to show and the label keeps its text.
void updateSubtitlesPosition(Obj self, Obj position) {
    Obj subsList = lines(self);
    if (!subsList.truthy()) return;
    // Callers without a position, such as showStatus, get the current line's place in the list.
    if (position.is_none()) position = subsList.call("index"_s, self.attr("engine"_s).call("getCurrentSub"_s));
    // Positions count from 0, so the total shown is the last position: the first of ten lines
    // reads 0 / 9.
    Obj last = Obj(py::len(subsList) - 1);
    self["subtitlesPosition"_s].call(
        "setText"_s, joined({" "_s, tr("Subtitles Position"_s), ": "_s, py::str(position), " / "_s, py::str(last)}));
}

// A line re-bases the subtitle clock to its start; no line is a tick.
void updateSubtitlesTime(Obj self, Obj sub) {
    if (sub.truthy()) {
        Obj engine = self.attr("engine"_s);
        // 90 ticks make one millisecond: a start of 900000 ticks at a ratio of 1 gives 10000.
        self.set("_baseTime"_s, sub["start"_s] * engine.attr("fpsRatio"_s) / 90);
        self.set("_accTime"_s, 0);
        // Restarting the timer puts the next tick a full step after the line's start. While paused
        // it stays stopped, so the clock stands at the line.
        if (!engine.call("isPaused"_s).truthy()) self.call("startSubtitlesTimer"_s);
    } else {
        // From a base of 10000, three ticks of 500 give 11500, shown as 0:00:11.
        self.set("_accTime"_s, self.attr("_accTime"_s) + self.attr("subtitlesTimerStep"_s));
    }
    self.set("_subtitlesTime"_s, self.attr("_baseTime"_s) + self.attr("_accTime"_s));
    // The time is worked out before this test, so ticks still count while the label is hidden.
    if (!visible(self, "subtitlesTime"_s)) return;
    self["subtitlesTime"_s].call("setText"_s, joined({" "_s, tr("Subtitles Time"_s), ": "_s,
                                                      clockText(self.attr("_subtitlesTime"_s) / 1000_n)}));
}

void updateSubtitlesFps(Obj self) {
    Obj engine = self.attr("engine"_s);
    Obj subsFps = subtitleRate(engine);
    Obj videoFps = py::global("getFps"_s)(self.attr("session"_s));
    if (subsFps.is_none() || videoFps.is_none()) {
        self["subtitlesFps"_s].call("setText"_s, joined({tr("Subtitles FPS"_s), ": "_s, tr("unknown"_s), "\n"_s,
                                                         tr("Video FPS"_s), ": "_s, tr("unknown"_s)}));
        return;
    }
    // Three decimals match the spelling of the standard rates: 25 is shown as 25.000.
    self["subtitlesFps"_s].call("setText"_s,
                                joined({" "_s, tr("Subtitles FPS"_s), ": "_s, py::format(subsFps, ".3f"_s)}));
    self["videoFps"_s].call("setText"_s,
                            joined({tr("Video FPS"_s), ": "_s, py::format(videoFps, ".3f"_s), py::global("razmak"_s)}));
}

}  // namespace controller
