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

struct Frequency {
    py::Text key;
    py::Text label;
    bool translated;
};

const Frequency kFrequencies[] = {
    {"300000", "300MHz", false},  {"501000", "500MHz", false}, {"751000", "750MHz", false},
    {"1002000", "1.0GHz", false}, {"1503000", "1.5GHz", true},
};

// The frequencies to choose from, the default's label marked so.
Obj frequencies(const Obj& defaultKey) {
    Obj choices = py::list();
    for (const Frequency& frequency : kFrequencies) {
        Obj key = frequency.key;
        Obj label = key == defaultKey ? frequency.label + " (default)"_s : Obj(frequency.label);
        py::append(choices, frequency.translated ? translated(key, label) : choice(key, label));
    }
    return selection(defaultKey, choices);
}

Obj plugins() { return py::global("config"_s).attr("plugins"_s); }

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
    assign(frequencies("1503000"_s), brcm, "maxfrq"_s);
    assign(frequencies("300000"_s), brcm, "minfrq"_s);
}

}  // namespace plugin
