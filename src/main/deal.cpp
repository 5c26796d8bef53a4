// Card model and deal: rank values and a fresh shuffled deal.
#include "solitaire.h"

namespace solitaire {
namespace {

// Builds a separate list for each pile. Sharing one list would make a card appended to one pile
// show up in all of them.
Obj emptyLists(int count) {
    Obj lists = py::list();
    for (int i = 0; i < count; ++i) py::append(lists, py::list());
    return lists;
}

// Builds the dict that stands for a card in every pile. The code doubles as the image name, so
// rank "10" and suit "H" give "10H", to which facePath adds ".png".
Obj newCard(const Obj& self, const Obj& rank, const Obj& suit, int wId) {
    bool red = suit == "D"_s || suit == "H"_s;
    return py::dict({{"code"_s, rank + suit},
                     {"rank"_s, self.call("get_rank_val"_s, rank)},
                     {"suit"_s, suit},
                     {"color"_s, red ? Obj("red"_s) : Obj("black"_s)},
                     {"w_id"_s, wId},
                     {"visible"_s, false}});
}

// Numbers the cards suit by suit before the shuffle: clubs get w_id 0 to 12, diamonds 13 to 25,
// and the queen of hearts 26 + 11 = 37.
Obj buildDeck(const Obj& self) {
    Obj deck = py::list();
    int wId = 0;
    Obj ranks = py::tuple({"A"_s, "2"_s, "3"_s, "4"_s, "5"_s, "6"_s, "7"_s, "8"_s, "9"_s, "10"_s, "J"_s, "Q"_s, "K"_s});
    for (Obj suit : py::iterate(py::tuple({"C"_s, "D"_s, "H"_s, "S"_s}))) {
        for (Obj rank : py::iterate(ranks)) py::append(deck, newCard(self, rank, suit, wId++));
    }
    return deck;
}

// Columns of 1 to 7 cards from the front of the deck, each with its last card
// face up; the rest of the deck, in order, is the stock.
void deal(const Obj& self, const Obj& deck) {
    Obj tableau = self.attr("tableau"_s);
    int next = 0;
    for (int i = 0; i < kColumns; ++i) {
        for (int j = 0; j <= i; ++j) {
            Obj card = deck[next++];
            card.setitem("visible"_s, j == i);
            py::append(tableau[i], card);
        }
    }
    // Seven columns use up 1 + 2 + ... + 7 = 28 cards, so the slice starts at index 28 and leaves
    // 24. The end of the list is the top of the stock, where handle_deal pops.
    self.attr("stock"_s).call("extend"_s, deck[py::slice(next, py::None())]);
}

}  // namespace

// Shared by the constructor and start_game. Lowering the prompt flags here keeps a new game from
// starting with a confirmation half given.
void clear_play_state(const Obj& self) {
    self.set("score"_s, 0);
    self.set("seconds"_s, 0);
    self.set("is_paused"_s, false);
    self.set("game_over"_s, false);
    self.set("confirm_reset"_s, false);
    self.set("confirm_exit"_s, false);
}

void start_game(Obj self) {
    clear_play_state(self);
    self.set("can_resize"_s, false);
    self["big_label"_s].call("setText"_s, ""_s);
    self.set("cursor_idx"_s, 8);
    self.set("last_tableau_idx"_s, 0);
    self.set("selected_cards"_s, py::list());

    Obj deck = buildDeck(self);
    // Shuffling reorders the list in place, and each card keeps the w_id it was built with.
    py::global("random"_s).call("shuffle"_s, deck);

    // The piles must be replaced before deal runs, since it appends to whatever lists it finds. A
    // restart thereby drops the old cards, including any that were held.
    self.set("tableau"_s, emptyLists(kColumns));
    self.set("stock"_s, py::list());
    self.set("waste"_s, py::list());
    self.set("foundation"_s, emptyLists(kFoundations));
    deal(self, deck);
    self.call("refresh_ui"_s);
}

Obj get_rank_val(Obj, Obj r) {
    Obj values = py::dict({{"A"_s, 1}, {"J"_s, 11}, {"Q"_s, 12}, {"K"_s, 13}});
    // The fallback is worked out before the lookup, so the isdecimal test is what keeps int() from
    // raising on "K". "10" gives 10, "Q" gives 12 from the table, and unknown text gives 0.
    Obj fallback = r.call("isdecimal"_s).truthy() ? py::int_(r) : Obj(0);
    return py::get(values, r, fallback);
}

}  // namespace solitaire
