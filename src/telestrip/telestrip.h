// What the module set-up defines, one function per class or concern.
#pragma once

#include "pycpp.h"

// config.plugins.lyrata.dvb and FOUR_DECIMAL_LIMITS
void define_settings();
void define_SubsSetupDVBPlayer();
void define_LyrataDVB();
void define_SubsEngineDVB();
void define_bcolors();
