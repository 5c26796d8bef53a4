// The booster: writes the settings to the first CPU's cpufreq files, at session
// start, on leaving standby and from the setup screen; caps the CPU in standby.
#include "plugin.h"

using py::Obj;

namespace plugin {
namespace {

const char* const kMaxFile = "/sys/devices/system/cpu/cpu0/cpufreq/scaling_max_freq";
const char* const kMinFile = "/sys/devices/system/cpu/cpu0/cpufreq/scaling_min_freq";
const char* const kGovernorFile = "/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor";

// Opens `path` for writing, writes the selected key of the setting `entry` and closes it.
void writeSetting(const char* path, const char* entry) {
    Obj file = py::global("open")(path, "w");
    file.call("write", brcm().attr(entry).call("getValue"));
    file.call("close");
}

void initBooster() {
    py::print("[BrcmFRQ] initBooster");
    py::suppress([] {
        writeSetting(kMaxFile, "maxfrq");
        writeSetting(kMinFile, "minfrq");
        writeSetting(kGovernorFile, "governor");
    });
}

void initStandbyBooster() {
    py::print("[BrcmFRQ] initStandbyBooster");
    py::suppress([] { writeSetting(kMaxFile, "minfrq"); });
}

// The standby screen of this moment, or None.
Obj inStandby() {
    Obj standby = py::global("__import__")("Screens.Standby", py::None(), py::None(), py::list({"inStandby"}));
    return standby.attr("inStandby");
}

// Runs on each entry into standby; the normal values come back when that standby screen closes.
void standbyCounterChanged(Obj) {
    py::print("[BrcmFRQ] In Standby");
    py::global("initStandbyBooster")();
    Obj standby = inStandby();
    if (!standby.is_none()) standby.attr("onClose").call("append", py::global("leaveStandby"));
}

void leaveStandby() {
    py::print("[BrcmFRQ] Leave Standby");
    py::global("initBooster")();
}

void boosterInit(Obj self, Obj session) {
    py::print("[BrcmFRQ] Booster initializing");
    self.set("session", session);
    self.set("service", py::None());
    self.set("onClose", py::list());
    py::global("initBooster")();
}

// Starts the booster once a session is known and reason 0 has come; reason 1 drops it.
void rovikbooster() {
    if (py::global("gReason") == Obj(0) && !py::global("mySession").is_none() && py::global("wbooster").is_none()) {
        py::print("[BrcmFRQ] Rovikbooster Starting !!");
        py::set_global("wbooster", py::global("Q7_Booster")(py::global("mySession")));
    } else if (py::global("gReason") == Obj(1) && !py::global("wbooster").is_none()) {
        py::print("[BrcmFRQ] Rovikbooster Stopping !!");
        py::set_global("wbooster", py::None());
    }
}

}  // namespace

void defineBoosterFunctions() {
    py::set_global("standbyCounterChanged",
                   py::function("standbyCounterChanged", {"configElement"}, standbyCounterChanged));
    py::set_global("leaveStandby", py::function("leaveStandby", {}, leaveStandby));
    py::set_global("initBooster", py::function("initBooster", {}, initBooster));
    py::set_global("initStandbyBooster", py::function("initStandbyBooster", {}, initStandbyBooster));
}

void defineBoosterClass() {
    py::Class("Q7_Booster", {}).def("__init__", {"self", "session"}, boosterInit).build();
    py::global("config").attr("misc").attr("standbyCounter").call(
        "addNotifier", py::global("standbyCounterChanged"), py::kw("initial_call", false));
}

void defineRovikbooster() { py::set_global("rovikbooster", py::function("rovikbooster", {}, rovikbooster)); }

}  // namespace plugin
