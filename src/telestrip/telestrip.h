// What the module set-up defines, one function per class or concern.
#pragma once

#include "pycpp.h"

// config.plugins.lyrata.dvb and FOUR_DECIMAL_LIMITS
void define_settings();
void define_SubsSetupDVBPlayer();
void define_LyrataDVB();
// SubtitleChooser and dict_to_tuple
void define_SubtitleChooser();
void define_SubsControllerDVB();
void define_SubsEngineDVB();
void define_LyrataDVBhelp();
void define_bcolors();
