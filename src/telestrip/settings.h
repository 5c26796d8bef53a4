// The player's settings under config.plugins.lyrata.dvb.
#pragma once

#include "pycpp.h"

// A frame rate whose subtitles and video, when both run at it, are scaled by
// the viewer's own ratio: the entry `name`, [whole, fraction / 10000].
struct ManualRatio {
    double rate;
    py::Text name;
    int whole;
    int fraction;
};

extern const ManualRatio kManualRatios[7];

// config.plugins.lyrata.dvb
py::Obj dvbSettings();
