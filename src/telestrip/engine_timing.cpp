// SubsEngineDVB: the reference time and the two timer expiries.
// Values that may fail to read are read one per statement, in the order an
// expression would read them left to right, so the first failure is the one raised.
#include "engine.h"

namespace engine {
namespace {

// Wall-clock milliseconds, through the module's `time`.
Obj now() { return py::global("time").call("time") * 1000; }

// Whether the line at p ends more than 18000 ticks (200 ms) before the next starts.
bool clearsBeforeNext(const Obj& self, const Obj& p) {
    Obj ratio = self.attr("fpsRatio");
    Obj end = lineAt(self, p)["end"] * ratio + 18000;
    return end < lineAt(self, p + 1)["start"] * ratio;
}

// Moves on to the line after p and waits until it is due.
void waitForNext(const Obj& self, const Obj& p) {
    self.set("position", p + 1);
    Obj reftime = self.attr("reftime");
    Obj nextStart = lineAt(self, p + 1)["start"];
    self.set("toTime", reftime + scaled(self, nextStart - lineAt(self, self.attr("refposition"))["start"]));
    Obj wait = scaled(self, nextStart - lineAt(self, p)["end"]) + self.attr("delay");
    self.attr("waitTimer").call("start", py::int_(wait), true);
}

void showDue(const Obj& self) {
    self.attr("waitTimer").call("stop");
    self.call("renderSub");
    self.call("startHideTimer");
}

}  // namespace

void setRefTime(Obj self) {
    self.set("reftime", now());
    self.set("refposition", self.attr("position"));
    self.set("delay", 0);
}

void startHideTimer(Obj self) {
    if (noLines(self)) return;
    Obj period = py::int_(currentLine(self)["duration"] * self.attr("fpsRatio"));
    self.attr("hideTimer").call("start", period, true);
}

void hideTimerCallback(Obj self) {
    if (noLines(self)) return;
    Obj last = lastIndex(self);
    Obj p = self.attr("position");
    self.attr("hideTimer").call("stop");
    self.attr("waitTimer").call("stop");
    if (p == last || clearsBeforeNext(self, p)) self.call("hideSub");
    if (p < last) waitForNext(self, p);
}

void doWait(Obj self) {
    if (noLines(self)) return;
    Obj current = now();
    Obj diff = py::int_(self.attr("toTime") - current);
    if (diff > Obj(50)) {
        self.attr("waitTimer").call("start", diff, true);
        return;
    }
    if (diff >= Obj(0)) {
        py::print(Obj("[SubsEngineDVB] sub shown sooner by ") + py::str(diff) + " ms");
        self.set("delay", 0);
    } else {
        py::print(Obj("[SubsEngineDVB] sub shown later by ") + py::str(py::abs(diff)) + " ms");
        self.set("delay", diff);
    }
    showDue(self);
}

}  // namespace engine
