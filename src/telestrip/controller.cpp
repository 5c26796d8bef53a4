// SubsControllerDVB: the class, its construction, hooks and timers.
#include "controller.h"

#include <utility>

#include "settings.h"
#include "telestrip.h"
#include "timers.h"

namespace controller {

// 3725 seconds give 1:02:05, and 36000 give 10:00:00.
Obj clockText(const Obj& seconds) {
    ClockParts clock = clockParts(seconds);
    return py::str(clock.hours) + ":"_s + py::format(clock.minutes, "02d"_s) + ":"_s +
           py::format(clock.seconds, "02d"_s);
}

// The text starts as an invalid Obj, so the first part is taken as it is and the others are added
// to it. An empty list therefore returns an invalid Obj. The order is sure because C++ evaluates
// the elements of a braced list from left to right.
Obj joined(std::initializer_list<Obj> parts) {
    Obj text;
    for (const Obj& part : parts) text = text.valid() ? text + part : part;
    return text;
}

namespace {

// Rates are compared as texts, so the spelling with three decimals matters. The order is the one
// changeFps steps through: 25.000 is followed by 29.970, and 59.940 wraps round to 23.976.
const py::Text kFpsChoices[] = {"23.976", "24.000", "25.000", "29.970", "30.000", "50.000", "59.940"};

// The ten labels in creation order, each with its first text: what comes before
// the translation, the text to translate (empty: an empty label), and what follows.
struct LabelText {
    // The key is the name under which the screen holds the widget, and the other code reaches the
    // label by it.
    py::Text key;
    py::Text lead;
    py::Text text;
    py::Text tail;
};

// Keeping spaces and colons out of the middle text means that the translation is looked up for the
// bare words: " " + tr("Subtitles Position") + ":". The clock is handled by startClock alone; the
// other nine labels are also listed in kOverlay, which shows and hides them together.
const LabelText kLabels[] = {
    {"subtitle", "", "", ""},
    {"subtitlesPosition", " ", "Subtitles Position", ":"},
    {"subtitlesTime", " ", "Subtitles Time", ":"},
    {"subtitlesFps", " ", "Subtitles FPS", ":"},
    {"videoFps", "", "Video FPS", ":"},
    {"info", "", "OK = keep/hide this window. RED = get subtitle list and choose line. INFO = more details", ""},
    {"clock", "", "", ""},
    {"eventName", "", "Event Name", ":"},
    {"eventTime", "", "Event Time", ":"},
    {"eventDuration", "", "Event Duration", ":"},
};

// "TelestripActions": action, method, help text.
const py::Text kActions[][3] = {
    {"exitPlugin", "exitPlugin", "exit plugin"},
    {"showHideStatus", "showHideStatus", "show/hide subtitles status"},
    {"playPauseSub", "playPause", "play/pause subtitles playback"},
    {"pauseSub", "pause", "pause subtitles playback"},
    {"resumeSub", "resume", "resumes subtitles playback"},
    {"restartSub", "restart", "restarts current subtitle"},
    {"nextSub", "nextSkip", "skip to next subtitle"},
    {"nextSubMinute", "nextMinuteSkip", "skip to next subtitle (minute jump)"},
    {"nextSubManual", "nextManual", "skip to next subtitle by setting time in minutes"},
    {"prevSub", "previousSkip", "skip to previous subtitle"},
    {"prevSubMinute", "previousMinuteSkip", "skip to previous subtitle (minute jump)"},
    {"prevSubManual", "previousManual", "skip previous subtitle by setting time in minutes"},
    {"eventSync", "eventSync", "skip subtitle to current event position"},
    {"changeFps", "changeFps", "change subtitles fps"},
    {"openSubtitleChooser", "openSubtitleChooser", "open Subtitle Chooser"},
    {"showHelp", "showHelp", "sgow help window"},
};

// Called once, while the class is defined; the resulting list is a class attribute, shared by the
// instances.
Obj fpsChoices() {
    Obj choices = py::list();
    for (const py::Text& choice : kFpsChoices) py::append(choices, choice);
    return choices;
}

void appendTo(const Obj& hooks, const Obj& fn) { py::append(hooks, fn); }

// Looking the handlers up on self gives bound methods, so the engine can call them without knowing
// the controller. They are hooked before the labels they use exist, which works because init does
// not start the engine itself but leaves that to onLayoutFinish.
void subscribe(const Obj& self, const Obj& engine) {
    self.set("engine"_s, engine);
    appendTo(engine.attr("onRenderSub"_s), self.attr("onRenderSub"_s));
    appendTo(engine.attr("onHideSub"_s), self.attr("onHideSub"_s));
    appendTo(engine.attr("onPositionUpdate"_s), self.attr("onUpdateSubPosition"_s));
}

// A rate is taken only when its text is one of the standard rates.
Obj providedRate(const Obj& self, Obj subtitlesFps) {
    // The value is tested before the conversion, so that None or 0 is not converted, and again
    // after it, in case the conversion gives nothing usable. None as the result keeps addHooks
    // from hooking setProvidedSubtitlesFps.
    if (subtitlesFps.truthy()) subtitlesFps = py::global("fps_float"_s)(subtitlesFps);
    if (subtitlesFps.truthy() && py::contains(self.attr("fpsChoices"_s), textForm(subtitlesFps))) {
        return subtitlesFps;
    }
    return py::None();
}

// Creates the timers without starting them; the layout hooks do that later. Delays and the
// subtitle clock's two parts, _baseTime and _accTime, are in milliseconds.
void addTimers(const Obj& self) {
    addTimer(self, "hideTimer", "hideStatus"_s);
    self.set("hideTimerDelay"_s, 10000_n);
    addTimer(self, "eventTimer", "updateEventStatus"_s);
    addTimer(self, "subtitlesTimer", "updateSubtitlesTime"_s);
    // Serves both as the timer's interval and as the amount each tick adds to _accTime, so the
    // clock keeps pace with real time.
    self.set("subtitlesTimerStep"_s, 500_n);
    self.set("_baseTime"_s, 0);
    self.set("_accTime"_s, 0);
    self.set("statusLocked"_s, false);
}

void addLabels(const Obj& self) {
    for (const LabelText& label : kLabels) {
        // An empty text gives a blank label and leaves lead and tail unused.
        Obj widget = label.text.empty() ? py::global("Label"_s)()
                                        : py::global("Label"_s)(label.lead + tr(label.text) + label.tail);
        self.setitem(label.key, widget);
    }
}

void addActions(const Obj& self) {
    Obj actions = py::dict();
    // Each action maps to a pair of bound method and translated help text. The method is looked up
    // by name while the screen is built, so each name in the second column must be defined in
    // defineClass.
    for (const auto& action : kActions)
        actions.setitem(action[0], py::tuple({self.attr(action[1]), tr(action[2])}));
    self.setitem("actions"_s, py::global("HelpableActionMap"_s)(self, "TelestripActions"_s, actions, 0));
}

// The host's own subtitle window would cover ours; any failure to reach it is ignored.
void hideHostSubtitles() {
    // The from-list makes __import__ return the module Screens.InfoBar; without it the result
    // would be the package Screens, and the chain below would not reach the class. Such an error
    // would go unseen, because suppress swallows it.
    py::suppress([] {
        Obj module =
            py::global("__import__"_s)("Screens.InfoBar"_s, py::None(), py::None(), py::list({"InfoBar"_s}), 0);
        module.attr("InfoBar"_s).attr("instance"_s).attr("subtitle_window"_s).call("hide"_s);
    });
}

void addHooks(const Obj& self, const Obj& autoSync, const Obj& setSubtitlesFps) {
    Obj engine = self.attr("engine"_s);
    // The order counts: the overlay is hidden first, the engine starts before the timers, and the
    // status comes last because showStatus asks the engine for its current line.
    for (Obj fn : {self.attr("hideStatus"_s), engine.attr("start"_s), self.attr("startEventTimer"_s),
                   self.attr("startSubtitlesTimer"_s), self.attr("showStatusWithTimer"_s)}) {
        appendTo(self.attr("onLayoutFinish"_s), fn);
    }
    // Needs both the caller's request and a rate that providedRate accepted.
    if (setSubtitlesFps.truthy() && self.attr("providedSubtitlesFps"_s).truthy()) {
        appendTo(self.attr("onFirstExecBegin"_s), self.attr("setProvidedSubtitlesFps"_s));
    }
    // Appended after the rate hook, so that the rate is set before the jump to the event's
    // position.
    if (autoSync.truthy()) appendTo(self.attr("onFirstExecBegin"_s), self.attr("eventSync"_s));
    appendTo(self.attr("onClose"_s), engine.attr("close"_s));
    appendTo(self.attr("onClose"_s), self.attr("delTimers"_s));
}

Obj localTime() { return py::global("time"_s).call("strftime"_s, "%H:%M"_s); }

// With the clock switched off no clockTimer is made, which is why delTimers checks for the
// attribute before releasing it.
void startClock(const Obj& self) {
    Obj clock = self["clock"_s];
    if (!dvbSettings().attr("showClock"_s).attr("value"_s).truthy()) {
        clock.call("hide"_s);
        return;
    }
    // The text is set at once, because the timer first fires after 30 seconds. It then repeats, so
    // the minute shown can lag by up to half a minute.
    clock.call("setText"_s, localTime());
    clock.call("show"_s);
    self.set("clockTimer"_s, py::global("eTimer"_s)());
    appendTo(self.attr("clockTimer"_s).attr("callback"_s), self.attr("updateClock"_s));
    self.attr("clockTimer"_s).call("start"_s, 30000, false);
}

// The order of the steps matters. subscribe sets the engine, and providedRate the rate, that
// addHooks reads; addTimers makes the timers whose starters are hooked there; addLabels makes the
// clock label that startClock fills.
void init(Obj self, Obj session, Obj engine, Obj autoSync, Obj setSubtitlesFps, Obj subtitlesFps) {
    py::global("Screen"_s).call("__init__"_s, self, session);
    py::global("HelpableScreen"_s).call("__init__"_s, self);
    subscribe(self, engine);
    self.set("providedSubtitlesFps"_s, providedRate(self, std::move(subtitlesFps)));
    addTimers(self);
    addLabels(self);
    addActions(self);
    hideHostSubtitles();
    addHooks(self, autoSync, setSubtitlesFps);
    startClock(self);
}

void updateClock(Obj self) { self["clock"_s].call("setText"_s, localTime()); }

// Refreshes the event labels twice a second.
void startEventTimer(Obj self) { self.attr("eventTimer"_s).call("start"_s, 500); }

// Also called on resume and for each newly timed line, so starting a timer that already runs is
// normal and begins a fresh interval.
void startSubtitlesTimer(Obj self) { self.attr("subtitlesTimer"_s).call("start"_s, self.attr("subtitlesTimerStep"_s)); }

// Hooked just when the provided rate is truthy, so the engine is not handed None from there. The
// label is refreshed afterwards to show the new rate.
void setProvidedSubtitlesFps(Obj self) {
    self.attr("engine"_s).call("setSubsFps"_s, self.attr("providedSubtitlesFps"_s));
    self.call("updateSubtitlesFps"_s);
}

// The two base classes must be globals by now. Names in kActions, hooks and timers are resolved
// against the methods registered here, so renaming one means changing those texts too.
void defineClass() {
    py::Class("SubsControllerDVB", {py::global("Screen"_s), py::global("HelpableScreen"_s)})
        .attr("fpsChoices", fpsChoices())
        .attr("skin", Obj(overlaySkin()))
        .def("__init__",
             {"self", "session", "engine", py::Param("autoSync", false), py::Param("setSubtitlesFps", false),
              py::Param("subtitlesFps", py::None())},
             init)
        .def("updateClock", updateClock)
        .def("openSubtitleChooser", openSubtitleChooser)
        .def("onSubtitleChoose", {"self", py::Param("index", py::None())}, onSubtitleChoose)
        .def("startEventTimer", startEventTimer)
        .def("startSubtitlesTimer", startSubtitlesTimer)
        .def("setProvidedSubtitlesFps", setProvidedSubtitlesFps)
        .def("onUpdateSubPosition", {"self", "position"}, onUpdateSubPosition)
        .def("onRenderSub", {"self", "sub"}, onRenderSub)
        .def("onHideSub", {"self", "sub"}, onHideSub)
        .def("showStatusWithTimer", showStatusWithTimer)
        .def("showStatus", {"self", py::Param("withTimer", false)}, showStatus)
        .def("hideStatus", hideStatus)
        .def("updateSubtitle", {"self", "sub", "active"}, updateSubtitle)
        .def("updateSubtitlesPosition", {"self", py::Param("position", py::None())}, updateSubtitlesPosition)
        .def("updateSubtitlesTime", {"self", py::Param("sub", py::None())}, updateSubtitlesTime)
        .def("updateSubtitlesFps", updateSubtitlesFps)
        .def("updateEventStatus", updateEventStatus)
        .def("changeFps", changeFps)
        .def("showHideStatus", showHideStatus)
        .def("eventSync", eventSync)
        .def("playPause", playPause)
        .def("pause", pause)
        .def("resume", resume)
        .def("restart", restart)
        .def("nextSkip", nextSkip)
        .def("nextMinuteSkip", nextMinuteSkip)
        .def("nextManual", nextManual)
        .def("previousSkip", previousSkip)
        .def("previousMinuteSkip", previousMinuteSkip)
        .def("previousManual", previousManual)
        .def("delTimers", delTimers)
        .def("showHelp", showHelp)
        .def("exitPlugin", {"self", "*args"}, exitPlugin)
        .def("handle_msg_response", {"self", "result"}, handle_msg_response)
        .build();
}

}  // namespace
}  // namespace controller

void defineSubsControllerDVB() { controller::defineClass(); }
