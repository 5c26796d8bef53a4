// The game screen's skin, built from the layout constants.
#include <string>

#include "solitaire.h"

namespace solitaire {
namespace {

// Starts with a space, as do the other attribute strings, because widget() appends them straight
// after the closing quote of the size.
const char* const kSlotStyle =
    " font=\"TarnRegular;60\" halign=\"center\" valign=\"center\" backgroundColor=\"#002244\""
    " foregroundColor=\"#55ffffff\" borderWidth=\"2\" borderColor=\"#cccccc\"";
// 100 lies above the slots at 10 and below the cursor frame at 1000. Cards in a column or in the
// hand get their own z when drawn.
const char* const kCardStyle = " zPosition=\"100\" alphatest=\"on\" scale=\"1\"";
const char* const kTopLabel =
    " font=\"TarnRegular;45\" halign=\"left\" transparent=\"1\" foregroundColor=\"#ffffff\"";

// A number as the skin writes it: its integer value in decimal.
std::string num(const Obj& value) { return py::str(py::int_(value)).text(); }

// Joins two numbers the way the skin writes positions and sizes: 180 and 250 become "180,250".
std::string pair(const Obj& a, const Obj& b) { return num(a) + "," + num(b); }

// Inserts its arguments as they are, without escaping, so they must not contain quotes or angle
// brackets of their own.
std::string widget(const std::string& name, const std::string& position, const std::string& size,
                   const std::string& attributes) {
    return "\t<widget name=\"" + name + "\" position=\"" + position + "\" size=\"" + size + "\"" + attributes +
           " />\n";
}

// Stem and number must give the same names that createPileWidgets uses, for example "card_0" or
// "t_slot_3".
std::string indexed(const char* stem, int i) { return stem + std::to_string(i); }

}  // namespace

// The constructor calls this before the base class is set up, so it may read class constants but
// no widgets or game state.
Obj create_skin(Obj self) {
    const std::string card = pair(self.attr("CARD_W"_s), self.attr("CARD_H"_s));
    const std::string cursor = pair(self.attr("CURSOR_W"_s), self.attr("CURSOR_H"_s));
    Obj startX = self.attr("T_START_X"_s);
    Obj startY = self.attr("T_START_Y"_s);
    Obj gapX = self.attr("GAP_X"_s);

    std::string skin =
        "<screen name=\"SolitaireTarn\" position=\"0,0\" size=\"1920,1080\" title=\"Solitaire-Tarn\""
        " flags=\"wfNoBorder\" backgroundColor=\"#001133\">\n";
    skin += widget("score_label", "550,60", "300,60", kTopLabel);
    skin += widget("timer_label", "550,50", "300,60", kTopLabel);
    // These are the values foundationX computes, 1005 plus steps of 225. The array has four
    // entries, so kFoundations must not exceed four.
    const char* const foundations[] = {"1005,50", "1230,50", "1455,50", "1680,50"};
    for (int i = 0; i < kFoundations; ++i) skin += widget(indexed("f_slot_", i), foundations[i], card, kSlotStyle);
    for (int i = 0; i < kColumns; ++i) {
        // The same sum as columnX, so cards land exactly on their slots: column 2 gives 330 + 2 *
        // 225 = 780 and the position "780,350".
        std::string position = pair(startX + Obj(i) * gapX, startY);
        skin += widget(indexed("t_slot_", i), position, card, std::string(kSlotStyle) + " zPosition=\"10\"");
    }
    skin += widget("stock_slot", "60,50", card, std::string(kSlotStyle) + " zPosition=\"10\"");
    skin += widget("waste_slot", "330,50", card, std::string(kSlotStyle) + " zPosition=\"10\"");
    // 1000 keeps the frame over the column cards, which count up from 100, and under the held
    // cards, which start at 1001.
    skin += widget("cursor_pixmap", "0,0", cursor, " zPosition=\"1000\" alphatest=\"on\" scale=\"1\"");
    skin += widget("info", "0,1040", "1920,30",
                   " font=\"TarnRegular;22\" halign=\"center\" valign=\"center\" transparent=\"1\""
                   " foregroundColor=\"#aaaaaa\"");
    skin += widget("dynamic_info", "0,995", "1920,50",
                   " font=\"TarnRegular;36\" halign=\"center\" transparent=\"1\" foregroundColor=\"#00ff00\"");
    // z 2000 puts the pause, prompt and victory texts above everything else, held cards included.
    skin += widget("big_label", "0,350", "1920,400",
                   " font=\"TarnRegular;60\" halign=\"center\" valign=\"center\" transparent=\"1\""
                   " foregroundColor=\"#FFFF00\" zPosition=\"2000\" borderWidth=\"4\" borderColor=\"#000000\"");
    // The position 0,0 is a placeholder: draw moves each card before showing it, and refresh_ui
    // hides those it does not draw.
    for (int i = 0; i < kCards; ++i) skin += widget(indexed("card_", i), "0,0", card, kCardStyle);
    skin += "</screen>";
    return skin;
}

}  // namespace solitaire
