// SubsEngineDVB: seeking to a time, by a time, and stepping one line.
#include "engine.h"

namespace engine {
namespace {

void printPosition(const Obj& text, const Obj& self) { py::print(text + py::str(self.attr("position"_s))); }

// Moves to the line that `find` gives, with the position printed before and after.
template <class Find>
void seek(const Obj& self, const Obj& prefix, Find find) {
    if (noLines(self)) return;
    stopTimers(self);
    printPosition(prefix + "position before seek: "_s, self);
    self.set("position"_s, Obj(find()));
    printPosition(prefix + "position after seek: "_s, self);
    showMoved(self);
}

using py::typed::Number;

// The scaled times of the list's lines. A scan runs no other code, so the
// list and the ratio are read once for it.
struct Scale {
    explicit Scale(const Obj& self) : lines(self.attr("subsList"_s)), ratio(self.attr("fpsRatio"_s)) {}
    Number start(long long p) const { return at(p, startKey); }
    Number end(long long p) const { return at(p, endKey); }
    long long lastIndex() const { return py::len(lines) - 1; }
    // the first line equal in content to the last
    long long indexOfLast() const { return lines.call("index"_s, lines[-1]).as_int(); }

    Number at(long long p, const Obj& key) const { return Number(lines[p][key]) / ticksPerMs * ratio; }

    Obj lines;
    Number ratio;
    Obj startKey = "start"_s;
    Obj endKey = "end"_s;
    Number ticksPerMs{90.0};
};

// The index of the line whose scaled start is at or around `time`.
long long findTime(const Obj& self, const Obj& time) {
    Scale scale(self);
    Number t(time);
    Number firstStart = scale.start(0);
    Number lastStart = scale.start(-1);
    if (t > lastStart) return scale.indexOfLast();
    if (t < firstStart) return 0;
    long long p = 0;
    if (py::abs(time - firstStart.object()) < py::abs(time - lastStart.object())) {
        for (Number s = firstStart; t > s; s = scale.start(p)) ++p;
        return p;
    }
    p = scale.indexOfLast();
    for (Number s = lastStart; t < s; s = scale.start(p)) --p;
    return p;
}

// The index of the line about `time` ms from the current line's start.
long long findOffset(const Obj& self, const Obj& time) {
    Scale scale(self);
    long long p = self.attr("position"_s).as_int();
    Number t(time);
    Number base = scale.start(p);
    Number d(Obj(0));
    if (time > Obj(0)) {
        while (p != scale.lastIndex() && t > d) {
            ++p;
            d = scale.start(p) - base;
        }
    } else {
        while (p != 0 && t < d) {
            --p;
            d = scale.end(p) - base;
        }
    }
    return p;
}

}  // namespace

void seekTo(Obj self, Obj time) {
    seek(self, "[SubsEngineDVB] seekTo, "_s, [&] { return findTime(self, time); });
}

void seekRelative(Obj self, Obj time) {
    seek(self, "[SubsEngine] seekRelative, "_s, [&] { return findOffset(self, time); });
}

void toNextSub(Obj self) {
    if (noLines(self)) return;
    stopTimers(self);
    Obj position = self.attr("position"_s);
    if (self.attr("renderer"_s).attr("subShown"_s).truthy() && position < lastIndex(self)) {
        self.set("position"_s, position + 1);
    }
    showMoved(self);
}

void toPrevSub(Obj self) {
    if (noLines(self)) return;
    stopTimers(self);
    Obj position = self.attr("position"_s);
    if (position > Obj(0)) self.set("position"_s, position - 1);
    showMoved(self);
}

}  // namespace engine
