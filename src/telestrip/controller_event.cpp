// SubsControllerDVB: the labels of the broadcast event on air, and the sync to it.
#include "controller.h"

namespace controller {
namespace {

Obj eventNow(const Obj& self) { return self.attr("session").attr("screen")["Event_Now"].call("getEvent"); }

// Wall-clock seconds, the fraction dropped.
Obj wholeSeconds() { return py::int_(py::global("time").call("time")); }

Obj razmak() { return py::global("razmak"); }

void setText(const Obj& self, const char* key, const Obj& text) { self[key].call("setText", text); }

void updateName(const Obj& self, const Obj& event) {
    Obj name = event.call("getEventName");
    if (!name.truthy()) {
        setText(self, "eventName", tr("unknown") + razmak());
        return;
    }
    Obj text = name + razmak();
    if (self["eventName"].call("getText") != text) setText(self, "eventName", text);
}

void updateTime(const Obj& self, const Obj& begin) {
    if (!begin.truthy()) {
        setText(self, "eventTime", tr("Event Time") + ": 0:00:00" + razmak());
        return;
    }
    Obj elapsed = wholeSeconds() - begin;
    setText(self, "eventTime", joined({tr("Time"), ": ", clockText(elapsed), razmak()}));
}

// Once the event has run past its length the duration reads 0.
void updateDuration(const Obj& self, const Obj& event, const Obj& begin) {
    Obj duration = event.call("getDuration");
    if (!duration.truthy()) {
        setText(self, "eventDuration", tr("Event Duration") + ": 0:00:00" + razmak());
        return;
    }
    Obj shown = duration;
    if (begin.truthy() && wholeSeconds() - begin > duration) shown = 0;
    setText(self, "eventDuration", joined({tr("Duration"), ": ", clockText(shown), razmak()}));
}

}  // namespace

void updateEventStatus(Obj self) {
    Obj event = eventNow(self);
    if (event.is_none()) {
        for (const char* key : {"eventName", "eventTime", "eventDuration"}) setText(self, key, "");
        return;
    }
    updateName(self, event);
    Obj begin = event.call("getBeginTime");
    updateTime(self, begin);
    updateDuration(self, event, begin);
}

// Moves the subtitles to the time elapsed since the event began.
void eventSync(Obj self) {
    Obj event = eventNow(self);
    if (event.is_none()) {
        Obj box = py::global("MessageBox");
        Obj text = tr("cannot sync to event, event is not available");
        self.attr("session").call("open", box, text, box.attr("TYPE_INFO"), py::kw("simple", true),
                                  py::kw("timeout", 3));
        return;
    }
    Obj now = wholeSeconds();
    Obj begin = event.call("getBeginTime");
    self.attr("engine").call("seekTo", (now - begin) * 1000);
}

}  // namespace controller
