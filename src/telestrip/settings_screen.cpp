// SubsSetupDVBPlayer: the player's settings screen, on the package's BaseMenuScreen.
#include <string>

#include "settings.h"
#include "telestrip.h"
#include "texts.h"

using py::Obj;

namespace {

// C++ leaves argument order open: callers make the label before the element.
Obj row(const Obj& label, const Obj& element) { return py::global("getConfigListEntry"_s)(label, element); }

Obj separator() { return row(std::string(200, '-'), py::global("ConfigNothing"_s)()); }

Obj hint(const Obj& text) {
    Obj label = tr(text);
    return row(label, py::global("ConfigNothing"_s)());
}

Obj ratioLabel(const ManualRatio& ratio) {
    Obj label = "Override Ratio for "_s + py::format(ratio.rate, ".3f"_s) + " (Standard is 1.0000)"_s;
    return tr(label);
}

void init(Obj self, Obj session, Obj dvbSettings) {
    Obj title = tr("DVB player settings"_s);
    py::global("BaseMenuScreen"_s).call("__init__"_s, self, session, title);
    self.set("dvbSettings"_s, dvbSettings);
}

// Rows 2 to 13: separator, two hints, the seven ratios, separator, clock.
Obj laterRows() {
    Obj rows =
        py::list({separator(), hint("Try to correct FPS drift (Progressive Desynchronization) with FPS ratio:"_s),
                  hint("Subtitles late: Decrease Ratio. Subtitles rush: Increase Ratio"_s)});
    for (const ManualRatio& ratio : kManualRatios) {
        Obj label = ratioLabel(ratio);
        py::append(rows, row(label, dvbSettings().attr(ratio.name)));
    }
    py::append(rows, separator());
    Obj clockLabel = tr("Show clock on screen"_s);
    py::append(rows, row(clockLabel, dvbSettings().attr("showClock"_s)));
    return rows;
}

void buildMenu(Obj self) {
    Obj label = tr("Auto sync to current event"_s);
    Obj rows = py::list({row(label, self.attr("dvbSettings"_s).attr("autoSync"_s))});
    rows.call("extend"_s, laterRows());
    self["config"_s].call("setList"_s, rows);
}

}  // namespace

void defineSubsSetupDVBPlayer() {
    py::Class("SubsSetupDVBPlayer", {py::global("BaseMenuScreen"_s)})
        .def("__init__", {"self", "session", "dvbSettings"}, init)
        .def("buildMenu", buildMenu)
        .build();
}
