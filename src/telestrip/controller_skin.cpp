// The layout of the controller's overlay: a band of ten labels over live TV.
#include <string>

#include "controller.h"

namespace controller {
namespace {

// Each field is pasted as it stands into a double-quoted XML attribute with no escaping, so a
// value must hold no quote, ampersand or angle bracket.
struct Widget {
    const char* name;
    const char* position;
    const char* size;
    const char* halign;
    const char* font;
    const char* foregroundColor;
    // Goes in after the last fixed attribute, so a non-empty value must bring its own leading
    // space.
    const char* extra;
};

// Positions are relative to the 1783 by 259 screen of buildSkin. The four rows below info step by
// 48, so the last one ends at 207 + 43 = 250. The clock lies within the area of info, and its
// zPosition of -1 puts it underneath.
const Widget kWidgets[] = {
    {"info", "0,0", "1782,43", "center", "Regular;33", "#ffffff", ""},
    {"subtitle", "0,63", "691,43", "left", "Regular;33", "#ffffff", ""},
    {"subtitlesTime", "0,111", "691,43", "left", "Regular;33", "#ffffff", ""},
    {"subtitlesPosition", "0,159", "691,43", "left", "Regular;33", "#ffffff", ""},
    {"subtitlesFps", "0,207", "691,43", "left", "Regular;33", "#00BFFF", ""},
    {"eventName", "1090,63", "691,43", "right", "Regular;33", "#ffffff", ""},
    {"eventTime", "1090,111", "691,43", "right", "Regular;33", "#ffffff", ""},
    {"eventDuration", "1090,159", "691,43", "right", "Regular;33", "#ffffff", ""},
    {"videoFps", "1090,207", "691,43", "right", "Regular;33", "#ffffff", ""},
    {"clock", "1680,4", "102,36", "center", "Regular; 28", "#ffffff", " zPosition=\"-1\""},
};

std::string widgetLine(const Widget& w) {
    return std::string("\t<widget name=\"") + w.name + "\" position=\"" + w.position + "\" size=\"" + w.size +
           "\" valign=\"center\" halign=\"" + w.halign + "\" font=\"" + w.font +
           "\" transparent=\"0\" foregroundColor=\"" + w.foregroundColor + "\" backgroundColor=\"#50000000\"" +
           w.extra + " />\n";
}

std::string buildSkin() {
    std::string skin = "<screen position=\"68,28\" size=\"1783,259\" backgroundColor=\"transparent\" flags=\"wfNoBorder\">\n";
    for (const Widget& w : kWidgets) skin += widgetLine(w);
    return skin + "</screen>";
}

}  // namespace

const char* overlaySkin() {
    // Built on the first call and kept until the program ends, so the returned pointer stays valid
    // and the caller must not free it.
    static const std::string skin = buildSkin();
    return skin.c_str();
}

}  // namespace controller
