// The host's ways in: the descriptors, the system-menu entry and session start.
#include "plugin.h"

using py::Obj;

namespace plugin {
namespace {

Obj menu(Obj menuid) {
    if (menuid == "system"_s) {
        Obj entry = py::tuple({tr("CPU Control"_s), py::global("startBooster"_s), "CPU Control"_s, py::None()});
        return py::list({entry});
    }
    return py::list();
}

void startBooster(Obj session, Obj) { session.call("open"_s, py::global("BrcmFRQ"_s)); }

// Autostart calls bring the reason, the session-start call brings the session.
void sessionstart(Obj reason, Obj kwargs) {
    py::print("[AmlFRQ] sessionstart"_s);
    if (py::contains(kwargs, "session"_s)) {
        py::set_global("mySession"_s, kwargs["session"_s]);
    } else {
        py::set_global("gReason"_s, reason);
    }
    py::global("rovikbooster"_s)();
}

Obj Plugins(Obj) {
    Obj descriptor = py::global("PluginDescriptor"_s);
    Obj startPlaces = py::list({descriptor.attr("WHERE_AUTOSTART"_s), descriptor.attr("WHERE_SESSIONSTART"_s)});
    return py::list({
        descriptor(py::kw("where"_s, startPlaces), py::kw("fnc"_s, py::global("sessionstart"_s))),
        descriptor(py::kw("name"_s, "FRQ Setup"_s), py::kw("description"_s, "Set CPU speed settings"_s),
                   py::kw("where"_s, descriptor.attr("WHERE_MENU"_s)), py::kw("fnc"_s, py::global("main"_s))),
    });
}

}  // namespace

void defineEntryPoints() {
    py::set_global("main"_s, py::function("main", {"menuid"}, menu));
    py::set_global("startBooster"_s, py::function("startBooster", {"session", "**kwargs"}, startBooster));
    py::set_global("wbooster"_s, py::None());
    py::set_global("gReason"_s, -1);
    py::set_global("mySession"_s, py::None());
    defineRovikbooster();
    py::set_global("sessionstart"_s, py::function("sessionstart", {"reason", "**kwargs"}, sessionstart));
    py::set_global("Plugins"_s, py::function("Plugins", {"**kwargs"}, Plugins));
}

}  // namespace plugin
