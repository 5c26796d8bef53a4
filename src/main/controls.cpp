// Pause, exit and reset with their two-press prompts, and the game clock.
#include "solitaire.h"

namespace solitaire {
namespace {

constexpr auto kQuitPrompt = "QUIT GAME?\nEXIT TO CONFIRM, YELLOW TO CONTINUE."_s;
constexpr auto kResetPrompt = "RESET GAME?\nRED TO CONFIRM, YELLOW TO CONTINUE."_s;

// Pauses the game behind a prompt: `flag` is set, the other prompt's flag cleared.
void prompt(const Obj& self, py::Name flag, py::Name other, const Obj& text) {
    // Raising one flag lowers the other, so at most one prompt is armed: pressing exit and then
    // reset shows the reset prompt and does not act on the earlier press.
    self.set(flag, true);
    self.set(other, false);
    self.set("is_paused"_s, true);
    self["big_label"_s].call("setText"_s, text);
}

}  // namespace

// Works in stages: a finished game closes at once, held cards first go back to their pile, the
// next press raises the prompt and the one after it closes the screen.
void handle_exit(Obj self) {
    if (self.attr("game_over"_s).truthy()) {
        self.call("close"_s);
        return;
    }
    if (holding(self)) {
        self.call("return_to_source"_s);
        return;
    }
    if (!self.attr("confirm_exit"_s).truthy()) {
        prompt(self, "confirm_exit"_s, "confirm_reset"_s, kQuitPrompt);
        return;
    }
    self.call("cleanup_ram_disk"_s);
    self.call("close"_s);
}

// The confirmed branch need not lower its own flag, because start_game clears both prompt flags
// and the pause through clear_play_state.
void handle_reset(Obj self) {
    if (self.attr("game_over"_s).truthy()) {
        self.call("start_game"_s);
        return;
    }
    if (!self.attr("confirm_reset"_s).truthy()) {
        prompt(self, "confirm_reset"_s, "confirm_exit"_s, kResetPrompt);
        return;
    }
    self.call("start_game"_s);
}

void toggle_pause(Obj self) {
    // A won game keeps is_paused set, and handle_ok_short needs that to start the next game, so
    // the toggle must not clear it.
    if (self.attr("game_over"_s).truthy()) return;
    self.set("confirm_exit"_s, false);
    self.set("confirm_reset"_s, false);
    // A prompt has already set is_paused, so this same toggle resumes play from a prompt and wipes
    // its text.
    bool paused = !self.attr("is_paused"_s).truthy();
    self.set("is_paused"_s, paused);
    self["big_label"_s].call("setText"_s, paused ? Obj("PAUSED"_s) : Obj(""_s));
    self.call("refresh_ui"_s);
}

void update_clock(Obj self) {
    if (halted(self)) return;
    self.set("seconds"_s, self.attr("seconds"_s) + 1);
    Obj seconds = self.attr("seconds"_s);
    // Minutes are not split into hours: 125 seconds gives 02:05 and 3725 gives 62:05.
    Obj text = Obj("Time: {:02d}:{:02d}"_s).call("format"_s, py::floordiv(seconds, 60), seconds % 60);
    self["timer_label"_s].call("setText"_s, text);
}

}  // namespace solitaire
