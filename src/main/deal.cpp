// Card model and deal: rank values and a fresh shuffled deal.
#include "solitaire.h"

namespace solitaire {
namespace {

const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
const char* const kSuits[] = {"C", "D", "H", "S"};

Obj emptyLists(int count) {
    Obj lists = py::list();
    for (int i = 0; i < count; ++i) lists.call("append", py::list());
    return lists;
}

Obj newCard(const Obj& self, const Obj& rank, const Obj& suit, int wId) {
    bool red = suit == Obj("D") || suit == Obj("H");
    return py::dict({{"code", rank + suit},
                     {"rank", self.call("get_rank_val", rank)},
                     {"suit", suit},
                     {"color", red ? "red" : "black"},
                     {"w_id", wId},
                     {"visible", false}});
}

Obj buildDeck(const Obj& self) {
    Obj deck = py::list();
    int wId = 0;
    for (const char* suit : kSuits) {
        for (const char* rank : kRanks) deck.call("append", newCard(self, rank, suit, wId++));
    }
    return deck;
}

// Columns of 1 to 7 cards from the front of the deck, each with its last card
// face up; the rest of the deck, in order, is the stock.
void deal(const Obj& self, const Obj& deck) {
    Obj tableau = self.attr("tableau");
    int next = 0;
    for (int i = 0; i < kColumns; ++i) {
        for (int j = 0; j <= i; ++j) {
            Obj card = deck[next++];
            card.setitem("visible", j == i);
            tableau[i].call("append", card);
        }
    }
    self.attr("stock").call("extend", deck[py::slice(next, py::None())]);
}

}  // namespace

void clear_play_state(const Obj& self) {
    self.set("score", 0);
    self.set("seconds", 0);
    self.set("is_paused", false);
    self.set("game_over", false);
    self.set("confirm_reset", false);
    self.set("confirm_exit", false);
}

void start_game(Obj self) {
    clear_play_state(self);
    self.set("can_resize", false);
    self["big_label"].call("setText", "");
    self.set("cursor_idx", 8);
    self.set("last_tableau_idx", 0);
    self.set("selected_cards", py::list());

    Obj deck = buildDeck(self);
    py::global("random").call("shuffle", deck);

    self.set("tableau", emptyLists(kColumns));
    self.set("stock", py::list());
    self.set("waste", py::list());
    self.set("foundation", emptyLists(kFoundations));
    deal(self, deck);
    self.call("refresh_ui");
}

Obj get_rank_val(Obj, Obj r) {
    Obj values = py::dict({{"A", 1}, {"J", 11}, {"Q", 12}, {"K", 13}});
    Obj fallback = r.call("isdecimal").truthy() ? py::int_(r) : Obj(0);
    return values.call("get", r, fallback);
}

}  // namespace solitaire
