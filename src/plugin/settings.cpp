// The settings under config.plugins.brcm: created on the three machine builds only.
#include "plugin.h"

using py::Obj;

namespace plugin {
namespace {

Obj choice(const char* key, const char* label) { return py::tuple({key, label}); }

// A choice whose label passes through the translation, once, here.
Obj translated(const char* key, const char* label) { return py::tuple({key, tr(label)}); }

Obj selection(const char* defaultKey, const Obj& choices) {
    return py::global("ConfigSelection")(py::kw("default", defaultKey), py::kw("choices", choices));
}

Obj plugins() { return py::global("config").attr("plugins"); }

// `node.name = value`: the value is built before the node is looked up.
void assign(const Obj& value, Obj (*node)(), const char* name) { node().set(name, value); }

}  // namespace

bool isBrcmBuild(const Obj& build) {
    for (const char* name : {"osmio4k", "osmio4kplus", "osmini4k"}) {
        if (build == Obj(name)) return true;
    }
    return false;
}

Obj brcm() { return plugins().attr("brcm"); }

void defineSettings() {
    assign(py::global("ConfigSubsection")(), plugins, "brcm");
    if (!isBrcmBuild(py::global("getMachineBuild")())) return;
    assign(selection("performance", py::list({
                                        choice("powersave", "powersave"),
                                        translated("userspace", "userspace"),
                                        choice("conservative", "conservative"),
                                        choice("ondemand", "ondemand (suggested)"),
                                        choice("performance", "performance (default)"),
                                    })),
           brcm, "governor");
    assign(selection("1503000", py::list({
                                    choice("300000", "300MHz"),
                                    choice("501000", "500MHz"),
                                    choice("751000", "750MHz"),
                                    choice("1002000", "1.0GHz"),
                                    translated("1503000", "1.5GHz (default)"),
                                })),
           brcm, "maxfrq");
    assign(selection("300000", py::list({
                                   choice("300000", "300MHz (default)"),
                                   choice("501000", "500MHz"),
                                   choice("751000", "750MHz"),
                                   choice("1002000", "1.0GHz"),
                                   translated("1503000", "1.5GHz"),
                               })),
           brcm, "minfrq");
}

}  // namespace plugin
