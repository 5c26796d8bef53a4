// Pause, exit and reset with their two-press prompts, and the game clock.
#include "solitaire.h"

namespace solitaire {
namespace {

const char* const kQuitPrompt = "QUIT GAME?\nEXIT TO CONFIRM, YELLOW TO CONTINUE.";
const char* const kResetPrompt = "RESET GAME?\nRED TO CONFIRM, YELLOW TO CONTINUE.";

// Pauses the game behind a prompt: `flag` is set, the other prompt's flag cleared.
void prompt(const Obj& self, const char* flag, const char* other, const char* text) {
    self.set(flag, true);
    self.set(other, false);
    self.set("is_paused", true);
    self["big_label"].call("setText", text);
}

}  // namespace

void handle_exit(Obj self) {
    if (self.attr("game_over").truthy()) {
        self.call("close");
        return;
    }
    if (holding(self)) {
        self.call("return_to_source");
        return;
    }
    if (!self.attr("confirm_exit").truthy()) {
        prompt(self, "confirm_exit", "confirm_reset", kQuitPrompt);
        return;
    }
    self.call("cleanup_ram_disk");
    self.call("close");
}

void handle_reset(Obj self) {
    if (self.attr("game_over").truthy()) {
        self.call("start_game");
        return;
    }
    if (!self.attr("confirm_reset").truthy()) {
        prompt(self, "confirm_reset", "confirm_exit", kResetPrompt);
        return;
    }
    self.call("start_game");
}

void toggle_pause(Obj self) {
    if (self.attr("game_over").truthy()) return;
    self.set("confirm_exit", false);
    self.set("confirm_reset", false);
    bool paused = !self.attr("is_paused").truthy();
    self.set("is_paused", paused);
    self["big_label"].call("setText", paused ? "PAUSED" : "");
    self.call("refresh_ui");
}

void update_clock(Obj self) {
    if (halted(self)) return;
    self.set("seconds", self.attr("seconds") + 1);
    Obj seconds = self.attr("seconds");
    Obj text = Obj("Time: {:02d}:{:02d}").call("format", py::floordiv(seconds, 60), seconds % 60);
    self["timer_label"].call("setText", text);
}

}  // namespace solitaire
