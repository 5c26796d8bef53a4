// SubsEngineDVB: the reference time and the two timer expiries.
// Values that may fail to read are read one per statement, in the order an
// expression would read them left to right, so the first failure is the one raised.
#include "engine.h"

namespace engine {
namespace {

// Wall-clock milliseconds, through the module's `time`.
Obj now() { return py::global("time"_s).call("time"_s) * 1000_n; }

// Whether the line at p ends more than 18000 ticks (200 ms) before the next starts.
bool clearsBeforeNext(const Obj& self, const Obj& p) {
    Obj ratio = self.attr("fpsRatio"_s);
    Obj end = lineAt(self, p)["end"_s] * ratio + 18000_n;
    return end < lineAt(self, p + 1)["start"_s] * ratio;
}

// Moves on to the line after p and waits until it is due.
void waitForNext(const Obj& self, const Obj& p) {
    self.set("position"_s, p + 1);
    Obj reftime = self.attr("reftime"_s);
    Obj nextStart = lineAt(self, p + 1)["start"_s];
    self.set("toTime"_s, reftime + scaled(self, nextStart - lineAt(self, self.attr("refposition"_s))["start"_s]));
    Obj wait = scaled(self, nextStart - lineAt(self, p)["end"_s]) + self.attr("delay"_s);
    self.attr("waitTimer"_s).call("start"_s, py::int_(wait), true);
}

void showDue(const Obj& self) {
    self.attr("waitTimer"_s).call("stop"_s);
    self.call("renderSub"_s);
    self.call("startHideTimer"_s);
}

}  // namespace

void setRefTime(Obj self) {
    self.set("reftime"_s, now());
    self.set("refposition"_s, self.attr("position"_s));
    self.set("delay"_s, 0);
}

void startHideTimer(Obj self) {
    if (noLines(self)) return;
    Obj period = py::int_(currentLine(self)["duration"_s] * self.attr("fpsRatio"_s));
    self.attr("hideTimer"_s).call("start"_s, period, true);
}

void hideTimerCallback(Obj self) {
    if (noLines(self)) return;
    Obj last = lastIndex(self);
    Obj p = self.attr("position"_s);
    self.attr("hideTimer"_s).call("stop"_s);
    self.attr("waitTimer"_s).call("stop"_s);
    if (p == last || clearsBeforeNext(self, p)) self.call("hideSub"_s);
    if (p < last) waitForNext(self, p);
}

void doWait(Obj self) {
    if (noLines(self)) return;
    Obj current = now();
    Obj diff = py::int_(self.attr("toTime"_s) - current);
    if (diff > Obj(50)) {
        self.attr("waitTimer"_s).call("start"_s, diff, true);
        return;
    }
    if (diff >= Obj(0)) {
        py::print("[SubsEngineDVB] sub shown sooner by "_s + py::str(diff) + " ms"_s);
        self.set("delay"_s, 0);
    } else {
        py::print("[SubsEngineDVB] sub shown later by "_s + py::str(py::abs(diff)) + " ms"_s);
        self.set("delay"_s, diff);
    }
    showDue(self);
}

}  // namespace engine
