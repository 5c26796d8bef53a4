// Cursor navigation with the arrows, and growing or shrinking a held run over
// the column it came from.
#include "solitaire.h"

namespace solitaire {
namespace {

// A held run may be resized while the cursor is over its source column.
bool resizing(const Obj& self) {
    return self.attr("can_resize"_s).truthy() && self.attr("cursor_idx"_s) == self.attr("source_idx"_s);
}

// Takes the column's top card into the held run when it continues the run.
void growRun(const Obj& self) {
    Obj column = self.attr("tableau"_s)[self.attr("source_idx"_s)];
    Obj held = self.attr("selected_cards"_s);
    if (!column.truthy()) return;
    Obj card = top(column);
    Obj lowest = held[0];
    if (!card["visible"_s].truthy() || card["color"_s] == lowest["color"_s] || card["rank"_s] != lowest["rank"_s] + 1)
        return;
    held.call("insert"_s, 0, column.call("pop"_s));
    self.call("refresh_ui"_s);
}

// Puts the run's lowest card back on its column.
void shrinkRun(const Obj& self) {
    Obj held = self.attr("selected_cards"_s);
    Obj column = self.attr("tableau"_s)[self.attr("source_idx"_s)];
    py::append(column, held.call("pop"_s, 0));
    if (py::len(held) == 1) self.set("can_resize"_s, false);
    self.call("refresh_ui"_s);
}

// The neighbouring column, wrapping around with Python's modulo (never negative).
long long wrapColumn(long long position) { return (position % kStock + kStock) % kStock; }

void moveTo(const Obj& self, long long position) {
    self.set("cursor_idx"_s, position);
    self.call("refresh_ui"_s);
}

}  // namespace

void move_left(Obj self) {
    if (halted(self)) return;
    long long cursor = cursorOf(self);
    if (holding(self) && isFoundation(cursor)) {
        cursor = cursor - 1 < kFirstFoundation ? kLastFoundation : cursor - 1;
    } else if (cursor < kStock) {
        cursor = wrapColumn(cursor - 1);
    } else if (cursor == kWaste) {
        cursor = kStock - 1;
    } else if (isFoundation(cursor)) {
        cursor = cursor - 1 < kFirstFoundation ? kWaste : cursor - 1;
    }
    moveTo(self, cursor);
}

void move_right(Obj self) {
    if (halted(self)) return;
    long long cursor = cursorOf(self);
    if (holding(self) && isFoundation(cursor)) {
        cursor = cursor + 1 > kLastFoundation ? kFirstFoundation : cursor + 1;
    } else if (cursor < kStock) {
        cursor = wrapColumn(cursor + 1);
    } else if (cursor == kWaste) {
        cursor = kFirstFoundation;
    } else if (isFoundation(cursor)) {
        cursor = cursor + 1 > kLastFoundation ? 0 : cursor + 1;
    }
    moveTo(self, cursor);
}

void move_up(Obj self) {
    if (halted(self)) return;
    if (resizing(self)) {
        growRun(self);
        return;
    }
    Py_ssize_t held = py::len(self.attr("selected_cards"_s));
    if (held > 1) return;
    long long cursor = cursorOf(self);
    if (cursor < kStock) self.set("last_tableau_idx"_s, cursor);
    if (held == 1) {
        cursor = kFirstFoundation;
    } else if (cursor < kStock) {
        cursor = kWaste;
    }
    moveTo(self, cursor);
}

void move_down(Obj self) {
    if (halted(self)) return;
    if (resizing(self) && py::len(self.attr("selected_cards"_s)) > 1) {
        shrinkRun(self);
        return;
    }
    Obj cursor = self.attr("cursor_idx"_s);
    if (cursor >= Obj(kWaste)) self.set("cursor_idx"_s, self.attr("last_tableau_idx"_s));
    self.call("refresh_ui"_s);
}

}  // namespace solitaire
