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

Obj dvbSettings() { return py::global("config").attr("plugins").attr("lyrata").attr("dvb"); }

void define_settings() {
    py::global("config").attr("plugins").set("lyrata", py::global("ConfigSubsection")());
    py::global("config").attr("plugins").attr("lyrata").set("dvb", py::global("ConfigSubsection")());
    dvbSettings().set("autoSync", py::global("ConfigOnOff")(py::kw("default", true)));
    py::set_global("FOUR_DECIMAL_LIMITS", py::list({py::tuple({0, 2}), py::tuple({0, 9999})}));
    for (const ManualRatio& ratio : kManualRatios) {
        Obj entry = py::global("ConfigFloat")(py::kw("default", py::list({ratio.whole, ratio.fraction})),
                                              py::kw("limits", py::global("FOUR_DECIMAL_LIMITS")));
        dvbSettings().set(ratio.name, entry);
    }
    dvbSettings().set("showClock", py::global("ConfigOnOff")(py::kw("default", true)));
}
