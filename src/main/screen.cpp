// Construction of the game screen: widgets, image cache, state, timers, keys.
#include <string>
#include <utility>

#include "solitaire.h"

namespace solitaire {
namespace {

const char* const kHelpLine =
    "OK: Grab one card | OK LONG: Grab sequence | EXIT/OK: Release grabbed card or sequence | "
    "LEFT/RIGHT/UP/DOWN: Move | BLUE: Deal | YELLOW: Pause | RED: Reset game";

// action name -> handler method, in key map order
const std::pair<const char*, const char*> kActions[] = {
    {"ok_short", "handle_ok_short"}, {"ok_long", "handle_ok_long"}, {"deal", "handle_deal"},
    {"cancel", "handle_exit"},       {"left", "move_left"},         {"right", "move_right"},
    {"up", "move_up"},               {"down", "move_down"},         {"pause", "toggle_pause"},
    {"reset", "handle_reset"},
};

Obj label(const char* text) { return py::global("Label")(text); }

Obj timerCalling(const Obj& self, const char* method) {
    Obj timer = py::global("eTimer")();
    timer.attr("callback").call("append", self.attr(method));
    return timer;
}

void createTextWidgets(const Obj& self) {
    self.setitem("score_label", label("Score: 0"));
    self["score_label"].call("hide");
    self.setitem("timer_label", label("Time: 00:00"));
    self.setitem("info", label(kHelpLine));
    self.setitem("dynamic_info", label(""));
    self.setitem("big_label", label(""));
    self.setitem("cursor_pixmap", py::global("Pixmap")());
}

void prepareImageCache(const Obj& self) {
    self.set("ram_cache", py::dict());
    self.set("files_to_cache",
             py::list({py::global("PATH_CARDS"), py::global("MARKER_SLIKA"), py::global("ZAROBI_SLIKA")}));
    self.call("_prepare_ram_disk");
    self.set("pixmap_cache", py::dict());
}

void createPileWidgets(const Obj& self) {
    for (int i = 0; i < kFoundations; ++i) self.setitem("f_slot_" + std::to_string(i), label("A"));
    for (int i = 0; i < kColumns; ++i) self.setitem("t_slot_" + std::to_string(i), label("K"));
    self.setitem("stock_slot", label("S"));
    self.setitem("waste_slot", label("W"));
    for (int i = 0; i < kCards; ++i) self.setitem("card_" + std::to_string(i), py::global("Pixmap")());
}

void setStateFields(const Obj& self) {
    clear_play_state(self);
    self.set("selected_cards", py::list());
    self.set("source_type", py::None());
    self.set("source_idx", 0);
    self.set("cursor_idx", 8);
    self.set("last_tableau_idx", 0);
    self.set("can_resize", false);
    self.set("anim_card_id", -1);
    self.set("anim_step", 0);
    self.set("anim_timer", timerCalling(self, "run_animation"));
    self.set("blink_card_id", -1);
    self.set("blink_step", 0);
    self.set("blink_timer", timerCalling(self, "run_blink"));
}

void createActions(const Obj& self) {
    Obj actions = py::dict();
    for (const auto& [action, handler] : kActions) actions.setitem(action, self.attr(handler));
    self.setitem("actions", py::global("ActionMap")(py::list({"SolitaireTarn"}), actions, -1));
}

}  // namespace

void init(Obj self, Obj session) {
    self.set("skin", self.call("create_skin"));
    py::global("Screen").call("__init__", self, session);
    createTextWidgets(self);
    prepareImageCache(self);
    createPileWidgets(self);
    setStateFields(self);
    createActions(self);
    self.set("game_timer", timerCalling(self, "update_clock"));
    self.attr("game_timer").call("start", 1000);
    self.attr("onLayoutFinish").call("append", self.attr("start_game"));
}

}  // namespace solitaire
