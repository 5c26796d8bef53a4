// SubsEngineDVB: construction, position, display, start, pause and close.
#include "engine.h"

#include "telestrip.h"
#include "timers.h"

namespace engine {

// The name Python gives a private __position inside SubsEngineDVB. It is the storage behind the
// position property; code that sets "position" instead goes through setPosition, with its range
// check and callbacks.
constexpr auto kPosition = "_SubsEngineDVB__position"_s;

bool noLines(const Obj& self) { return !self.attr("subsList"_s).truthy(); }

Obj lineAt(const Obj& self, const Obj& index) { return self.attr("subsList"_s)[index]; }

// Needs a non-empty list, so callers test noLines first.
Obj currentLine(const Obj& self) { return lineAt(self, self.attr("position"_s)); }

Obj lastIndex(const Obj& self) { return Obj(py::len(self.attr("subsList"_s)) - 1); }

// 90 ticks make one millisecond: 180000 ticks at a ratio of 0.96 give 180000 / 90.0 * 0.96 = 1920
// ms.
Obj scaled(const Obj& self, const Obj& ticks) { return ticks / 90.0_n * self.attr("fpsRatio"_s); }

void stopTimers(const Obj& self) {
    self.attr("waitTimer"_s).call("stop"_s);
    self.attr("hideTimer"_s).call("stop"_s);
}

// While paused only the picture is refreshed; resume later takes a new reference time and starts
// the hide timer itself.
void showMoved(const Obj& self) {
    self.call("renderSub"_s);
    if (!self.attr("paused"_s).truthy()) {
        self.call("setRefTime"_s);
        self.call("startHideTimer"_s);
    }
}

namespace {

void callEach(const Obj& callables, const Obj& argument) {
    for (Obj fn : py::iterate(callables)) fn(argument);
}

void init(Obj self, Obj session, Obj, Obj renderer) {
    self.set("session"_s, session);
    self.set("renderer"_s, renderer);
    self.set("delay"_s, 0);
    // Stored directly, because the position property would read subsList, which is not set yet,
    // and would store nothing without lines.
    self.set(kPosition, 0);
    self.set("fpsRatio"_s, 1);
    self.set("subsList"_s, py::None());
    // The engine begins paused, so a setSubsFps before start displays the line without starting a
    // timer.
    self.set("paused"_s, true);
    // The timer's attribute name comes first, then the method run on expiry. close releases both
    // timers under the same names.
    addTimer(self, "waitTimer", "doWait"_s);
    addTimer(self, "hideTimer", "hideTimerCallback"_s);
    self.set("onRenderSub"_s, py::list());
    self.set("onHideSub"_s, py::list());
    self.set("onPositionUpdate"_s, py::list());
    self.set("nominalSubsFps"_s, py::None());
}

void setSubsList(Obj self, Obj subsList) { self.set("subsList"_s, subsList); }

Obj getNominalSubsFps(Obj self) { return self.attr("nominalSubsFps"_s); }

void setPosition(Obj self, Obj position) {
    // An index past the end is ignored and no callback runs: with ten lines, 9 is accepted and 10
    // leaves the position as it was.
    if (noLines(self) || position > lastIndex(self)) return;
    self.set(kPosition, position);
    // Called after the new value is stored, so a callback that reads the position sees the new
    // one.
    callEach(self.attr("onPositionUpdate"_s), position);
}

Obj getPosition(Obj self) { return self.attr(kPosition); }

Obj getCurrentSub(Obj self) { return noLines(self) ? py::None() : currentLine(self); }

Obj isPaused(Obj self) { return self.attr("paused"_s); }

void start(Obj self) {
    self.attr("renderer"_s).call("show"_s);
    self.call("resume"_s);
}

// The line on display stays there, since the timer that would hide it is stopped.
void pause(Obj self) {
    stopTimers(self);
    self.set("paused"_s, true);
}

void resume(Obj self) {
    stopTimers(self);
    // The reference must be renewed before the hide timer runs: hideTimerCallback works out when
    // the next line is due from reftime and refposition, and a value from before the pause would
    // put it too early. The current line then gets its full duration again.
    self.call("setRefTime"_s);
    self.call("renderSub"_s);
    self.set("paused"_s, false);
    self.call("startHideTimer"_s);
}

void renderSub(Obj self) {
    if (noLines(self)) return;
    Obj line = currentLine(self);
    // Listeners get the line before the renderer does.
    callEach(self.attr("onRenderSub"_s), line);
    self.attr("renderer"_s).call("setSubtitle"_s, line);
}

void hideSub(Obj self) {
    // Without lines there is no current line to hand to the listeners, and the renderer is left
    // alone too.
    if (noLines(self)) return;
    callEach(self.attr("onHideSub"_s), currentLine(self));
    self.attr("renderer"_s).call("hideSubtitle"_s);
}

void close(Obj self) {
    releaseTimer(self, "waitTimer");
    releaseTimer(self, "hideTimer");
}

void defineClass() {
    // The methods call one another by these names through the Python object, and the property
    // names its getter and setter as strings, so a renamed entry must be changed at those calls as
    // well.
    py::Class("SubsEngineDVB", {py::global("object"_s)})
        .def("__init__", {"self", "session", "engineSettings", "renderer"}, init)
        .def("getSubtitlesList", getSubtitlesList)
        .def("print_current_fps_status", print_current_fps_status)
        .def("setSubsList", {"self", "subsList"}, setSubsList)
        .def("getNominalSubsFps", getNominalSubsFps)
        .def("setSubsFps", {"self", "subsFps"}, setSubsFps)
        .def("setPosition", {"self", "position"}, setPosition)
        .def("getPosition", getPosition)
        .property("position", "getPosition", "setPosition")
        .def("getSubsFps", getSubsFps)
        .def("getCurrentSub", getCurrentSub)
        .def("setRefTime", setRefTime)
        .def("isPaused", isPaused)
        .def("start", start)
        .def("pause", pause)
        .def("resume", resume)
        .def("renderSub", renderSub)
        .def("hideSub", hideSub)
        .def("startHideTimer", startHideTimer)
        .def("hideTimerCallback", hideTimerCallback)
        .def("doWait", doWait)
        .def("seekTo", {"self", "time"}, seekTo)
        .def("seekRelative", {"self", "time"}, seekRelative)
        .def("toNextSub", toNextSub)
        .def("toPrevSub", toPrevSub)
        .def("close", close)
        .build();
}

}  // namespace
}  // namespace engine

void defineSubsEngineDVB() { engine::defineClass(); }
