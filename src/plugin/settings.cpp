// The settings under config.plugins.brcm: created on the three machine builds only.
#include "plugin.h"

using py::Obj;

namespace plugin {
namespace {

Obj choice(const Obj& key, const Obj& label) { return py::tuple({key, label}); }

// A choice whose label passes through the translation, once, here.
Obj translated(const Obj& key, const Obj& label) { return py::tuple({key, tr(label)}); }

Obj selection(const Obj& defaultKey, const Obj& choices) {
    return py::global("ConfigSelection"_s)(py::kw("default"_s, defaultKey), py::kw("choices"_s, choices));
}

Obj plugins() { return py::global("config"_s).attr("plugins"_s); }

// `node.name = value`: the value is built before the node is looked up.
void assign(const Obj& value, Obj (*node)(), py::Name name) { node().set(name, value); }

}  // namespace

bool isBrcmBuild(const Obj& build) {
    return build == "osmio4k"_s || build == "osmio4kplus"_s || build == "osmini4k"_s;
}

Obj brcm() { return plugins().attr("brcm"_s); }

void defineSettings() {
    assign(py::global("ConfigSubsection"_s)(), plugins, "brcm"_s);
    if (!isBrcmBuild(py::global("getMachineBuild"_s)())) return;
    assign(selection("performance"_s, py::list({
                                          choice("powersave"_s, "powersave"_s),
                                          translated("userspace"_s, "userspace"_s),
                                          choice("conservative"_s, "conservative"_s),
                                          choice("ondemand"_s, "ondemand (suggested)"_s),
                                          choice("performance"_s, "performance (default)"_s),
                                      })),
           brcm, "governor"_s);
    assign(selection("1503000"_s, py::list({
                                      choice("300000"_s, "300MHz"_s),
                                      choice("501000"_s, "500MHz"_s),
                                      choice("751000"_s, "750MHz"_s),
                                      choice("1002000"_s, "1.0GHz"_s),
                                      translated("1503000"_s, "1.5GHz (default)"_s),
                                  })),
           brcm, "maxfrq"_s);
    assign(selection("300000"_s, py::list({
                                     choice("300000"_s, "300MHz (default)"_s),
                                     choice("501000"_s, "500MHz"_s),
                                     choice("751000"_s, "750MHz"_s),
                                     choice("1002000"_s, "1.0GHz"_s),
                                     translated("1503000"_s, "1.5GHz"_s),
                                 })),
           brcm, "minfrq"_s);
}

}  // namespace plugin
