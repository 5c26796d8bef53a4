// SubsSetupDVBPlayer: the player's settings screen, on the package's BaseMenuScreen.
#include <string>

#include "settings.h"
#include "telestrip.h"
#include "texts.h"

using py::Obj;

namespace {

// C++ leaves argument order open: callers make the label before the element.
Obj row(const Obj& label, const Obj& element) { return py::global("getConfigListEntry")(label, element); }

Obj separator() { return row(std::string(200, '-'), py::global("ConfigNothing")()); }

Obj hint(const char* text) {
    Obj label = tr(text);
    return row(label, py::global("ConfigNothing")());
}

Obj ratioLabel(const ManualRatio& ratio) {
    Obj label = Obj("Override Ratio for ") + py::format(ratio.rate, ".3f") + " (Standard is 1.0000)";
    return tr(label);
}

void init(Obj self, Obj session, Obj dvbSettings) {
    Obj title = tr("DVB player settings");
    py::global("BaseMenuScreen").call("__init__", self, session, title);
    self.set("dvbSettings", dvbSettings);
}

// Rows 2 to 13: separator, two hints, the seven ratios, separator, clock.
Obj laterRows() {
    Obj rows = py::list({separator(),
                         hint("Try to correct FPS drift (Progressive Desynchronization) with FPS ratio:"),
                         hint("Subtitles late: Decrease Ratio. Subtitles rush: Increase Ratio")});
    for (const ManualRatio& ratio : kManualRatios) {
        Obj label = ratioLabel(ratio);
        rows.call("append", row(label, dvbSettings().attr(ratio.name)));
    }
    rows.call("append", separator());
    Obj clockLabel = tr("Show clock on screen");
    rows.call("append", row(clockLabel, dvbSettings().attr("showClock")));
    return rows;
}

void buildMenu(Obj self) {
    Obj label = tr("Auto sync to current event");
    Obj rows = py::list({row(label, self.attr("dvbSettings").attr("autoSync"))});
    rows.call("extend", laterRows());
    self["config"].call("setList", rows);
}

}  // namespace

void define_SubsSetupDVBPlayer() {
    py::Class("SubsSetupDVBPlayer", {py::global("BaseMenuScreen")})
        .def("__init__", {"self", "session", "dvbSettings"}, init)
        .def("buildMenu", {"self"}, buildMenu)
        .build();
}
