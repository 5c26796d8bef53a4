// The player's settings and the limits of its manual ratios.
#include "settings.h"

#include "telestrip.h"

using py::Obj;

const ManualRatio kManualRatios[7] = {
    {23.976, "manualRatio23976to23976", 1, 0}, {24.0, "manualRatio24000to24000", 1, 0},
    {25.0, "manualRatio25000to25000", 0, 9591}, {29.97, "manualRatio29970to29970", 1, 0},
    {30.0, "manualRatio30000to30000", 1, 0},   {50.0, "manualRatio50000to50000", 0, 9591},
    {59.94, "manualRatio59940to59940", 1, 0},
};

namespace {

Obj plugins() { return py::global("config").attr("plugins"); }

Obj lyrata() { return plugins().attr("lyrata"); }

// `node.name = value`: the value is built before the node is looked up.
void assign(const Obj& value, Obj (*node)(), const char* name) { node().set(name, value); }

Obj onOff() { return py::global("ConfigOnOff")(py::kw("default", true)); }

}  // namespace

Obj dvbSettings() { return lyrata().attr("dvb"); }

void define_settings() {
    assign(py::global("ConfigSubsection")(), plugins, "lyrata");
    assign(py::global("ConfigSubsection")(), lyrata, "dvb");
    assign(onOff(), dvbSettings, "autoSync");
    py::set_global("FOUR_DECIMAL_LIMITS", py::list({py::tuple({0, 2}), py::tuple({0, 9999})}));
    for (const ManualRatio& ratio : kManualRatios) {
        assign(py::global("ConfigFloat")(py::kw("default", py::list({ratio.whole, ratio.fraction})),
                                         py::kw("limits", py::global("FOUR_DECIMAL_LIMITS"))),
               dvbSettings, ratio.name);
    }
    assign(onOff(), dvbSettings, "showClock");
}
