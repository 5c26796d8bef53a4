// Grab, place and scoring: OK and long OK, the two legality rules, uncovering,
// returning held cards, the won game and dealing from the stock.
#include "solitaire.h"

namespace solitaire {
namespace {

void addScore(const Obj& self, int points) { self.set("score"_s, self.attr("score"_s) + points); }

// Leaves can_resize alone. It is already false whenever the hand is empty, so a single grabbed
// card cannot be grown into a run.
void hold(const Obj& self, const Obj& card, const Obj& sourceType) {
    self.set("selected_cards"_s, py::list({card}));
    self.set("source_type"_s, sourceType);
}

// Takes the top card of the pile under the cursor, if there is one.
void grabOne(const Obj& self) {
    // The card is popped, so it is either in a pile or in the hand, never in both. source_type and
    // source_idx record the way back for return_to_source. With the cursor on the stock nothing is
    // taken.
    long long cursor = cursorOf(self);
    if (isColumn(cursor)) {
        Obj column = self.attr("tableau"_s)[cursor];
        if (!column.truthy()) return;
        hold(self, column.call("pop"_s), "tableau"_s);
        self.set("source_idx"_s, cursor);
    } else if (cursor == kWaste) {
        Obj waste = self.attr("waste"_s);
        // No source_idx is stored, since there is one waste pile and return_to_source does not use
        // the index for it.
        if (waste.truthy()) hold(self, waste.call("pop"_s), "waste"_s);
    } else if (isFoundation(cursor)) {
        Obj pile = self.attr("foundation"_s)[cursor - kFirstFoundation];
        if (!pile.truthy()) return;
        hold(self, pile.call("pop"_s), "foundation"_s);
        // Stored as a pile number from 0, not as a cursor position. return_to_source adds
        // kFirstFoundation again.
        self.set("source_idx"_s, cursor - kFirstFoundation);
    }
}

Py_ssize_t faceUpCount(const Obj& column) {
    Py_ssize_t count = 0;
    for (Obj card : py::iterate(column)) count += card["visible"_s].truthy() ? 1 : 0;
    return count;
}

// Index of the lowest card of the run at the top of the column: face-up cards
// that alternate in colour and fall by one rank per card upwards.
Py_ssize_t runStart(const Obj& column) {
    // Walks back from the last card. With a face-down 9, then black 8, red 7 and black 6 face up,
    // start goes 3, 2, 1 and the face-down card ends the walk. An empty column would give -1, so
    // the caller rules that out first.
    Py_ssize_t start = py::len(column) - 1;
    for (Py_ssize_t i = start - 1; i >= 0; --i) {
        Obj card = column[i];
        Obj above = column[i + 1];
        if (!card["visible"_s].truthy()) break;
        if (card["color"_s] == above["color"_s] || card["rank"_s] != above["rank"_s] + 1) break;
        start = i;
    }
    return start;
}

// Turns face up the card that the held cards uncovered in their column.
void uncoverSource(const Obj& self) {
    // Only a column can have a face-down card left on top, so cards taken from the waste or a
    // foundation need nothing here.
    if (self.attr("source_type"_s) != "tableau"_s) return;
    Obj column = self.attr("tableau"_s)[self.attr("source_idx"_s)];
    if (!column.truthy() || top(column)["visible"_s].truthy()) return;
    top(column).setitem("visible"_s, true);
    // Comes on top of the points for the move itself: a column move that uncovers a card earns 5 +
    // 5 = 10, a foundation move 10 + 5 = 15.
    addScore(self, 5);
    self.call("start_flip_anim"_s, top(column)["w_id"_s]);
}

void releaseHeld(const Obj& self) {
    self.set("selected_cards"_s, py::list());
    self.set("can_resize"_s, false);
}

}  // namespace

void handle_ok_short(Obj self) {
    // check_win sets both flags, so OK on the victory message starts a new game. During a plain
    // pause or a prompt OK does nothing.
    if (self.attr("is_paused"_s).truthy()) {
        if (self.attr("game_over"_s).truthy()) self.call("start_game"_s);
        return;
    }
    if (holding(self)) {
        self.call("place_cards"_s);
        return;
    }
    grabOne(self);
    self.call("refresh_ui"_s);
}

void handle_ok_long(Obj self) {
    if (halted(self) || holding(self)) return;
    long long cursor = cursorOf(self);
    if (!isColumn(cursor)) return;
    Obj column = self.attr("tableau"_s)[cursor];
    if (!column.truthy()) return;
    // With one face-up card there is no sequence to take, so the press acts like a short one.
    if (faceUpCount(column) <= 1) {
        self.call("handle_ok_short"_s);
        return;
    }
    Obj run = py::slice(runStart(column), py::None());
    // Slicing makes a new list, so the run must be taken before the next line deletes the same
    // range from the column.
    self.set("selected_cards"_s, column[run]);
    column.delitem(run);
    self.set("source_type"_s, "tableau"_s);
    self.set("source_idx"_s, cursor);
    // The face-up cards need not all form one run, so the hand may still hold a single card, which
    // must not be resizable.
    self.set("can_resize"_s, py::len(self.attr("selected_cards"_s)) > 1);
    self.call("refresh_ui"_s);
}

// Tests held[0], the lowest card of the run and the one that would touch the target. The other
// cards already follow it in order, so one test covers the run.
void place_cards(Obj self) {
    bool legal = false;
    bool onFoundation = false;
    Obj held = self.attr("selected_cards"_s);
    long long cursor = cursorOf(self);
    if (isColumn(cursor)) {
        legal = self.call("check_tableau_logic"_s, held[0], cursor).truthy();
        if (legal) self.attr("tableau"_s)[cursor].call("extend"_s, held);
    } else if (isFoundation(cursor) && py::len(held) == 1) {
        legal = self.call("check_foundation_logic"_s, held[0], cursor - kFirstFoundation).truthy();
        if (legal) py::append(self.attr("foundation"_s)[cursor - kFirstFoundation], held[0]);
        onFoundation = legal;
    }
    if (!legal) {
        self.call("return_to_source"_s);
        return;
    }
    addScore(self, onFoundation ? 10 : 5);
    if (onFoundation) self.call("start_blink_anim"_s, held[0]["w_id"_s]);
    // Runs after the held cards have joined their target. If they were put back on their own
    // column, its top card is face up and no bonus is given.
    uncoverSource(self);
    releaseHeld(self);
    // The hand is emptied first because a won game stops update_cursor_pos early, and the refresh
    // comes last so that it shows the final state.
    self.call("check_win"_s);
    self.call("refresh_ui"_s);
}

// Undoes a grab after an illegal placement or an exit press. The held list is in pile order, so
// extend restores the pile exactly, and the cursor jumps back to it. Neither score nor face-up
// state changes.
void return_to_source(Obj self) {
    Obj sourceType = self.attr("source_type"_s);
    Obj index = self.attr("source_idx"_s);
    Obj held = self.attr("selected_cards"_s);
    if (sourceType == "tableau"_s) {
        self.attr("tableau"_s)[index].call("extend"_s, held);
        self.set("cursor_idx"_s, index);
    } else if (sourceType == "waste"_s) {
        self.attr("waste"_s).call("extend"_s, held);
        self.set("cursor_idx"_s, kWaste);
    } else if (sourceType == "foundation"_s) {
        self.attr("foundation"_s)[index].call("extend"_s, held);
        self.set("cursor_idx"_s, index + kFirstFoundation);
    }
    releaseHeld(self);
    self.call("refresh_ui"_s);
}

Obj check_tableau_logic(Obj self, Obj card, Obj col_idx) {
    Obj column = self.attr("tableau"_s)[col_idx];
    // An empty column accepts a king alone, rank 13 in get_rank_val. Otherwise a black 7 goes on a
    // red 8: the colours differ and 7 == 8 - 1.
    if (!column.truthy()) return card["rank"_s] == Obj(13);
    return card["color"_s] != top(column)["color"_s] && card["rank"_s] == top(column)["rank"_s] - 1;
}

Obj check_foundation_logic(Obj self, Obj card, Obj f_idx) {
    Obj pile = self.attr("foundation"_s)[f_idx];
    // A foundation starts with an ace, of whichever suit comes first. That ace then fixes the suit
    // of the pile.
    if (!pile.truthy()) return card["rank"_s] == Obj(1);
    return card["suit"_s] == top(pile)["suit"_s] && card["rank"_s] == top(pile)["rank"_s] + 1;
}

void check_win(Obj self) {
    Py_ssize_t placed = 0;
    for (Obj pile : py::iterate(self.attr("foundation"_s))) placed += py::len(pile);
    if (placed != kCards) return;
    self.set("game_over"_s, true);
    // Pausing as well is what routes the next OK press to start_game.
    self.set("is_paused"_s, true);
    self["big_label"_s].call("setText"_s, "VICTORY!\nOK FOR NEW GAME"_s);
}

void handle_deal(Obj self) {
    if (holding(self) || halted(self)) return;
    // While the flip runs the cursor marks the stock. run_animation moves it on to the waste at
    // the end, unless the player has moved it meanwhile.
    self.set("cursor_idx"_s, kStock);
    Obj stock = self.attr("stock"_s);
    Obj waste = self.attr("waste"_s);
    if (stock.truthy()) {
        Obj card = stock.call("pop"_s);
        card.setitem("visible"_s, true);
        py::append(waste, card);
        self.call("start_flip_anim"_s, card["w_id"_s]);
    } else if (waste.truthy()) {
        // The waste [a, b, c] has c on top. Reversed to [c, b, a] it pops a first, so the next
        // pass deals the cards in the same order as before.
        Obj turned = waste[py::slice(py::None(), py::None(), -1)];
        for (Obj card : py::iterate(turned)) card.setitem("visible"_s, false);
        self.set("stock"_s, turned);
        self.set("waste"_s, py::list());
        self.call("start_flip_anim"_s, top(turned)["w_id"_s]);
    } else {
        self.set("cursor_idx"_s, kWaste);
    }
    self.call("refresh_ui"_s);
}

}  // namespace solitaire
