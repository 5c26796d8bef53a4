// SubsEngineDVB: the reference time and the two timer expiries.
// Values that may fail to read are read one per statement, in the order an
// expression would read them left to right, so the first failure is the one raised.
#include "engine.h"

namespace engine {
namespace {

// Wall-clock milliseconds, through the module's `time`.
Obj now() { return py::global("time"_s).call("time"_s) * 1000_n; }

// Whether the line at p ends more than 18000 ticks (200 ms) before the next one starts.
bool clearsBeforeNext(const Obj& self, const Obj& p, const Obj& next) {
    Obj ratio = self.attr("fpsRatio"_s);
    Obj end = lineAt(self, p)["end"_s] * ratio + 18000_n;
    return end < lineAt(self, next)["start"_s] * ratio;
}

// Moves on from the line at p to the next one and waits until it is due.
void waitForNext(const Obj& self, const Obj& p, const Obj& next) {
    self.set("position"_s, next);
    Obj reftime = self.attr("reftime"_s);
    Obj nextStart = lineAt(self, next)["start"_s];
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
    Obj next = p + 1;
    if (p == last || clearsBeforeNext(self, p, next)) self.call("hideSub"_s);
    if (p < last) waitForNext(self, p, next);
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
