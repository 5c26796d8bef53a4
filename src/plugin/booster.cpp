// The booster: writes the settings to the first CPU's cpufreq files, at session
// start, on leaving standby and from the setup screen; caps the CPU in standby.
#include "plugin.h"

using py::Obj;

namespace plugin {
namespace {

constexpr auto kMaxFile = "/sys/devices/system/cpu/cpu0/cpufreq/scaling_max_freq"_s;
constexpr auto kMinFile = "/sys/devices/system/cpu/cpu0/cpufreq/scaling_min_freq"_s;
constexpr auto kGovernorFile = "/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor"_s;

// Opens `path` for writing, writes the selected key of the setting `entry` and closes it.
void writeSetting(const Obj& path, py::Name entry) {
    Obj file = py::global("open"_s)(path, "w"_s);
    file.call("write"_s, brcm().attr(entry).call("getValue"_s));
    file.call("close"_s);
}

void initBooster() {
    py::print("[BrcmFRQ] initBooster"_s);
    py::suppress([] {
        writeSetting(kMaxFile, "maxfrq"_s);
        writeSetting(kMinFile, "minfrq"_s);
        writeSetting(kGovernorFile, "governor"_s);
    });
}

void initStandbyBooster() {
    py::print("[BrcmFRQ] initStandbyBooster"_s);
    py::suppress([] { writeSetting(kMaxFile, "minfrq"_s); });
}

// The standby screen of this moment, or None.
Obj inStandby() {
    Obj standby = py::global("__import__"_s)("Screens.Standby"_s, py::None(), py::None(), py::list({"inStandby"_s}));
    return standby.attr("inStandby"_s);
}

// Runs on each entry into standby; the normal values come back when that standby screen closes.
void standbyCounterChanged(Obj) {
    py::print("[BrcmFRQ] In Standby"_s);
    py::global("initStandbyBooster"_s)();
    Obj standby = inStandby();
    if (!standby.is_none()) py::append(standby.attr("onClose"_s), py::global("leaveStandby"_s));
}

void leaveStandby() {
    py::print("[BrcmFRQ] Leave Standby"_s);
    py::global("initBooster"_s)();
}

void boosterInit(Obj self, Obj session) {
    py::print("[BrcmFRQ] Booster initializing"_s);
    self.set("session"_s, session);
    self.set("service"_s, py::None());
    self.set("onClose"_s, py::list());
    py::global("initBooster"_s)();
}

// Starts the booster once a session is known and reason 0 has come; reason 1 drops it.
void rovikbooster() {
    if (py::global("gReason"_s) == Obj(0) && !py::global("mySession"_s).is_none() &&
        py::global("wbooster"_s).is_none()) {
        py::print("[BrcmFRQ] Rovikbooster Starting !!"_s);
        py::set_global("wbooster"_s, py::global("Q7_Booster"_s)(py::global("mySession"_s)));
    } else if (py::global("gReason"_s) == Obj(1) && !py::global("wbooster"_s).is_none()) {
        py::print("[BrcmFRQ] Rovikbooster Stopping !!"_s);
        py::set_global("wbooster"_s, py::None());
    }
}

}  // namespace

void defineBoosterFunctions() {
    py::set_global("standbyCounterChanged"_s,
                   py::function("standbyCounterChanged", {"configElement"}, standbyCounterChanged));
    py::set_global("leaveStandby"_s, py::function("leaveStandby", {}, leaveStandby));
    py::set_global("initBooster"_s, py::function("initBooster", {}, initBooster));
    py::set_global("initStandbyBooster"_s, py::function("initStandbyBooster", {}, initStandbyBooster));
}

void defineBoosterClass() {
    py::Class("Q7_Booster", {}).def("__init__", {"self", "session"}, boosterInit).build();
    py::global("config"_s)
        .attr("misc"_s)
        .attr("standbyCounter"_s)
        .call("addNotifier"_s, py::global("standbyCounterChanged"_s), py::kw("initial_call"_s, false));
}

void defineRovikbooster() { py::set_global("rovikbooster"_s, py::function("rovikbooster", {}, rovikbooster)); }

}  // namespace plugin
