// Card animations: a flip that narrows a card and widens it again, and a
// blink that hides and shows it, each on its own repeating timer.
#include "solitaire.h"

namespace solitaire {
namespace {

const int kFlipPeriod = 30;
const int kBlinkPeriod = 50;
const int kFlipTicks = 9;
const int kBlinkTicks = 6;

void resizeCard(const Obj& self, const Obj& widget, const Obj& width) {
    widget.attr("instance"_s).call("resize"_s, py::global("eSize"_s)(width, self.attr("CARD_H"_s)));
}

// Adds one to a step counter and returns the new count.
Obj nextStep(const Obj& self, py::Name field) {
    self.set(field, self.attr(field) + 1);
    return self.attr(field);
}

}  // namespace

void start_flip_anim(Obj self, Obj card_id) {
    // A flip taken over half-way gives its card back its full width.
    Obj step = self.attr("anim_step"_s);
    if (step > Obj(0) && step < Obj(kFlipTicks)) {
        resizeCard(self, cardWidget(self, self.attr("anim_card_id"_s)), self.attr("CARD_W"_s));
    }
    self.set("anim_card_id"_s, card_id);
    self.set("anim_step"_s, 0);
    self.attr("anim_timer"_s).call("start"_s, kFlipPeriod, false);
}

void run_animation(Obj self) {
    Obj widget = cardWidget(self, self.attr("anim_card_id"_s));
    Obj step = nextStep(self, "anim_step"_s);
    Obj cardW = self.attr("CARD_W"_s);
    if (step <= Obj(4)) {
        Obj width = cardW - step * 40;
        resizeCard(self, widget, width > Obj(10) ? width : Obj(10));
    } else if (step < Obj(kFlipTicks)) {
        Obj width = Obj(10) + (step - 4) * 40;
        resizeCard(self, widget, width < cardW ? width : cardW);
    } else {
        self.attr("anim_timer"_s).call("stop"_s);
        resizeCard(self, widget, cardW);
        if (cursorOf(self) == kStock) self.set("cursor_idx"_s, kWaste);
        self.call("refresh_ui"_s);
    }
}

void start_blink_anim(Obj self, Obj card_id) {
    self.set("blink_card_id"_s, card_id);
    self.set("blink_step"_s, 0);
    self.attr("blink_timer"_s).call("start"_s, kBlinkPeriod, false);
}

void run_blink(Obj self) {
    Obj widget = cardWidget(self, self.attr("blink_card_id"_s));
    Obj step = nextStep(self, "blink_step"_s);
    widget.call(step % 2 == Obj(0) ? py::Name("show"_s) : py::Name("hide"_s));
    if (step > Obj(kBlinkTicks)) {
        self.attr("blink_timer"_s).call("stop"_s);
        widget.call("show"_s);
        self.call("refresh_ui"_s);
    }
}

}  // namespace solitaire
