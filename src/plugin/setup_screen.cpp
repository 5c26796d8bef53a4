// BrcmFRQ: the settings list with a live readout of temperature, voltage and frequency.
#include <iterator>

#include "plugin.h"

using py::Obj;

namespace plugin {
namespace {

// A readout: the attribute it fills, the file it reads, and the label that shows it.
struct Source {
    py::Text attribute;
    py::Text path;
    py::Text label;
    py::Text lead;
    py::Text unit;
};

const Source kSources[] = {
    {"temp", "/proc/stb/fp/temp_sensor_avs", "tempc", "Current Temperature (SoC):  ", " C"},
    {"voltage", "/sys/devices/system/cpu/cpufreq/policy0/brcm_avs_voltage", "voltc", "Current CPU Voltage:  ", " mV"},
    {"cfrq", "/sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "frqc", "Current CPU Frequency:  ", " MHz"},
};

const py::Text kEntries[] = {"maxfrq", "minfrq", "governor"};
const py::Text kRowLabels[] = {"Set MAX CPU frequency", "Set MIN CPU frequency", "Set Scaling governor"};

// On a machine build without the settings the list stays empty, whatever the
// host raises for an entry that was never created.
bool hasSettings() {
    return py::suppress([] {
        for (const py::Text& entry : kEntries) brcm().attr(entry);
    });
}

void appendRows(const Obj& rows) {
    for (size_t i = 0; i < std::size(kEntries); ++i) {
        Obj label = tr(kRowLabels[i]);
        py::append(rows, py::global("getConfigListEntry"_s)(label, brcm().attr(kEntries[i])));
    }
}

void init(Obj self, Obj session, Obj) {
    self.set("skin"_s, Obj(setupSkin()));
    py::global("Screen"_s).call("__init__"_s, self, session);
    py::append(self.attr("onClose"_s), self.attr("abort"_s));
    self.set("onChangedEntry"_s, py::list());
    self.set("list"_s, py::list());
    py::global("ConfigListScreen"_s)
        .call("__init__"_s, self, self.attr("list"_s), py::kw("session"_s, self.attr("session"_s)),
              py::kw("on_change"_s, self.attr("changedEntry"_s)));
    self.call("createSetup"_s);
    self.setitem("key_red"_s, py::global("Button"_s)(tr("Cancel"_s)));
    self.setitem("key_green"_s, py::global("Button"_s)(tr("Save"_s)));
    self.setitem("key_yellow"_s, py::global("Button"_s)(tr("Test"_s)));
    Obj actions = py::dict({
        {"save"_s, self.attr("save"_s)},
        {"cancel"_s, self.attr("cancel"_s)},
        {"ok"_s, self.attr("save"_s)},
        {"yellow"_s, self.attr("Test"_s)},
    });
    self.setitem("setupActions"_s,
                 py::global("ActionMap"_s)(py::list({"SetupActions"_s, "ColorActions"_s}), actions, -2));
}

void createSetup(Obj self) {
    py::print("[BrcmFRQ] createSetup initializing"_s);
    self.set("editListEntry"_s, py::None());
    self.set("list"_s, py::list());
    if (hasSettings()) appendRows(self.attr("list"_s));
    self["config"_s].set("list"_s, self.attr("list"_s));
    self["config"_s].attr("l"_s).call("setList"_s, self.attr("list"_s));
    for (const Source& source : kSources) self.setitem(source.label, py::global("Label"_s)());
    self.set("timer"_s, py::global("eTimer"_s)());
    py::print("[BrcmFRQ] createSetup in Timer"_s);
    py::append(self.attr("timer"_s).attr("callback"_s), self.attr("getcurrentData"_s));
    self.attr("timer"_s).call("start"_s, 2000, true);
}

void readSource(const Obj& self, const Source& source) {
    Obj file = py::global("open"_s)(source.path, "r"_s);
    self.set(source.attribute, file.call("read"_s));
    self.set(source.attribute, self.attr(source.attribute).call("strip"_s));
    file.call("close"_s);
}

// Voltage from base-16 to decimal text, frequency from kHz to MHz.
void convertReadout(const Obj& self) {
    self.set("voltage"_s, py::str(py::global("int"_s)(self.attr("voltage"_s), 16)));
    self.set("cfrq"_s, py::str(py::global("int"_s)(self.attr("cfrq"_s)) / 1000.0_n));
}

void getcurrentData(Obj self) {
    for (const Source& source : kSources) self.set(source.attribute, "N/A"_s);
    if (isBrcmBuild(py::global("getMachineBuild"_s)())) {
        py::suppress([&] {
            for (const Source& source : kSources) readSource(self, source);
        });
        py::suppress([&] { convertReadout(self); });
    }
    for (const Source& source : kSources) {
        self[source.label].call("setText"_s, tr(source.lead + self.attr(source.attribute) + source.unit));
    }
    self.attr("timer"_s).call("start"_s, 1000, true);
}

void changedEntry(Obj self) {
    for (Obj fn : py::iterate(self.attr("onChangedEntry"_s))) fn();
    self.call("newConfig"_s);
}

void newConfig(Obj self) { py::print(self["config"_s].call("getCurrent"_s)[0]); }

void save(Obj self) {
    for (Obj row : py::iterate(self["config"_s].attr("list"_s))) row[1].call("save"_s);
    py::global("configfile"_s).call("save"_s);
    py::global("initBooster"_s)();
    self.call("close"_s);
}

// The values as edited reach the kernel before the settings return to their stored values.
void cancel(Obj self) {
    py::global("initBooster"_s)();
    for (Obj row : py::iterate(self["config"_s].attr("list"_s))) row[1].call("cancel"_s);
    self.call("close"_s);
}

void test(Obj) { py::global("initBooster"_s)(); }

void abort(Obj self) {
    Obj timer = self.attr("timer"_s);
    timer.call("stop"_s);
    Obj readout = self.attr("getcurrentData"_s);
    if (py::contains(timer.attr("callback"_s), readout))
        timer.attr("callback"_s).call("remove"_s, readout);
    py::print("[BrcmFRQ] aborting"_s);
}

}  // namespace

void defineSetupScreen() {
    py::Class("BrcmFRQ", {py::global("ConfigListScreen"_s), py::global("Screen"_s)})
        .def("__init__", {"self", "session", py::Param("args", py::None())}, init)
        .def("createSetup", createSetup)
        .def("getcurrentData", getcurrentData)
        .def("changedEntry", changedEntry)
        .def("newConfig", newConfig)
        .def("abort", abort)
        .def("save", save)
        .def("cancel", cancel)
        .def("Test", test)
        .build();
}

}  // namespace plugin
