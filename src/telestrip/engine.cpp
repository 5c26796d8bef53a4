// SubsEngineDVB: construction, position, display, start, pause and close.
#include "engine.h"

#include "telestrip.h"
#include "timers.h"

namespace engine {

const char* const kPosition = "_SubsEngineDVB__position";

bool noLines(const Obj& self) { return !self.attr("subsList").truthy(); }

Obj lineAt(const Obj& self, const Obj& index) { return self.attr("subsList")[index]; }

Obj currentLine(const Obj& self) { return lineAt(self, self.attr("position")); }

Obj lastIndex(const Obj& self) { return Obj(py::len(self.attr("subsList")) - 1); }

Obj scaled(const Obj& self, const Obj& ticks) { return ticks / 90.0 * self.attr("fpsRatio"); }

void stopTimers(const Obj& self) {
    self.attr("waitTimer").call("stop");
    self.attr("hideTimer").call("stop");
}

void showMoved(const Obj& self) {
    self.call("renderSub");
    if (!self.attr("paused").truthy()) {
        self.call("setRefTime");
        self.call("startHideTimer");
    }
}

namespace {

void callEach(const Obj& callables, const Obj& argument) {
    for (Obj fn : py::iterate(callables)) fn(argument);
}

void init(Obj self, Obj session, Obj, Obj renderer) {
    self.set("session", session);
    self.set("renderer", renderer);
    self.set("delay", 0);
    self.set(kPosition, 0);
    self.set("fpsRatio", 1);
    self.set("subsList", py::None());
    self.set("paused", true);
    addTimer(self, "waitTimer", "doWait");
    addTimer(self, "hideTimer", "hideTimerCallback");
    self.set("onRenderSub", py::list());
    self.set("onHideSub", py::list());
    self.set("onPositionUpdate", py::list());
    self.set("nominalSubsFps", py::None());
}

void setSubsList(Obj self, Obj subsList) { self.set("subsList", subsList); }

Obj getNominalSubsFps(Obj self) { return self.attr("nominalSubsFps"); }

void setPosition(Obj self, Obj position) {
    if (noLines(self) || position > lastIndex(self)) return;
    self.set(kPosition, position);
    callEach(self.attr("onPositionUpdate"), position);
}

Obj getPosition(Obj self) { return self.attr(kPosition); }

Obj getCurrentSub(Obj self) { return noLines(self) ? py::None() : currentLine(self); }

Obj isPaused(Obj self) { return self.attr("paused"); }

void start(Obj self) {
    self.attr("renderer").call("show");
    self.call("resume");
}

void pause(Obj self) {
    stopTimers(self);
    self.set("paused", true);
}

void resume(Obj self) {
    stopTimers(self);
    self.call("setRefTime");
    self.call("renderSub");
    self.set("paused", false);
    self.call("startHideTimer");
}

void renderSub(Obj self) {
    if (noLines(self)) return;
    Obj line = currentLine(self);
    callEach(self.attr("onRenderSub"), line);
    self.attr("renderer").call("setSubtitle", line);
}

void hideSub(Obj self) {
    if (noLines(self)) return;
    callEach(self.attr("onHideSub"), currentLine(self));
    self.attr("renderer").call("hideSubtitle");
}

void close(Obj self) {
    releaseTimer(self, "waitTimer");
    releaseTimer(self, "hideTimer");
}

void defineClass() {
    py::Class("SubsEngineDVB", {py::global("object")})
        .def("__init__", {"self", "session", "engineSettings", "renderer"}, init)
        .def("getSubtitlesList", {"self"}, getSubtitlesList)
        .def("print_current_fps_status", {"self"}, print_current_fps_status)
        .def("setSubsList", {"self", "subsList"}, setSubsList)
        .def("getNominalSubsFps", {"self"}, getNominalSubsFps)
        .def("setSubsFps", {"self", "subsFps"}, setSubsFps)
        .def("setPosition", {"self", "position"}, setPosition)
        .def("getPosition", {"self"}, getPosition)
        .property("position", "getPosition", "setPosition")
        .def("getSubsFps", {"self"}, getSubsFps)
        .def("getCurrentSub", {"self"}, getCurrentSub)
        .def("setRefTime", {"self"}, setRefTime)
        .def("isPaused", {"self"}, isPaused)
        .def("start", {"self"}, start)
        .def("pause", {"self"}, pause)
        .def("resume", {"self"}, resume)
        .def("renderSub", {"self"}, renderSub)
        .def("hideSub", {"self"}, hideSub)
        .def("startHideTimer", {"self"}, startHideTimer)
        .def("hideTimerCallback", {"self"}, hideTimerCallback)
        .def("doWait", {"self"}, doWait)
        .def("seekTo", {"self", "time"}, seekTo)
        .def("seekRelative", {"self", "time"}, seekRelative)
        .def("toNextSub", {"self"}, toNextSub)
        .def("toPrevSub", {"self"}, toPrevSub)
        .def("close", {"self"}, close)
        .build();
}

}  // namespace
}  // namespace engine

void define_SubsEngineDVB() { engine::defineClass(); }
