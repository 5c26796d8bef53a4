// SubtitleChooser: the list of every line of the file, to pick one to jump to; and dict_to_tuple.
#include "telestrip.h"
#include "texts.h"

using py::Obj;

namespace {

const char* const kSkin = R"(<screen name="SubtitleChooser" position="center,center" size="1920,1080" title="Choose line" flags="wfNoBorder" backgroundColor="#ff000000">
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

Obj rowCount(const Obj& self) { return Obj(py::len(self.attr("titlovi"))); }

bool isRow(const Obj& self, const Obj& index) { return Obj(0) <= index && index < rowCount(self); }

Obj list() { return py::global("List")(py::list(), py::kw("enableWrapAround", true)); }

void init(Obj self, Obj session, Obj subsList, Obj currentIndex) {
    py::global("Screen").call("__init__", self, session);
    self.set("subList", subsList);
    self.set("titlovi", py::global("dict_to_tuple")(self.attr("subList")));
    self.set("currentIndex", currentIndex);
    Obj actions = py::dict({{"ok", self.attr("selectSubtitle")},
                            {"cancel", self.attr("close")},
                            {"jumpToFirstSubtitle", self.attr("jumpToFirstSubtitle")},
                            {"jumpToLastSubtitle", self.attr("jumpToLastSubtitle")}});
    Obj contexts = py::list({"OkCancelActions", "SubtitleChooserActions"});
    self.setitem("actions", py::global("ActionMap")(contexts, actions, -1));
    self.setitem("subList", list());
    self.call("updateSubtitleList");
    self.attr("onLayoutFinish").call("append", self.attr("setInitialSelection"));
}

void jumpToFirstSubtitle(Obj self) { self["subList"].call("setCurrentIndex", 0); }

void jumpToLastSubtitle(Obj self) { self["subList"].call("setCurrentIndex", rowCount(self) - 1); }

void selectSubtitle(Obj self) {
    Obj index = self["subList"].call("getSelectedIndex");
    if (isRow(self, index)) self.call("close", index);
}

// A row shows the line's number from 1, its start and its text on one line.
Obj displayRow(const Obj& self, const Obj& item) {
    Obj number = py::str(py::int_(item[0]) + 1);
    Obj start = self.call("format_time", item[2]);
    Obj text = item[1].call("strip");
    if (text.call("__contains__", "\n").truthy()) text = text.call("replace", "\n", "  >>>  ");
    return py::tuple({number, start, text});
}

void updateSubtitleList(Obj self) {
    Obj rows = py::list();
    for (Obj item : py::iterate(self.attr("titlovi"))) rows.call("append", displayRow(self, item));
    self["subList"].call("setList", rows);
}

void setInitialSelection(Obj self) {
    self.call("setTitle", tr("Choose subtitle and then press OK"));
    Obj index = self.attr("currentIndex");
    if (isRow(self, index)) self["subList"].call("setCurrentIndex", index);
}

// HH:MM:SS,mmm; the milliseconds truncated.
Obj format_time(Obj, Obj seconds) {
    ClockParts clock = clockParts(seconds);
    Obj millisecs = py::int_((seconds - py::int_(seconds)) * 1000);
    return py::format(clock.hours, "02d") + ":" + py::format(clock.minutes, "02d") + ":" +
           py::format(clock.seconds, "02d") + "," + py::format(millisecs, "03d");
}

// Each row dict as (index as text, text, start, end).
Obj dict_to_tuple(Obj dict_list) {
    Obj rows = py::list();
    for (Obj row : py::iterate(dict_list)) {
        Obj index = textForm(row["index"]);
        rows.call("append", py::tuple({index, row["text"], row["start"], row["end"]}));
    }
    return py::global("tuple")(rows);
}

}  // namespace

void define_SubtitleChooser() {
    py::Class("SubtitleChooser", {py::global("Screen")})
        .attr("skin", kSkin)
        .def("__init__", {"self", "session", "subsList", "currentIndex"}, init)
        .def("jumpToFirstSubtitle", {"self"}, jumpToFirstSubtitle)
        .def("jumpToLastSubtitle", {"self"}, jumpToLastSubtitle)
        .def("selectSubtitle", {"self"}, selectSubtitle)
        .def("updateSubtitleList", {"self"}, updateSubtitleList)
        .def("setInitialSelection", {"self"}, setInitialSelection)
        .def("format_time", {"self", "seconds"}, format_time)
        .build();
    py::set_global("dict_to_tuple", py::function("dict_to_tuple", {"dict_list"}, dict_to_tuple));
}
