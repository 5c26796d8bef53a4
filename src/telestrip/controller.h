// SubsControllerDVB, the screen that drives the engine while a file plays,
// across its files: construction, hooks and timers (controller.cpp), the
// overlay's layout (controller_skin.cpp), the status overlay (controller_overlay.cpp), the playback commands
// (controller_commands.cpp), the event labels and sync (controller_event.cpp),
// and frame rate, dialogs and exit (controller_dialogs.cpp).
#pragma once

#include <initializer_list>

#include "pycpp.h"
#include "texts.h"

namespace controller {

using py::Obj;

// seconds as H:MM:SS, the hours unpadded; floor division, fractions dropped
Obj clockText(const Obj& seconds);
// parts[0] + parts[1] + ..., each part worked out in written order (a chain
// of + on objects leaves that order open)
Obj joined(std::initializer_list<Obj> parts);

const char* overlaySkin();

void onUpdateSubPosition(Obj self, Obj position);
void onRenderSub(Obj self, Obj sub);
void onHideSub(Obj self, Obj sub);
void showStatusWithTimer(Obj self);
void showStatus(Obj self, Obj withTimer);
void hideStatus(Obj self);
void showHideStatus(Obj self);
void updateSubtitle(Obj self, Obj sub, Obj active);
// updateSubtitle(engine.getCurrentSub(), engine.renderer.subShown)
void updateCurrentSubtitle(const Obj& self, const Obj& engine);
// the engine's nominal subtitle rate, else the one it works out; None without either
Obj subtitleRate(const Obj& engine);
void updateSubtitlesPosition(Obj self, Obj position);
void updateSubtitlesTime(Obj self, Obj sub);
void updateSubtitlesFps(Obj self);

void playPause(Obj self);
void pause(Obj self);
void resume(Obj self);
void restart(Obj self);
void nextSkip(Obj self);
void nextMinuteSkip(Obj self);
void nextManual(Obj self);
void previousSkip(Obj self);
void previousMinuteSkip(Obj self);
void previousManual(Obj self);

void updateEventStatus(Obj self);
void eventSync(Obj self);

void changeFps(Obj self);
void openSubtitleChooser(Obj self);
void onSubtitleChoose(Obj self, Obj index);
void delTimers(Obj self);
void showHelp(Obj self);
void exitPlugin(Obj self, Obj args);
void handle_msg_response(Obj self, Obj result);

}  // namespace controller
