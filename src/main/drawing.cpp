// Drawing: the whole table redrawn from the model, the cursor and held cards.
#include "solitaire.h"

namespace solitaire {
namespace {

// The path must contain PATH_CARDS unchanged, because load_pixmap looks for that text to switch to
// the copied folder.
Obj facePath(const Obj& card) { return py::global("PATH_CARDS"_s) + card["code"_s] + ".png"_s; }
Obj backPath() { return py::global("PATH_CARDS"_s) + "card_back.png"_s; }

// Gives the card's widget its image, its z position when one is given,
// moves it to (x, y) and shows it.
void draw(const Obj& self, const Obj& card, const Obj& path, const Obj& z, const Obj& x, const Obj& y) {
    Obj widget = cardWidget(self, card["w_id"_s]);
    Obj instance = widget.attr("instance"_s);
    instance.call("setPixmap"_s, self.call("load_pixmap"_s, path));
    // An empty Obj means no z was given, and the widget then keeps the z it last had.
    if (z.valid()) instance.call("setZPosition"_s, z);
    instance.call("move"_s, py::global("ePoint"_s)(x, y));
    widget.call("show"_s);
}

// The vertical step below a card of a column.
Obj stepBelow(const Obj& self, const Obj& card) {
    // A face-up card shows 35 pixels above the next one, a face-down card only 15. Drawing and
    // cursor placement both use this step, so they stay aligned.
    return self.attr(card["visible"_s].truthy() ? py::Name("OFFSET_Y"_s) : py::Name("OFFSET_BACK_Y"_s));
}

// Column 2 lies at 330 + 2 * 225 = 780. The skin computes its column slots with the same formula.
Obj columnX(const Obj& self, const Obj& column) { return self.attr("T_START_X"_s) + column * self.attr("GAP_X"_s); }

// Indexes 0 to 3 give 1005, 1230, 1455 and 1680. The skin holds these as literal positions, so a
// change here or to GAP_X must be made there too.
Obj foundationX(const Obj& self, const Obj& index) { return 1005_n + index * self.attr("GAP_X"_s); }

void drawColumn(const Obj& self, int c, const Obj& back) {
    Obj x = columnX(self, c);
    Obj y = self.attr("T_START_Y"_s);
    int j = 0;
    for (Obj card : py::iterate(self.attr("tableau"_s)[c])) {
        // z rises with the position in the column, so each card covers the one before it. Two
        // face-down cards and a face-up one land at y 350, 365 and 380.
        draw(self, card, card["visible"_s].truthy() ? facePath(card) : back, 100 + j++, x, y);
        y = y + stepBelow(self, card);
    }
}

// Draws just the top card of each of these piles. The cards beneath stay hidden from the start of
// refresh_ui, and an empty pile leaves its slot showing.
void drawTopCards(const Obj& self, const Obj& back) {
    Obj stock = self.attr("stock"_s);
    if (stock.truthy()) draw(self, top(stock), back, Obj(), 60, 50);
    Obj waste = self.attr("waste"_s);
    if (waste.truthy()) draw(self, top(waste), facePath(top(waste)), Obj(), 330_n, 50);
    Obj foundation = self.attr("foundation"_s);
    for (int f = 0; f < kFoundations; ++f) {
        Obj pile = foundation[f];
        if (pile.truthy()) draw(self, top(pile), facePath(top(pile)), Obj(), foundationX(self, f), 50);
    }
}

// y of the place the cursor points at in a column: its top card, or while
// holding, where the first held card would land.
Obj anchorY(const Obj& self, const Obj& column, bool holding) {
    Obj cards = self.attr("tableau"_s)[column];
    // For two face-down cards and a face-up one, the cursor sits at 350 + 15 + 15 = 380, and a
    // held card would land at 415. An empty column gives -1 or 0 steps, so y stays at T_START_Y.
    Py_ssize_t steps = py::len(cards) - (holding ? 0 : 1);
    Obj y = self.attr("T_START_Y"_s);
    for (Obj card : py::iterate(cards)) {
        if (steps-- <= 0) break;
        y = y + stepBelow(self, card);
    }
    return y;
}

// z starts at 1001, just above the cursor frame that the skin puts at 1000, and rises so that
// later held cards cover earlier ones.
void drawHeldCards(const Obj& self, const Obj& x, const Obj& y) {
    int i = 0;
    for (Obj card : py::iterate(self.attr("selected_cards"_s))) {
        draw(self, card, facePath(card), 1001 + i, x, y + Obj(i) * self.attr("OFFSET_Y"_s));
        ++i;
    }
}

}  // namespace

// Redraws from the model alone, so a method that moves cards calls this after changing the lists.
void refresh_ui(Obj self) {
    self["score_label"_s].call("setText"_s, "Score: %d"_s % self.attr("score"_s));
    self.call("update_dynamic_help"_s);
    // Hiding every card first means a card that left its visible place needs no tracking: what is
    // not drawn again below stays hidden.
    for (int i = 0; i < kCards; ++i) cardWidget(self, i).call("hide"_s);
    Obj back = backPath();
    for (int c = 0; c < kColumns; ++c) drawColumn(self, c, back);
    drawTopCards(self, back);
    // Must come last. Held cards belong to no pile, so they remain hidden until this call draws
    // them at the cursor.
    self.call("update_cursor_pos"_s);
}

void update_cursor_pos(Obj self) {
    // After a win the frame is left where it was. No held card is lost by returning here, because
    // place_cards empties the hand before check_win.
    if (self.attr("game_over"_s).truthy()) return;
    Obj cursor = self.attr("cursor_idx"_s);
    Obj held = self.attr("selected_cards"_s);
    bool holding = held.truthy();

    Obj x, y;
    if (cursor >= Obj(0) && cursor <= Obj(kColumns - 1)) {
        x = columnX(self, cursor);
        y = anchorY(self, cursor, holding);
    } else if (cursor == Obj(kStock)) {
        x = 60;
        y = 50;
    } else if (cursor == Obj(kWaste)) {
        x = 330_n;
        y = 50;
    } else {
        x = foundationX(self, cursor - Obj(kFirstFoundation));
        y = 50;
    }

    Obj frame = self["cursor_pixmap"_s];
    Obj instance = frame.attr("instance"_s);
    Obj height = self.attr("CURSOR_H"_s);
    // The frame grows to cover the whole run: three held cards need 270 + 2 * 35 = 340.
    if (holding) height = height + Obj(py::len(held) - 1) * self.attr("OFFSET_Y"_s);
    instance.call("setPixmap"_s,
                  self.call("load_pixmap"_s, (holding ? py::global("ZAROBI_SLIKA"_s) : py::global("MARKER_SLIKA"_s))));
    instance.call("resize"_s, py::global("eSize"_s)(self.attr("CURSOR_W"_s), height));
    // The frame is 20 larger than a card in both directions, so moving it back by 10 centres the
    // card in it.
    instance.call("move"_s, py::global("ePoint"_s)(x - Obj(10), y - Obj(10)));
    frame.call("show"_s);

    if (holding) drawHeldCards(self, x, y);
}

// An empty hand falls through both cases, and the empty text then clears the previous message.
void update_dynamic_help(Obj self) {
    Py_ssize_t held = py::len(self.attr("selected_cards"_s));
    Obj text = ""_s;
    if (held == 1) {
        text = "CARD GRABBED"_s;
    } else if (held > 1) {
        text = "SEQUENCE GRABBED: %d CARDS (USE UP/DOWN TO RESIZE)"_s % Obj(static_cast<long long>(held));
    }
    self["dynamic_info"_s].call("setText"_s, text.call("upper"_s));
}

}  // namespace solitaire
