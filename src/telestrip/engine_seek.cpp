// SubsEngineDVB: seeking to a time, by a time, and stepping one line.
#include <string>

#include "engine.h"

namespace engine {
namespace {

Obj scaledStart(const Obj& self, const Obj& line) { return scaled(self, line["start"]); }

Obj lastIndex(const Obj& self) { return Obj(py::len(self.attr("subsList")) - 1); }

void printPosition(const std::string& text, const Obj& self) {
    py::print(Obj(text) + py::str(self.attr("position")));
}

// Moves to the line that `find` gives, with the position printed before and after.
template <class Find>
void seek(const Obj& self, const std::string& prefix, Find find) {
    if (noLines(self)) return;
    stopTimers(self);
    printPosition(prefix + "position before seek: ", self);
    self.set("position", find());
    printPosition(prefix + "position after seek: ", self);
    showMoved(self);
}

// The index of the line whose scaled start is at or around `time`.
Obj findTime(const Obj& self, const Obj& time) {
    Obj lines = self.attr("subsList");
    Obj last = lines[-1];
    Obj firstStart = scaledStart(self, lines[0]);
    Obj lastStart = scaledStart(self, last);
    if (time > lastStart) return lines.call("index", last);
    if (time < firstStart) return 0;
    if (py::abs(time - firstStart) < py::abs(time - lastStart)) {
        Obj p = 0;
        for (Obj s = firstStart; time > s; s = scaledStart(self, lineAt(self, p))) p = p + 1;
        return p;
    }
    Obj p = lines.call("index", last);
    for (Obj s = lastStart; time < s; s = scaledStart(self, lineAt(self, p))) p = p - 1;
    return p;
}

// The index of the line about `time` ms from the current line's start.
Obj findOffset(const Obj& self, const Obj& time) {
    Obj base = scaledStart(self, currentLine(self));
    Obj p = self.attr("position");
    Obj d = 0;
    if (time > Obj(0)) {
        while (p != lastIndex(self) && time > d) {
            p = p + 1;
            d = scaledStart(self, lineAt(self, p)) - base;
        }
    } else {
        while (p != Obj(0) && time < d) {
            p = p - 1;
            d = scaled(self, lineAt(self, p)["end"]) - base;
        }
    }
    return p;
}

}  // namespace

void seekTo(Obj self, Obj time) {
    seek(self, "[SubsEngineDVB] seekTo, ", [&] { return findTime(self, time); });
}

void seekRelative(Obj self, Obj time) {
    seek(self, "[SubsEngine] seekRelative, ", [&] { return findOffset(self, time); });
}

void toNextSub(Obj self) {
    if (noLines(self)) return;
    stopTimers(self);
    Obj position = self.attr("position");
    if (self.attr("renderer").attr("subShown").truthy() && position < lastIndex(self)) {
        self.set("position", position + 1);
    }
    showMoved(self);
}

void toPrevSub(Obj self) {
    if (noLines(self)) return;
    stopTimers(self);
    Obj position = self.attr("position");
    if (position > Obj(0)) self.set("position", position - 1);
    showMoved(self);
}

}  // namespace engine
