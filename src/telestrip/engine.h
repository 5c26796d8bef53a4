// SubsEngineDVB, the subtitle timing engine, across its files: the core
// (engine.cpp), line timing (engine_timing.cpp), seeking (engine_seek.cpp) and
// the frame-rate ratio (engine_fps.cpp).
//
// With no list, or an empty one, every operation that reads a line does
// nothing (getCurrentSub gives None): a missing list must not raise from the
// timers or key handlers into the host.
#pragma once

#include "pycpp.h"

namespace engine {

using py::Obj;

bool noLines(const Obj& self);
Obj lineAt(const Obj& self, const Obj& index);
Obj currentLine(const Obj& self);
// len(subsList) - 1
Obj lastIndex(const Obj& self);
// ticks (or a difference of them) to milliseconds, scaled by fpsRatio
Obj scaled(const Obj& self, const Obj& ticks);
// stops waitTimer, then hideTimer
void stopTimers(const Obj& self);
// after a move: the line is displayed and, while playing, timed from now
void showMoved(const Obj& self);

void setRefTime(Obj self);
void startHideTimer(Obj self);
void hideTimerCallback(Obj self);
void doWait(Obj self);

void seekTo(Obj self, Obj time);
void seekRelative(Obj self, Obj time);
void toNextSub(Obj self);
void toPrevSub(Obj self);

Obj getSubtitlesList(Obj self);
void print_current_fps_status(Obj self);
void setSubsFps(Obj self, Obj subsFps);
Obj getSubsFps(Obj self);

}  // namespace engine
