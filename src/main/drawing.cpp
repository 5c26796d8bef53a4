// Drawing: the whole table redrawn from the model, the cursor and held cards.
#include "solitaire.h"

namespace solitaire {
namespace {

Obj facePath(const Obj& card) { return py::global("PATH_CARDS") + card["code"] + ".png"; }
Obj backPath() { return py::global("PATH_CARDS") + "card_back.png"; }

// Gives the card's widget its image, its z position when one is given,
// moves it to (x, y) and shows it.
void draw(const Obj& self, const Obj& card, const Obj& path, const Obj& z, const Obj& x, const Obj& y) {
    Obj widget = cardWidget(self, card["w_id"]);
    Obj instance = widget.attr("instance");
    instance.call("setPixmap", self.call("load_pixmap", path));
    if (z.valid()) instance.call("setZPosition", z);
    instance.call("move", py::global("ePoint")(x, y));
    widget.call("show");
}

// The vertical step below a card of a column.
Obj stepBelow(const Obj& self, const Obj& card) {
    return self.attr(card["visible"].truthy() ? "OFFSET_Y" : "OFFSET_BACK_Y");
}

Obj columnX(const Obj& self, const Obj& column) {
    return self.attr("T_START_X") + column * self.attr("GAP_X");
}

Obj foundationX(const Obj& self, const Obj& index) { return Obj(1005) + index * self.attr("GAP_X"); }

void drawColumn(const Obj& self, int c) {
    Obj x = columnX(self, c);
    Obj y = self.attr("T_START_Y");
    int j = 0;
    for (Obj card : py::iterate(self.attr("tableau")[c])) {
        draw(self, card, card["visible"].truthy() ? facePath(card) : backPath(), 100 + j++, x, y);
        y = y + stepBelow(self, card);
    }
}

void drawTopCards(const Obj& self) {
    Obj stock = self.attr("stock");
    if (stock.truthy()) draw(self, top(stock), backPath(), Obj(), 60, 50);
    Obj waste = self.attr("waste");
    if (waste.truthy()) draw(self, top(waste), facePath(top(waste)), Obj(), 330, 50);
    Obj foundation = self.attr("foundation");
    for (int f = 0; f < kFoundations; ++f) {
        Obj pile = foundation[f];
        if (pile.truthy()) draw(self, top(pile), facePath(top(pile)), Obj(), foundationX(self, f), 50);
    }
}

// y of the place the cursor points at in a column: its top card, or while
// holding, where the first held card would land.
Obj anchorY(const Obj& self, const Obj& column, bool holding) {
    Obj cards = self.attr("tableau")[column];
    Py_ssize_t steps = py::len(cards) - (holding ? 0 : 1);
    Obj y = self.attr("T_START_Y");
    for (Obj card : py::iterate(cards)) {
        if (steps-- <= 0) break;
        y = y + stepBelow(self, card);
    }
    return y;
}

void drawHeldCards(const Obj& self, const Obj& x, const Obj& y) {
    int i = 0;
    for (Obj card : py::iterate(self.attr("selected_cards"))) {
        draw(self, card, facePath(card), 1001 + i, x, y + Obj(i) * self.attr("OFFSET_Y"));
        ++i;
    }
}

}  // namespace

void refresh_ui(Obj self) {
    self["score_label"].call("setText", Obj("Score: %d") % self.attr("score"));
    self.call("update_dynamic_help");
    for (int i = 0; i < kCards; ++i) cardWidget(self, i).call("hide");
    for (int c = 0; c < kColumns; ++c) drawColumn(self, c);
    drawTopCards(self);
    self.call("update_cursor_pos");
}

void update_cursor_pos(Obj self) {
    if (self.attr("game_over").truthy()) return;
    Obj cursor = self.attr("cursor_idx");
    Obj held = self.attr("selected_cards");
    bool holding = held.truthy();

    Obj x, y;
    if (cursor >= Obj(0) && cursor <= Obj(kColumns - 1)) {
        x = columnX(self, cursor);
        y = anchorY(self, cursor, holding);
    } else if (cursor == Obj(kStock)) {
        x = 60;
        y = 50;
    } else if (cursor == Obj(kWaste)) {
        x = 330;
        y = 50;
    } else {
        x = foundationX(self, cursor - Obj(kFirstFoundation));
        y = 50;
    }

    Obj frame = self["cursor_pixmap"];
    Obj instance = frame.attr("instance");
    Obj height = self.attr("CURSOR_H");
    if (holding) height = height + Obj(py::len(held) - 1) * self.attr("OFFSET_Y");
    instance.call("setPixmap", self.call("load_pixmap", py::global(holding ? "ZAROBI_SLIKA" : "MARKER_SLIKA")));
    instance.call("resize", py::global("eSize")(self.attr("CURSOR_W"), height));
    instance.call("move", py::global("ePoint")(x - Obj(10), y - Obj(10)));
    frame.call("show");

    if (holding) drawHeldCards(self, x, y);
}

void update_dynamic_help(Obj self) {
    Py_ssize_t held = py::len(self.attr("selected_cards"));
    Obj text = "";
    if (held == 1) {
        text = "CARD GRABBED";
    } else if (held > 1) {
        text = Obj("SEQUENCE GRABBED: %d CARDS (USE UP/DOWN TO RESIZE)") % Obj(static_cast<long long>(held));
    }
    self["dynamic_info"].call("setText", text.call("upper"));
}

}  // namespace solitaire
