// BrcmFRQ: the settings list with a live readout of temperature, voltage and frequency.
#include <iterator>

#include "plugin.h"

using py::Obj;

namespace plugin {
namespace {

// A readout: the attribute it fills, the file it reads, and the label that shows it.
struct Source {
    const char* attribute;
    const char* path;
    const char* label;
    const char* lead;
    const char* unit;
};

const Source kSources[] = {
    {"temp", "/proc/stb/fp/temp_sensor_avs", "tempc", "Current Temperature (SoC):  ", " C"},
    {"voltage", "/sys/devices/system/cpu/cpufreq/policy0/brcm_avs_voltage", "voltc", "Current CPU Voltage:  ", " mV"},
    {"cfrq", "/sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "frqc", "Current CPU Frequency:  ", " MHz"},
};

const char* const kEntries[] = {"maxfrq", "minfrq", "governor"};
const char* const kRowLabels[] = {"Set MAX CPU frequency", "Set MIN CPU frequency", "Set Scaling governor"};

// On a machine build without the settings the list stays empty, whatever the
// host raises for an entry that was never created.
bool hasSettings() {
    return py::suppress([] {
        for (const char* entry : kEntries) brcm().attr(entry);
    });
}

void appendRows(const Obj& rows) {
    for (size_t i = 0; i < std::size(kEntries); ++i) {
        Obj label = tr(kRowLabels[i]);
        rows.call("append", py::global("getConfigListEntry")(label, brcm().attr(kEntries[i])));
    }
}

void init(Obj self, Obj session, Obj) {
    self.set("skin", setupSkin());
    py::global("Screen").call("__init__", self, session);
    self.attr("onClose").call("append", self.attr("abort"));
    self.set("onChangedEntry", py::list());
    self.set("list", py::list());
    py::global("ConfigListScreen")
        .call("__init__", self, self.attr("list"), py::kw("session", self.attr("session")),
              py::kw("on_change", self.attr("changedEntry")));
    self.call("createSetup");
    self.setitem("key_red", py::global("Button")(tr("Cancel")));
    self.setitem("key_green", py::global("Button")(tr("Save")));
    self.setitem("key_yellow", py::global("Button")(tr("Test")));
    Obj actions = py::dict({
        {"save", self.attr("save")},
        {"cancel", self.attr("cancel")},
        {"ok", self.attr("save")},
        {"yellow", self.attr("Test")},
    });
    self.setitem("setupActions", py::global("ActionMap")(py::list({"SetupActions", "ColorActions"}), actions, -2));
}

void createSetup(Obj self) {
    py::print("[BrcmFRQ] createSetup initializing");
    self.set("editListEntry", py::None());
    self.set("list", py::list());
    if (hasSettings()) appendRows(self.attr("list"));
    self["config"].set("list", self.attr("list"));
    self["config"].attr("l").call("setList", self.attr("list"));
    for (const Source& source : kSources) self.setitem(source.label, py::global("Label")());
    self.set("timer", py::global("eTimer")());
    py::print("[BrcmFRQ] createSetup in Timer");
    self.attr("timer").attr("callback").call("append", self.attr("getcurrentData"));
    self.attr("timer").call("start", 2000, true);
}

void readSource(const Obj& self, const Source& source) {
    Obj file = py::global("open")(source.path, "r");
    self.set(source.attribute, file.call("read"));
    self.set(source.attribute, self.attr(source.attribute).call("strip"));
    file.call("close");
}

// Voltage from base-16 to decimal text, frequency from kHz to MHz.
void convertReadout(const Obj& self) {
    self.set("voltage", py::str(py::global("int")(self.attr("voltage"), 16)));
    self.set("cfrq", py::str(py::global("int")(self.attr("cfrq")) / Obj(1000.0)));
}

void getcurrentData(Obj self) {
    for (const Source& source : kSources) self.set(source.attribute, "N/A");
    if (isBrcmBuild(py::global("getMachineBuild")())) {
        py::suppress([&] {
            for (const Source& source : kSources) readSource(self, source);
        });
        py::suppress([&] { convertReadout(self); });
    }
    for (const Source& source : kSources) {
        self[source.label].call("setText", tr(Obj(source.lead) + self.attr(source.attribute) + source.unit));
    }
    self.attr("timer").call("start", 1000, true);
}

void changedEntry(Obj self) {
    for (Obj fn : py::iterate(self.attr("onChangedEntry"))) fn();
    self.call("newConfig");
}

void newConfig(Obj self) { py::print(self["config"].call("getCurrent")[0]); }

void save(Obj self) {
    for (Obj row : py::iterate(self["config"].attr("list"))) row[1].call("save");
    py::global("configfile").call("save");
    py::global("initBooster")();
    self.call("close");
}

// The values as edited reach the kernel before the settings return to their stored values.
void cancel(Obj self) {
    py::global("initBooster")();
    for (Obj row : py::iterate(self["config"].attr("list"))) row[1].call("cancel");
    self.call("close");
}

void test(Obj) { py::global("initBooster")(); }

void abort(Obj self) {
    Obj timer = self.attr("timer");
    timer.call("stop");
    Obj readout = self.attr("getcurrentData");
    if (timer.attr("callback").call("__contains__", readout).truthy()) timer.attr("callback").call("remove", readout);
    py::print("[BrcmFRQ] aborting");
}

}  // namespace

void defineSetupScreen() {
    py::Class("BrcmFRQ", {py::global("ConfigListScreen"), py::global("Screen")})
        .def("__init__", {"self", "session", py::Param("args", py::None())}, init)
        .def("createSetup", {"self"}, createSetup)
        .def("getcurrentData", {"self"}, getcurrentData)
        .def("changedEntry", {"self"}, changedEntry)
        .def("newConfig", {"self"}, newConfig)
        .def("abort", {"self"}, abort)
        .def("save", {"self"}, save)
        .def("cancel", {"self"}, cancel)
        .def("Test", {"self"}, test)
        .build();
}

}  // namespace plugin
