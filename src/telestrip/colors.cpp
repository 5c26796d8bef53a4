// bcolors: the texts that switch a label's text colour ("\c00" then red, green, blue).
#include <utility>

#include "telestrip.h"

namespace {

// Each pair is an attribute name and its text. The doubled backslash is a single one in the text,
// and two hexadecimal digits stand for each colour part: ORANGE ends in FF8000, which is red 255,
// green 128, blue 0. Names must stay distinct, because each becomes an attribute of one class.
// Values may repeat: GREEN and LIME are equal, as are CYAN and BRIGHT_CYAN.
const std::pair<const char*, py::Text> kColors[] = {
    {"BLACK", "\\c00000000"},
    {"RED", "\\c00FF0000"},
    {"GREEN", "\\c0000FF00"},
    {"YELLOW", "\\c00FFFF00"},
    {"BLUE", "\\c000000FF"},
    {"MAGENTA", "\\c00FF00FF"},
    {"CYAN", "\\c0000FFFF"},
    {"WHITE", "\\c00FFFFFF"},
    {"BRIGHT_BLACK", "\\c00808080"},
    {"BRIGHT_RED", "\\c00FF5555"},
    {"BRIGHT_RED2", "\\c00FF3333"},
    {"BRIGHT_GREEN", "\\c0000FF55"},
    {"BRIGHT_YELLOW", "\\c00FFFF55"},
    {"BRIGHT_BLUE", "\\c0000BFFF"},
    {"BRIGHT_MAGENTA", "\\c00FF55FF"},
    {"BRIGHT_CYAN", "\\c0000FFFF"},
    {"PINK", "\\c00FF66FF"},
    {"ORANGE", "\\c00FF8000"},
    {"VIOLET", "\\c009900FF"},
    {"TURQUOISE", "\\c0000FF99"},
    {"GOLD", "\\c00FFD700"},
    {"IVORY", "\\c00FFFFF0"},
    {"TAN", "\\c00D2B48C"},
    {"OLIVE", "\\c00808000"},
    {"SALMON", "\\c00FA8072"},
    {"CORAL", "\\c00FF7F50"},
    {"INDIGO", "\\c004B0082"},
    {"PLUM", "\\c00DDA0DD"},
    {"LIME", "\\c0000FF00"},
    {"CHARTREUSE", "\\c007FFF00"},
    {"MINT", "\\c00F5FFFA"},
    {"SLATE", "\\c006A5ACD"},
    {"TURQUOISE_BLUE", "\\c0040E0D5"},
    {"AMBER", "\\c00FFBF00"},
    {"HONEYDEW", "\\c00F0FFF0"},
    {"WHEAT", "\\c00F5DEB3"},
    {"LINEN", "\\c00FAF0E6"},
    {"BEIGE", "\\c00F5F5DC"},
    {"SANDY_BROWN", "\\c00F4A300"},
    {"CRIMSON", "\\c00DC143C"},
    {"DARK_BLUE", "\\c0000008B"},
    {"MEDIUM_ORCHID", "\\c009B30C9"},
    {"SLATE_BLUE", "\\c006A5ACD"},
    {"LIGHT_SKY_BLUE", "\\c0080C7FF"},
    {"MAROON", "\\c00800000"},
    {"FIREBRICK", "\\c00B22222"},
    {"SEASHELL", "\\c00FFF5EE"},
    {"NAVY_BLUE", "\\c00000080"},
    {"MEDIUM_SLATE_BLUE", "\\c007B68EE"},
    {"FOREST_GREEN", "\\c00228B22"},
    {"SEA_GREEN", "\\c002E8B57"},
    {"STEEL_BLUE", "\\c004682B0"},
    {"DARK_VIOLET", "\\c009200CD"},
    {"DEEP_PINK", "\\c00FF1493"},
    {"MEDIUM_VIOLET_RED", "\\c00C71585"},
    {"LIGHT_GRAY", "\\c00D3D3D3"},
    {"SILVER_GRAY", "\\c00C0C0C0"},
    {"DIM_GRAY", "\\c00696969"},
    {"DARK_SLATE_GRAY", "\\c002F4F4F"},
    {"SUNSET1", "\\c00ffbe91"},
    {"SENF", "\\c00fdd25a"},
};

}  // namespace

// The class has no bases and no methods, just the table's texts as class attributes, so they can
// be read without making an instance.
void defineBcolors() {
    py::Class colors("bcolors", {});
    // A new colour needs just a new row in the table. The attributes are added before build, which
    // completes the class.
    for (const auto& [name, value] : kColors) colors.attr(name, value);
    colors.build();
}
