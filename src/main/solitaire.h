// Methods of the game screen SolitaireTarn, one file per concern.
#pragma once

#include "pycpp.h"

namespace solitaire {

using py::Obj;

// Screen skin and construction.
Obj create_skin(Obj self);
void init(Obj self, Obj session);

// The table: seven columns, four foundations, a deck of 52 cards.
const int kColumns = 7;
const int kFoundations = 4;
const int kCards = 52;

// Cursor positions: columns 0 to 6, then the stock, the waste and the
// foundations 9 to 12.
const long long kStock = 7;
const long long kWaste = 8;
const long long kFirstFoundation = 9;
const long long kLastFoundation = 12;
inline bool isColumn(long long position) { return position >= 0 && position < kStock; }
inline bool isFoundation(long long position) { return position >= kFirstFoundation && position <= kLastFoundation; }

// The top card of a pile.
inline Obj top(const Obj& pile) { return pile[-1]; }
// The Pixmap widget "card_<wId>" that shows a card.
inline Obj cardWidget(const Obj& self, const Obj& wId) { return self["card_%d"_s % wId]; }

inline long long cursorOf(const Obj& self) { return self.attr("cursor_idx"_s).as_int(); }
inline bool holding(const Obj& self) { return self.attr("selected_cards"_s).truthy(); }
// Play is halted while paused, prompting or won.
inline bool halted(const Obj& self) { return self.attr("is_paused"_s).truthy() || self.attr("game_over"_s).truthy(); }

// Card model and deal.
void start_game(Obj self);
Obj get_rank_val(Obj self, Obj r);
// score and seconds to 0, the pause, win and prompt flags to false
void clear_play_state(const Obj& self);

// Card animations.
void start_flip_anim(Obj self, Obj card_id);
void run_animation(Obj self);
void start_blink_anim(Obj self, Obj card_id);
void run_blink(Obj self);

// Grab, place and scoring.
void handle_ok_short(Obj self);
void handle_ok_long(Obj self);
void place_cards(Obj self);
void return_to_source(Obj self);
Obj check_tableau_logic(Obj self, Obj card, Obj col_idx);
Obj check_foundation_logic(Obj self, Obj card, Obj f_idx);
void check_win(Obj self);
void handle_deal(Obj self);

// Cursor navigation and run resizing.
void move_left(Obj self);
void move_right(Obj self);
void move_up(Obj self);
void move_down(Obj self);

// Pause, exit, reset and game clock.
void handle_exit(Obj self);
void handle_reset(Obj self);
void toggle_pause(Obj self);
void update_clock(Obj self);

// Drawing.
void update_dynamic_help(Obj self);
void refresh_ui(Obj self);
void update_cursor_pos(Obj self);

// Image cache.
void prepare_ram_disk(Obj self);
void cleanup_ram_disk(Obj self);
Obj load_pixmap(Obj self, Obj path);

}  // namespace solitaire
