// Grab, place and scoring: OK and long OK, the two legality rules, uncovering,
// returning held cards, the won game and dealing from the stock.
#include "solitaire.h"

namespace solitaire {
namespace {

void addScore(const Obj& self, int points) { self.set("score", self.attr("score") + points); }

void hold(const Obj& self, const Obj& card, const char* sourceType) {
    self.set("selected_cards", py::list({card}));
    self.set("source_type", sourceType);
}

// Takes the top card of the pile under the cursor, if there is one.
void grabOne(const Obj& self) {
    long long cursor = cursorOf(self);
    if (isColumn(cursor)) {
        Obj column = self.attr("tableau")[cursor];
        if (!column.truthy()) return;
        hold(self, column.call("pop"), "tableau");
        self.set("source_idx", cursor);
    } else if (cursor == kWaste) {
        Obj waste = self.attr("waste");
        if (waste.truthy()) hold(self, waste.call("pop"), "waste");
    } else if (isFoundation(cursor)) {
        Obj pile = self.attr("foundation")[cursor - kFirstFoundation];
        if (!pile.truthy()) return;
        hold(self, pile.call("pop"), "foundation");
        self.set("source_idx", cursor - kFirstFoundation);
    }
}

Py_ssize_t faceUpCount(const Obj& column) {
    Py_ssize_t count = 0;
    for (Obj card : py::iterate(column)) count += card["visible"].truthy() ? 1 : 0;
    return count;
}

// Index of the lowest card of the run at the top of the column: face-up cards
// that alternate in colour and fall by one rank per card upwards.
Py_ssize_t runStart(const Obj& column) {
    Py_ssize_t start = py::len(column) - 1;
    for (Py_ssize_t i = start - 1; i >= 0; --i) {
        Obj card = column[i];
        Obj above = column[i + 1];
        if (!card["visible"].truthy()) break;
        if (card["color"] == above["color"] || card["rank"] != above["rank"] + 1) break;
        start = i;
    }
    return start;
}

// Turns face up the card that the held cards uncovered in their column.
void uncoverSource(const Obj& self) {
    if (self.attr("source_type") != Obj("tableau")) return;
    Obj column = self.attr("tableau")[self.attr("source_idx")];
    if (!column.truthy() || top(column)["visible"].truthy()) return;
    top(column).setitem("visible", true);
    addScore(self, 5);
    self.call("start_flip_anim", top(column)["w_id"]);
}

void releaseHeld(const Obj& self) {
    self.set("selected_cards", py::list());
    self.set("can_resize", false);
}

}  // namespace

void handle_ok_short(Obj self) {
    if (self.attr("is_paused").truthy()) {
        if (self.attr("game_over").truthy()) self.call("start_game");
        return;
    }
    if (holding(self)) {
        self.call("place_cards");
        return;
    }
    grabOne(self);
    self.call("refresh_ui");
}

void handle_ok_long(Obj self) {
    if (halted(self) || holding(self)) return;
    long long cursor = cursorOf(self);
    if (!isColumn(cursor)) return;
    Obj column = self.attr("tableau")[cursor];
    if (!column.truthy()) return;
    if (faceUpCount(column) <= 1) {
        self.call("handle_ok_short");
        return;
    }
    Obj run = py::slice(runStart(column), py::None());
    self.set("selected_cards", column[run]);
    column.delitem(run);
    self.set("source_type", "tableau");
    self.set("source_idx", cursor);
    self.set("can_resize", py::len(self.attr("selected_cards")) > 1);
    self.call("refresh_ui");
}

void place_cards(Obj self) {
    bool legal = false;
    bool onFoundation = false;
    Obj held = self.attr("selected_cards");
    long long cursor = cursorOf(self);
    if (isColumn(cursor)) {
        legal = self.call("check_tableau_logic", held[0], cursor).truthy();
        if (legal) self.attr("tableau")[cursor].call("extend", held);
    } else if (isFoundation(cursor) && py::len(held) == 1) {
        legal = self.call("check_foundation_logic", held[0], cursor - kFirstFoundation).truthy();
        if (legal) self.attr("foundation")[cursor - kFirstFoundation].call("append", held[0]);
        onFoundation = legal;
    }
    if (!legal) {
        self.call("return_to_source");
        return;
    }
    addScore(self, onFoundation ? 10 : 5);
    if (onFoundation) self.call("start_blink_anim", held[0]["w_id"]);
    uncoverSource(self);
    releaseHeld(self);
    self.call("check_win");
    self.call("refresh_ui");
}

void return_to_source(Obj self) {
    Obj sourceType = self.attr("source_type");
    Obj index = self.attr("source_idx");
    Obj held = self.attr("selected_cards");
    if (sourceType == Obj("tableau")) {
        self.attr("tableau")[index].call("extend", held);
        self.set("cursor_idx", index);
    } else if (sourceType == Obj("waste")) {
        self.attr("waste").call("extend", held);
        self.set("cursor_idx", kWaste);
    } else if (sourceType == Obj("foundation")) {
        self.attr("foundation")[index].call("extend", held);
        self.set("cursor_idx", index + kFirstFoundation);
    }
    releaseHeld(self);
    self.call("refresh_ui");
}

Obj check_tableau_logic(Obj self, Obj card, Obj col_idx) {
    Obj column = self.attr("tableau")[col_idx];
    if (!column.truthy()) return card["rank"] == Obj(13);
    return card["color"] != top(column)["color"] && card["rank"] == top(column)["rank"] - 1;
}

Obj check_foundation_logic(Obj self, Obj card, Obj f_idx) {
    Obj pile = self.attr("foundation")[f_idx];
    if (!pile.truthy()) return card["rank"] == Obj(1);
    return card["suit"] == top(pile)["suit"] && card["rank"] == top(pile)["rank"] + 1;
}

void check_win(Obj self) {
    Py_ssize_t placed = 0;
    for (Obj pile : py::iterate(self.attr("foundation"))) placed += py::len(pile);
    if (placed != kCards) return;
    self.set("game_over", true);
    self.set("is_paused", true);
    self["big_label"].call("setText", "VICTORY!\nOK FOR NEW GAME");
}

void handle_deal(Obj self) {
    if (holding(self) || halted(self)) return;
    self.set("cursor_idx", kStock);
    Obj stock = self.attr("stock");
    Obj waste = self.attr("waste");
    if (stock.truthy()) {
        Obj card = stock.call("pop");
        card.setitem("visible", true);
        waste.call("append", card);
        self.call("start_flip_anim", card["w_id"]);
    } else if (waste.truthy()) {
        Obj turned = waste[py::slice(py::None(), py::None(), -1)];
        for (Obj card : py::iterate(turned)) card.setitem("visible", false);
        self.set("stock", turned);
        self.set("waste", py::list());
        self.call("start_flip_anim", top(turned)["w_id"]);
    } else {
        self.set("cursor_idx", kWaste);
    }
    self.call("refresh_ui");
}

}  // namespace solitaire
