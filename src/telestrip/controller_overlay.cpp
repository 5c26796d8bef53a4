// SubsControllerDVB: the status overlay, its lock, the engine's handlers and the subtitle-side labels.
#include "controller.h"

namespace controller {
namespace {

const char* const kOverlay[] = {"subtitle", "subtitlesPosition", "subtitlesTime", "subtitlesFps", "videoFps",
                                "info",     "eventName",         "eventTime",     "eventDuration"};

void setVisible(const Obj& self, bool visible) {
    for (const char* key : kOverlay) self[key].set("visible", visible);
}

bool visible(const Obj& self, const char* key) { return self[key].attr("visible").truthy(); }

Obj lines(const Obj& self) { return self.attr("engine").attr("subsList"); }

// A line's time in ticks as a clock text, scaled by the ratio.
Obj lineClock(const Obj& self, const Obj& ticks) {
    return clockText(ticks * self.attr("engine").attr("fpsRatio") / 90000);
}

}  // namespace

void onUpdateSubPosition(Obj self, Obj position) { self.call("updateSubtitlesPosition", position); }

void onRenderSub(Obj self, Obj sub) {
    if (visible(self, "subtitle")) self.call("updateSubtitle", sub, true);
    if (visible(self, "subtitlesTime")) self.call("updateSubtitlesTime", sub);
}

void onHideSub(Obj self, Obj sub) {
    Obj subsList = lines(self);
    if (sub == subsList[-1]) self.attr("subtitlesTimer").call("stop");
    if (!visible(self, "subtitle")) return;
    Obj next = subsList.call("index", sub) + 1;
    Obj preview = next <= Obj(py::len(subsList) - 1) ? subsList[next] : py::None();
    self.call("updateSubtitle", preview, py::kw("active", false));
}

void updateCurrentSubtitle(const Obj& self, const Obj& engine) {
    Obj sub = engine.call("getCurrentSub");
    self.call("updateSubtitle", sub, engine.attr("renderer").attr("subShown"));
}

Obj subtitleRate(const Obj& engine) {
    Obj rate = engine.call("getNominalSubsFps");
    return rate.is_none() ? engine.call("getSubsFps") : rate;
}

void showStatusWithTimer(Obj self) { self.call("showStatus", true); }

void showStatus(Obj self, Obj withTimer) {
    updateCurrentSubtitle(self, self.attr("engine"));
    self.call("updateSubtitlesFps");
    self.call("updateSubtitlesPosition");
    self.call("updateEventStatus");
    setVisible(self, true);
    if (withTimer.truthy() && !self.attr("statusLocked").truthy()) {
        self.attr("hideTimer").call("start", self.attr("hideTimerDelay"), true);
    }
}

void hideStatus(Obj self) { setVisible(self, false); }

void showHideStatus(Obj self) {
    if (visible(self, "subtitle")) {
        self.set("statusLocked", false);
        self.call("hideStatus");
    } else {
        self.set("statusLocked", true);
        self.call("showStatus");
    }
}

// The line on screen in amber, the next one as a green preview.
void updateSubtitle(Obj self, Obj sub, Obj active) {
    Obj label = self["subtitle"];
    if (sub.is_none()) {
        label.call("setText", "");
        return;
    }
    Obj start = lineClock(self, sub["start"]);
    Obj end = lineClock(self, sub["end"]);
    Obj color = py::global("parseColor")(active.truthy() ? "#F7A900" : "#76C600");
    label.attr("instance").call("setForegroundColor", color);
    label.call("setText", Obj(active.truthy() ? " " : " Next: ") + start + " ----> " + end);
}

// With no lines there is no position to show and the label keeps its text.
void updateSubtitlesPosition(Obj self, Obj position) {
    Obj subsList = lines(self);
    if (!subsList.truthy()) return;
    if (position.is_none()) position = subsList.call("index", self.attr("engine").call("getCurrentSub"));
    Obj last = Obj(py::len(subsList) - 1);
    self["subtitlesPosition"].call(
        "setText", joined({" ", tr("Subtitles Position"), ": ", py::str(position), " / ", py::str(last)}));
}

// A line re-bases the subtitle clock to its start; no line is a tick.
void updateSubtitlesTime(Obj self, Obj sub) {
    if (sub.truthy()) {
        Obj engine = self.attr("engine");
        self.set("_baseTime", sub["start"] * engine.attr("fpsRatio") / 90);
        self.set("_accTime", 0);
        if (!engine.call("isPaused").truthy()) self.call("startSubtitlesTimer");
    } else {
        self.set("_accTime", self.attr("_accTime") + self.attr("subtitlesTimerStep"));
    }
    self.set("_subtitlesTime", self.attr("_baseTime") + self.attr("_accTime"));
    if (!visible(self, "subtitlesTime")) return;
    self["subtitlesTime"].call(
        "setText", joined({" ", tr("Subtitles Time"), ": ", clockText(self.attr("_subtitlesTime") / 1000)}));
}

void updateSubtitlesFps(Obj self) {
    Obj engine = self.attr("engine");
    Obj subsFps = subtitleRate(engine);
    Obj videoFps = py::global("getFps")(self.attr("session"));
    if (subsFps.is_none() || videoFps.is_none()) {
        self["subtitlesFps"].call(
            "setText", joined({tr("Subtitles FPS"), ": ", tr("unknown"), "\n", tr("Video FPS"), ": ", tr("unknown")}));
        return;
    }
    self["subtitlesFps"].call("setText", joined({" ", tr("Subtitles FPS"), ": ", py::format(subsFps, ".3f")}));
    self["videoFps"].call("setText",
                          joined({tr("Video FPS"), ": ", py::format(videoFps, ".3f"), py::global("razmak")}));
}

}  // namespace controller
