// Methods of the game screen SolitaireTarn, one file per concern.
#pragma once

#include "pycpp.h"

namespace solitaire {

using py::Obj;

// Screen skin and construction.
Obj create_skin(Obj self);
void init(Obj self, Obj session);

// Card model and deal.
void start_game(Obj self);
Obj get_rank_val(Obj self, Obj r);
// score and seconds to 0, the pause, win and prompt flags to false
void clear_play_state(const Obj& self);

// Drawing.
void update_dynamic_help(Obj self);
void refresh_ui(Obj self);
void update_cursor_pos(Obj self);

// Image cache.
void prepare_ram_disk(Obj self);
void cleanup_ram_disk(Obj self);
Obj load_pixmap(Obj self, Obj path);

}  // namespace solitaire
