// The host's ways in: the descriptors, the system-menu entry and session start.
#include "plugin.h"

using py::Obj;

namespace plugin {
namespace {

Obj menu(Obj menuid) {
    if (menuid == Obj("system")) {
        Obj entry = py::tuple({tr("CPU Control"), py::global("startBooster"), "CPU Control", py::None()});
        return py::list({entry});
    }
    return py::list();
}

void startBooster(Obj session, Obj) { session.call("open", py::global("BrcmFRQ")); }

// Autostart calls bring the reason, the session-start call brings the session.
void sessionstart(Obj reason, Obj kwargs) {
    py::print("[AmlFRQ] sessionstart");
    if (kwargs.call("__contains__", "session").truthy()) {
        py::set_global("mySession", kwargs["session"]);
    } else {
        py::set_global("gReason", reason);
    }
    py::global("rovikbooster")();
}

Obj Plugins(Obj) {
    Obj descriptor = py::global("PluginDescriptor");
    Obj startPlaces = py::list({descriptor.attr("WHERE_AUTOSTART"), descriptor.attr("WHERE_SESSIONSTART")});
    return py::list({
        descriptor(py::kw("where", startPlaces), py::kw("fnc", py::global("sessionstart"))),
        descriptor(py::kw("name", "FRQ Setup"), py::kw("description", "Set CPU speed settings"),
                   py::kw("where", descriptor.attr("WHERE_MENU")), py::kw("fnc", py::global("main"))),
    });
}

}  // namespace

void defineEntryPoints() {
    py::set_global("main", py::function("main", {"menuid"}, menu));
    py::set_global("startBooster", py::function("startBooster", {"session", "**kwargs"}, startBooster));
    py::set_global("wbooster", py::None());
    py::set_global("gReason", -1);
    py::set_global("mySession", py::None());
    defineRovikbooster();
    py::set_global("sessionstart", py::function("sessionstart", {"reason", "**kwargs"}, sessionstart));
    py::set_global("Plugins", py::function("Plugins", {"**kwargs"}, Plugins));
}

}  // namespace plugin
