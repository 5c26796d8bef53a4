// Construction of the game screen: widgets, image cache, state, timers, keys.
#include <string>
#include <utility>

#include "solitaire.h"

namespace solitaire {
namespace {

constexpr auto kHelpLine =
    "OK: Grab one card | OK LONG: Grab sequence | EXIT/OK: Release grabbed card or sequence | "
    "LEFT/RIGHT/UP/DOWN: Move | BLUE: Deal | YELLOW: Pause | RED: Reset game"_s;

// action name -> handler method, in key map order
const std::pair<py::Text, py::Text> kActions[] = {
    {"ok_short", "handle_ok_short"}, {"ok_long", "handle_ok_long"}, {"deal", "handle_deal"},
    {"cancel", "handle_exit"},       {"left", "move_left"},         {"right", "move_right"},
    {"up", "move_up"},               {"down", "move_down"},         {"pause", "toggle_pause"},
    {"reset", "handle_reset"},
};

Obj label(const Obj& text) { return py::global("Label"_s)(text); }

// The method is looked up on self here, so it must already be defined on the class. The timer
// comes back unstarted, and the callers store it on self to keep it alive.
Obj timerCalling(const Obj& self, py::Name method) {
    Obj timer = py::global("eTimer"_s)();
    py::append(timer.attr("callback"_s), self.attr(method));
    return timer;
}

// Each key must match a widget name in the skin, which supplies its position and style.
void createTextWidgets(const Obj& self) {
    self.setitem("score_label"_s, label("Score: 0"_s));
    // The skin places the score almost exactly where the clock is, so the two texts would overlap.
    // refresh_ui goes on updating the hidden label.
    self["score_label"_s].call("hide"_s);
    self.setitem("timer_label"_s, label("Time: 00:00"_s));
    self.setitem("info"_s, label(kHelpLine));
    self.setitem("dynamic_info"_s, label(""_s));
    self.setitem("big_label"_s, label(""_s));
    self.setitem("cursor_pixmap"_s, py::global("Pixmap"_s)());
}

void prepareImageCache(const Obj& self) {
    self.set("ram_cache"_s, py::dict());
    self.set("files_to_cache"_s,
             py::list({py::global("PATH_CARDS"_s), py::global("MARKER_SLIKA"_s), py::global("ZAROBI_SLIKA"_s)}));
    // Reads files_to_cache and writes ram_cache, so both must be set before this call.
    self.call("_prepare_ram_disk"_s);
    self.set("pixmap_cache"_s, py::dict());
}

void createPileWidgets(const Obj& self) {
    for (int i = 0; i < kFoundations; ++i) self.setitem("f_slot_" + std::to_string(i), label("A"_s));
    for (int i = 0; i < kColumns; ++i) self.setitem("t_slot_" + std::to_string(i), label("K"_s));
    self.setitem("stock_slot"_s, label("S"_s));
    self.setitem("waste_slot"_s, label("W"_s));
    // Card widgets are numbered from 0, like the w_id values in buildDeck. They belong to cards
    // and not to places, so a card keeps its widget wherever it goes.
    for (int i = 0; i < kCards; ++i) self.setitem("card_" + std::to_string(i), py::global("Pixmap"_s)());
}

// Creates the fields that the handlers and timers read. The piles are missing here because
// start_game builds them.
void setStateFields(const Obj& self) {
    clear_play_state(self);
    self.set("selected_cards"_s, py::list());
    self.set("source_type"_s, py::None());
    self.set("source_idx"_s, 0);
    self.set("cursor_idx"_s, 8);
    self.set("last_tableau_idx"_s, 0);
    self.set("can_resize"_s, false);
    self.set("anim_card_id"_s, -1);
    // Step 0 tells start_flip_anim that no flip is under way. Without it the first flip would try
    // to restore card -1.
    self.set("anim_step"_s, 0);
    self.set("anim_timer"_s, timerCalling(self, "run_animation"_s));
    self.set("blink_card_id"_s, -1);
    self.set("blink_step"_s, 0);
    self.set("blink_timer"_s, timerCalling(self, "run_blink"_s));
}

void createActions(const Obj& self) {
    Obj actions = py::dict();
    // Each handler is resolved right away, so a name in kActions that the class lacks raises while
    // the screen is being built.
    for (const auto& [action, handler] : kActions) actions.setitem(action, self.attr(handler));
    self.setitem("actions"_s, py::global("ActionMap"_s)(py::list({"SolitaireTarn"_s}), actions, -1));
}

}  // namespace

// The base constructor must run before the first widget is stored in self. The image cache and the
// state fields follow, so they are ready before any key or timer can reach a handler.
void init(Obj self, Obj session) {
    self.set("skin"_s, self.call("create_skin"_s));
    py::global("Screen"_s).call("__init__"_s, self, session);
    createTextWidgets(self);
    prepareImageCache(self);
    createPileWidgets(self);
    setStateFields(self);
    createActions(self);
    self.set("game_timer"_s, timerCalling(self, "update_clock"_s));
    // Ticks once a second for as long as the screen lives. start_game sets seconds back to 0, so
    // time spent on the layout does not count.
    self.attr("game_timer"_s).call("start"_s, 1000);
    // The deal waits for the layout because drawing uses each widget's instance, which does not
    // exist before then.
    py::append(self.attr("onLayoutFinish"_s), self.attr("start_game"_s));
}

}  // namespace solitaire
