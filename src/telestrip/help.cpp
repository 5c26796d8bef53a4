// LyrataDVBhelp: the keys of the controller and of the line chooser, in one coloured legend.
#include "telestrip.h"
#include "texts.h"

using py::Obj;

namespace {

// The widget named "info" is filled by init under the same name, so the two must change together.
// The "Title" source shows the screen's title.
const py::Text kSkin = R"(<screen name="LyrataDVBhelp" position="0,0" size="1920,1080" title="Help" flags="wfNoBorder" backgroundColor="#ff000000">
	<widget source="Title" render="Label" position="138,50" size="1644,61" zPosition="250" halign="center" valign="center" font="Regular; 36" foregroundColor="#FFFFFF" backgroundColor="#0F5FA5" transparent="0" />
	<eLabel name="" position="center,center" size="1644,979" backgroundColor="#20000000" />
	<widget name="info" position="196,133" size="1569,890" zPosition="10" valign="top" halign="left" font="Regular; 26" foregroundColor="#FFFFFF" backgroundColor="#90000000" transparent="1" />
</screen>)";

// A row of the legend: its key text and the text to translate. A heading (no
// key text) is the translation in yellow; a row without a text is a break.
struct Row {
    // Carries the line breaks and tabs as well as the key name, since nothing is added between
    // rows.
    py::Text key;
    py::Text text;
};

// Rows are joined in this order. The entry after a heading starts with a colon that finishes the
// heading's line, and a double line break sets groups apart. The number of tabs varies with the
// length of the key name to line up the equals signs, so a renamed key may need another count.
const Row kLegend[] = {
    {"", "General Operations"},
    {":\nKEY_OK\t= ", "Show/Hide Status Screen"},
    {"\nKEY_INFO\t= ", "This window"},
    {"\n\n", ""},
    {"", "Subtitle operations"},
    {":\nKEY_RED\t= ", "Open subtitles list window and manually choose a line"},
    {"\nKEY_RIGHT\t= ", "Previous subtitle block"},
    {"\nKEY_LEFT\t= ", "Skip to next subtitle"},
    {"\nKEY_DOWN\t= ", "Restart current subtitle"},
    {"\nKEY_UP\t= ", "Restart current subtitle"},
    {"\n\nKEY_CHANNELUP\t\t= ", "Skip to next subtitle (1-minute jump)"},
    {"\nKEY_CHANNELDOWN\t= ", "Skip to previous subtitle (1-minute jump)"},
    {"\nKEY_CHANNELUP (long)\t= ", "Skip subtitles by setting time in minutes"},
    {"\nKEY_CHANNELDOWN (long)\t= ", "Skip subtitles by setting time in minutes"},
    {"\n\nKEY_PAUSE\t= ", "Pause subtitles playback"},
    {"\nKEY_PLAY\t= ", "Resume subtitles playback"},
    {"\nKEY_PLAYPAUSE\t= ", "Play/Pause subtitles playback"},
    {"\n\nKEY_BLUE\t= ",
     "Change subtitle FPS (not needed since subtitles are already converted to VideoFPS at start, but if you want...)"},
    {"\nKEY_YELLOW\t= ", "Skip subtitle to current event position (resync)"},
    {"\n\n", ""},
    {"", "Subtitle Chooser operations"},
    {":\nKEY_DOWN\t\t= ", "Next subtitle in list"},
    {"\nKEY_UP\t\t= ", "Previous subtitle in list"},
    {"\nKEY_CHANNELUP\t\t= ", "Jump to first subtitle in the list"},
    {"\nKEY_CHANNELDOWN\t= ", "Jump to last subtitle in the list"},
    {"\nKEY_OK\t\t= ", "Choose selected subtitle"},
};

Obj color(py::Name name) { return py::global("bcolors"_s).attr(name); }

// Each part in the order the row reads, left to right.
Obj piece(const Row& row) {
    // A break is returned untranslated. This test comes first because such a row does have a key
    // text and would otherwise pass for an entry.
    if (row.text.empty()) return row.key;
    if (!row.key.empty()) return row.key + tr(row.text);
    // Fetched in its own statement because C++ does not fix the order in which the operands of +
    // are evaluated, and the colour should be read before the translation.
    Obj yellow = color("YELLOW"_s);
    Obj heading = yellow + tr(row.text);
    // White is switched back on because a colour holds until the next one: without it the entries
    // below would be yellow too. The second heading thus reads yellow, "Subtitle operations",
    // white, and then ":" from the next row.
    return heading + color("WHITE"_s);
}

Obj legend() {
    Obj text = ""_s;
    // Starts from an empty text and appends, so the result follows the table from top to bottom.
    for (const Row& row : kLegend) text = text + piece(row);
    return text;
}

void init(Obj self, Obj session) {
    // The base class has to be set up before components are stored on the screen under their
    // names.
    py::global("Screen"_s).call("__init__"_s, self, session);
    // The legend is built each time the window opens, so it uses the translation in force at that
    // moment.
    self.setitem("info"_s, py::global("Label"_s)(legend()));
    // OK and Cancel both close the window, as there is nothing in it to choose.
    Obj actions = py::dict({{"cancel"_s, self.attr("close"_s)}, {"ok"_s, self.attr("close"_s)}});
    self.setitem("actions"_s, py::global("ActionMap"_s)(py::list({"OkCancelActions"_s}), actions, -1));
}

}  // namespace

void defineLyrataDVBhelp() {
    // Derives from Screen and carries the layout as the class attribute "skin", where Screen looks
    // for a built-in layout.
    py::Class("LyrataDVBhelp", {py::global("Screen"_s)})
        .attr("skin", kSkin)
        .def("__init__", {"self", "session"}, init)
        .build();
}
