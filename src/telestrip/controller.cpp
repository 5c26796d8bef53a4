// SubsControllerDVB: the class, its construction, hooks and timers.
#include "controller.h"

#include <utility>

#include "settings.h"
#include "telestrip.h"
#include "timers.h"

namespace controller {

Obj clockText(const Obj& seconds) {
    ClockParts clock = clockParts(seconds);
    return py::str(clock.hours) + ":" + py::format(clock.minutes, "02d") + ":" + py::format(clock.seconds, "02d");
}

Obj joined(std::initializer_list<Obj> parts) {
    Obj text;
    for (const Obj& part : parts) text = text.valid() ? text + part : part;
    return text;
}

namespace {

const char* const kFpsChoices[] = {"23.976", "24.000", "25.000", "29.970", "30.000", "50.000", "59.940"};

// The ten labels in creation order, each with its first text: what comes before
// the translation, the text to translate (none: an empty label), and what follows.
struct LabelText {
    const char* key;
    const char* lead;
    const char* text;
    const char* tail;
};

const LabelText kLabels[] = {
    {"subtitle", "", nullptr, ""},
    {"subtitlesPosition", " ", "Subtitles Position", ":"},
    {"subtitlesTime", " ", "Subtitles Time", ":"},
    {"subtitlesFps", " ", "Subtitles FPS", ":"},
    {"videoFps", "", "Video FPS", ":"},
    {"info", "", "OK = keep/hide this window. RED = get subtitle list and choose line. INFO = more details", ""},
    {"clock", "", nullptr, ""},
    {"eventName", "", "Event Name", ":"},
    {"eventTime", "", "Event Time", ":"},
    {"eventDuration", "", "Event Duration", ":"},
};

// "TelestripActions": action, method, help text.
const char* const kActions[][3] = {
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

Obj fpsChoices() {
    Obj choices = py::list();
    for (const char* choice : kFpsChoices) choices.call("append", choice);
    return choices;
}

void appendTo(const Obj& hooks, const Obj& fn) { hooks.call("append", fn); }

void subscribe(const Obj& self, const Obj& engine) {
    self.set("engine", engine);
    appendTo(engine.attr("onRenderSub"), self.attr("onRenderSub"));
    appendTo(engine.attr("onHideSub"), self.attr("onHideSub"));
    appendTo(engine.attr("onPositionUpdate"), self.attr("onUpdateSubPosition"));
}

// A rate is taken only when its text is one of the standard rates.
Obj providedRate(const Obj& self, Obj subtitlesFps) {
    if (subtitlesFps.truthy()) subtitlesFps = py::global("fps_float")(subtitlesFps);
    if (subtitlesFps.truthy() && self.attr("fpsChoices").call("__contains__", textForm(subtitlesFps)).truthy()) {
        return subtitlesFps;
    }
    return py::None();
}

void addTimers(const Obj& self) {
    addTimer(self, "hideTimer", "hideStatus");
    self.set("hideTimerDelay", 10000);
    addTimer(self, "eventTimer", "updateEventStatus");
    addTimer(self, "subtitlesTimer", "updateSubtitlesTime");
    self.set("subtitlesTimerStep", 500);
    self.set("_baseTime", 0);
    self.set("_accTime", 0);
    self.set("statusLocked", false);
}

void addLabels(const Obj& self) {
    for (const LabelText& label : kLabels) {
        Obj widget = label.text ? py::global("Label")(Obj(label.lead) + tr(label.text) + label.tail)
                                : py::global("Label")();
        self.setitem(label.key, widget);
    }
}

void addActions(const Obj& self) {
    Obj actions = py::dict();
    for (const auto& action : kActions) actions.setitem(action[0], py::tuple({self.attr(action[1]), tr(action[2])}));
    self.setitem("actions", py::global("HelpableActionMap")(self, "TelestripActions", actions, 0));
}

// The host's own subtitle window would cover ours; any failure to reach it is ignored.
void hideHostSubtitles() {
    py::suppress([] {
        Obj module = py::global("__import__")("Screens.InfoBar", py::None(), py::None(), py::list({"InfoBar"}), 0);
        module.attr("InfoBar").attr("instance").attr("subtitle_window").call("hide");
    });
}

void addHooks(const Obj& self, const Obj& autoSync, const Obj& setSubtitlesFps) {
    Obj engine = self.attr("engine");
    for (Obj fn : {self.attr("hideStatus"), engine.attr("start"), self.attr("startEventTimer"),
                   self.attr("startSubtitlesTimer"), self.attr("showStatusWithTimer")}) {
        appendTo(self.attr("onLayoutFinish"), fn);
    }
    if (setSubtitlesFps.truthy() && self.attr("providedSubtitlesFps").truthy()) {
        appendTo(self.attr("onFirstExecBegin"), self.attr("setProvidedSubtitlesFps"));
    }
    if (autoSync.truthy()) appendTo(self.attr("onFirstExecBegin"), self.attr("eventSync"));
    appendTo(self.attr("onClose"), engine.attr("close"));
    appendTo(self.attr("onClose"), self.attr("delTimers"));
}

Obj localTime() { return py::global("time").call("strftime", "%H:%M"); }

void startClock(const Obj& self) {
    Obj clock = self["clock"];
    if (!dvbSettings().attr("showClock").attr("value").truthy()) {
        clock.call("hide");
        return;
    }
    clock.call("setText", localTime());
    clock.call("show");
    self.set("clockTimer", py::global("eTimer")());
    appendTo(self.attr("clockTimer").attr("callback"), self.attr("updateClock"));
    self.attr("clockTimer").call("start", 30000, false);
}

void init(Obj self, Obj session, Obj engine, Obj autoSync, Obj setSubtitlesFps, Obj subtitlesFps) {
    py::global("Screen").call("__init__", self, session);
    py::global("HelpableScreen").call("__init__", self);
    subscribe(self, engine);
    self.set("providedSubtitlesFps", providedRate(self, std::move(subtitlesFps)));
    addTimers(self);
    addLabels(self);
    addActions(self);
    hideHostSubtitles();
    addHooks(self, autoSync, setSubtitlesFps);
    startClock(self);
}

void updateClock(Obj self) { self["clock"].call("setText", localTime()); }

void startEventTimer(Obj self) { self.attr("eventTimer").call("start", 500); }

void startSubtitlesTimer(Obj self) { self.attr("subtitlesTimer").call("start", self.attr("subtitlesTimerStep")); }

void setProvidedSubtitlesFps(Obj self) {
    self.attr("engine").call("setSubsFps", self.attr("providedSubtitlesFps"));
    self.call("updateSubtitlesFps");
}

void defineClass() {
    py::Class("SubsControllerDVB", {py::global("Screen"), py::global("HelpableScreen")})
        .attr("fpsChoices", fpsChoices())
        .attr("skin", overlaySkin())
        .def("__init__",
             {"self", "session", "engine", py::Param("autoSync", false), py::Param("setSubtitlesFps", false),
              py::Param("subtitlesFps", py::None())},
             init)
        .def("updateClock", {"self"}, updateClock)
        .def("openSubtitleChooser", {"self"}, openSubtitleChooser)
        .def("onSubtitleChoose", {"self", py::Param("index", py::None())}, onSubtitleChoose)
        .def("startEventTimer", {"self"}, startEventTimer)
        .def("startSubtitlesTimer", {"self"}, startSubtitlesTimer)
        .def("setProvidedSubtitlesFps", {"self"}, setProvidedSubtitlesFps)
        .def("onUpdateSubPosition", {"self", "position"}, onUpdateSubPosition)
        .def("onRenderSub", {"self", "sub"}, onRenderSub)
        .def("onHideSub", {"self", "sub"}, onHideSub)
        .def("showStatusWithTimer", {"self"}, showStatusWithTimer)
        .def("showStatus", {"self", py::Param("withTimer", false)}, showStatus)
        .def("hideStatus", {"self"}, hideStatus)
        .def("updateSubtitle", {"self", "sub", "active"}, updateSubtitle)
        .def("updateSubtitlesPosition", {"self", py::Param("position", py::None())}, updateSubtitlesPosition)
        .def("updateSubtitlesTime", {"self", py::Param("sub", py::None())}, updateSubtitlesTime)
        .def("updateSubtitlesFps", {"self"}, updateSubtitlesFps)
        .def("updateEventStatus", {"self"}, updateEventStatus)
        .def("changeFps", {"self"}, changeFps)
        .def("showHideStatus", {"self"}, showHideStatus)
        .def("eventSync", {"self"}, eventSync)
        .def("playPause", {"self"}, playPause)
        .def("pause", {"self"}, pause)
        .def("resume", {"self"}, resume)
        .def("restart", {"self"}, restart)
        .def("nextSkip", {"self"}, nextSkip)
        .def("nextMinuteSkip", {"self"}, nextMinuteSkip)
        .def("nextManual", {"self"}, nextManual)
        .def("previousSkip", {"self"}, previousSkip)
        .def("previousMinuteSkip", {"self"}, previousMinuteSkip)
        .def("previousManual", {"self"}, previousManual)
        .def("delTimers", {"self"}, delTimers)
        .def("showHelp", {"self"}, showHelp)
        .def("exitPlugin", {"self", "*args"}, exitPlugin)
        .def("handle_msg_response", {"self", "result"}, handle_msg_response)
        .build();
}

}  // namespace
}  // namespace controller

void define_SubsControllerDVB() { controller::defineClass(); }
