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

Obj plugins() { return py::global("config"_s).attr("plugins"_s); }

Obj lyrata() { return plugins().attr("lyrata"_s); }

Obj onOff() { return py::global("ConfigOnOff"_s)(py::kw("default"_s, true)); }

}  // namespace

Obj dvbSettings() { return lyrata().attr("dvb"_s); }

void defineSettings() {
    assign(py::global("ConfigSubsection"_s)(), plugins, "lyrata"_s);
    assign(py::global("ConfigSubsection"_s)(), lyrata, "dvb"_s);
    assign(onOff(), dvbSettings, "autoSync"_s);
    py::set_global("FOUR_DECIMAL_LIMITS"_s, py::list({py::tuple({0, 2}), py::tuple({0, 9999})}));
    for (const ManualRatio& ratio : kManualRatios) {
        assign(py::global("ConfigFloat"_s)(py::kw("default"_s, py::list({ratio.whole, ratio.fraction})),
                                           py::kw("limits"_s, py::global("FOUR_DECIMAL_LIMITS"_s))),
               dvbSettings, ratio.name);
    }
    assign(onOff(), dvbSettings, "showClock"_s);
}
