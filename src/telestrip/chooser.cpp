// SubtitleChooser: the list of every line of the file, to pick one to jump to; and dict_to_tuple.
#include "telestrip.h"
#include "texts.h"

using py::Obj;

namespace {

// The template's text=0, 1 and 2 are positions in the tuple that displayRow returns: number,
// start, text. A change of order there must be made here too. The widget source named subList is
// the key that init fills with the list.
const py::Text kSkin = R"(<screen name="SubtitleChooser" position="center,center" size="1920,1080" title="Choose line" flags="wfNoBorder" backgroundColor="#ff000000">
	<widget source="Title" render="Label" position="314,66" size="1291,61" zPosition="250" halign="center" valign="center" font="Regular; 36" foregroundColor="#FFFFFF" backgroundColor="#0F5FA5" transparent="0" />
	<widget source="subList" render="Listbox" position="326,142" size="1275,840" transparent="1" scrollbarMode="showOnDemand" zPosition="13" itemHeight="42">
		<convert type="TemplatedMultiContent">
			{"template": [
				MultiContentEntryText(pos=(20, 0), size=(70, 42), font=3, flags=RT_HALIGN_LEFT|RT_VALIGN_CENTER, text=0, color=0x00ffffff, color_sel=0x00ffffff),
				MultiContentEntryText(pos=(120, 0), size=(180, 42), font=3, flags=RT_HALIGN_LEFT|RT_VALIGN_CENTER, text=1, color=0x00ffffff, color_sel=0x00ffffff),
				MultiContentEntryText(pos=(330, 0), size=(900, 42), font=3, flags=RT_HALIGN_LEFT|RT_VALIGN_CENTER, text=2, color=0x00ffffff, color_sel=0x00ffffff),
				],
			"fonts": [gFont("Regular", 34), gFont("Regular", 34), gFont("Regular", 32), gFont("Regular", 30), gFont("Regular", 26), gFont("Regular", 22)],
			"itemHeight": 42
			}
		</convert>
	</widget>
	<eLabel name="" position="314,65" size="1291,954" backgroundColor="#20000000" />
</screen>)";

// Counts the tuples in titlovi, which init sets before anything asks for the count.
Obj rowCount(const Obj& self) { return Obj(py::len(self.attr("titlovi"_s))); }

// Accepts 0 up to the last row: with 3 rows, 0, 1 and 2 pass and 3 does not. With no rows nothing
// passes, so an empty list can neither be preselected nor picked from.
bool isRow(const Obj& self, const Obj& index) { return Obj(0) <= index && index < rowCount(self); }

Obj list() { return py::global("List"_s)(py::list(), py::kw("enableWrapAround"_s, true)); }

void init(Obj self, Obj session, Obj subsList, Obj currentIndex) {
    py::global("Screen"_s).call("__init__"_s, self, session);
    // The attribute subList holds the row dicts as given, while the screen item self["subList"]
    // set below is the list widget. The two share a name but not a value.
    self.set("subList"_s, subsList);
    self.set("titlovi"_s, py::global("dict_to_tuple"_s)(self.attr("subList"_s)));
    self.set("currentIndex"_s, currentIndex);
    Obj actions = py::dict({{"ok"_s, self.attr("selectSubtitle"_s)},
                            {"cancel"_s, self.attr("close"_s)},
                            {"jumpToFirstSubtitle"_s, self.attr("jumpToFirstSubtitle"_s)},
                            {"jumpToLastSubtitle"_s, self.attr("jumpToLastSubtitle"_s)}});
    Obj contexts = py::list({"OkCancelActions"_s, "SubtitleChooserActions"_s});
    self.setitem("actions"_s, py::global("ActionMap"_s)(contexts, actions, -1));
    self.setitem("subList"_s, list());
    // Needs both titlovi and the list widget, so it comes after they are set.
    self.call("updateSubtitleList"_s);
    // The selection waits for the layout hook, when the rows are already in the list.
    py::append(self.attr("onLayoutFinish"_s), self.attr("setInitialSelection"_s));
}

void jumpToFirstSubtitle(Obj self) { self["subList"_s].call("setCurrentIndex"_s, 0); }

// Rows count from 0, so with 40 rows this selects 39.
void jumpToLastSubtitle(Obj self) { self["subList"_s].call("setCurrentIndex"_s, rowCount(self) - 1); }

// Closes with the row's index, which reaches the controller's onSubtitleChoose as its argument.
// The cancel key closes without a value, so the default None there means no choice. An index
// outside the rows leaves the screen open.
void selectSubtitle(Obj self) {
    Obj index = self["subList"_s].call("getSelectedIndex"_s);
    if (isRow(self, index)) self.call("close"_s, index);
}

// A row shows the line's number from 1, its start and its text on one line.
Obj displayRow(const Obj& self, const Obj& item) {
    // dict_to_tuple stored the index as text, so it becomes a number before 1 is added: "4" is
    // shown as "5".
    Obj number = py::str(py::int_(item[0]) + 1);
    Obj start = self.call("format_time"_s, item[2]);
    // Stripping comes first, so that a line break at either end leaves no marker behind. "Hi\nyou"
    // becomes "Hi  >>>  you".
    Obj text = item[1].call("strip"_s);
    if (py::contains(text, "\n"_s)) text = py::replace(text, "\n"_s, "  >>>  "_s);
    return py::tuple({number, start, text});
}

// Builds the rows afresh from titlovi and hands them over in one setList call, in the same order,
// so that a list index is also an index into titlovi.
void updateSubtitleList(Obj self) {
    Obj rows = py::list();
    for (Obj item : py::iterate(self.attr("titlovi"_s))) py::append(rows, displayRow(self, item));
    self["subList"_s].call("setList"_s, rows);
}

void setInitialSelection(Obj self) {
    self.call("setTitle"_s, tr("Choose subtitle and then press OK"_s));
    Obj index = self.attr("currentIndex"_s);
    if (isRow(self, index)) self["subList"_s].call("setCurrentIndex"_s, index);
}

// HH:MM:SS,mmm; the milliseconds truncated.
Obj format_time(Obj, Obj seconds) {
    ClockParts clock = clockParts(seconds);
    // The fraction alone is scaled: 1.25 gives 0.25, then 250. Cutting rather than rounding keeps
    // the result below 1000, so 1.9996 ends in 999 and not in a four-digit 1000.
    Obj millisecs = py::int_((seconds - py::int_(seconds)) * 1000_n);
    return py::format(clock.hours, "02d"_s) + ":"_s + py::format(clock.minutes, "02d"_s) + ":"_s +
           py::format(clock.seconds, "02d"_s) + ","_s + py::format(millisecs, "03d"_s);
}

// Each row dict as (index as text, text, start, end).
Obj dict_to_tuple(Obj dict_list) {
    Obj rows = py::list();
    for (Obj row : py::iterate(dict_list)) {
        Obj index = textForm(row["index"_s]);
        // Readers use these positions: displayRow takes 0 for the index, 1 for the text and 2 for
        // the start.
        py::append(rows, py::tuple({index, row["text"_s], row["start"_s], row["end"_s]}));
    }
    return py::global("tuple"_s)(rows);
}

}  // namespace

// Screen is looked up here as the base class, so it must be a global before this call.
// dict_to_tuple is looked up when init runs, which is why it may be set after the class is built.
void defineSubtitleChooser() {
    py::Class("SubtitleChooser", {py::global("Screen"_s)})
        .attr("skin", kSkin)
        .def("__init__", {"self", "session", "subsList", "currentIndex"}, init)
        .def("jumpToFirstSubtitle", jumpToFirstSubtitle)
        .def("jumpToLastSubtitle", jumpToLastSubtitle)
        .def("selectSubtitle", selectSubtitle)
        .def("updateSubtitleList", updateSubtitleList)
        .def("setInitialSelection", setInitialSelection)
        .def("format_time", {"self", "seconds"}, format_time)
        .build();
    py::set_global("dict_to_tuple"_s, py::function("dict_to_tuple", {"dict_list"}, dict_to_tuple));
}
