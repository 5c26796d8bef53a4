// SubsControllerDVB: the labels of the broadcast event on air, and the sync to it.
#include "controller.h"

namespace controller {
namespace {

// Asks the session's Event_Now source afresh on each call. None means that no event is known, and
// both callers test for it before using the result.
Obj eventNow(const Obj& self) { return self.attr("session"_s).attr("screen"_s)["Event_Now"_s].call("getEvent"_s); }

// Wall-clock seconds, the fraction dropped.
Obj wholeSeconds() { return py::int_(py::global("time"_s).call("time"_s)); }

Obj razmak() { return py::global("razmak"_s); }

void setText(const Obj& self, const Obj& key, const Obj& text) { self[key].call("setText"_s, text); }

void updateName(const Obj& self, const Obj& event) {
    Obj name = event.call("getEventName"_s);
    if (!name.truthy()) {
        setText(self, "eventName"_s, tr("unknown"_s) + razmak());
        return;
    }
    Obj text = name + razmak();
    // The event timer brings this here twice a second, so the label is written just when the name
    // has changed.
    if (self["eventName"_s].call("getText"_s) != text) setText(self, "eventName"_s, text);
}

void updateTime(const Obj& self, const Obj& begin) {
    if (!begin.truthy()) {
        setText(self, "eventTime"_s, tr("Event Time"_s) + ": 0:00:00"_s + razmak());
        return;
    }
    // An event that began 754 seconds ago shows 0:12:34.
    Obj elapsed = wholeSeconds() - begin;
    setText(self, "eventTime"_s, joined({tr("Time"_s), ": "_s, clockText(elapsed), razmak()}));
}

// Once the event has run past its length the duration reads 0.
void updateDuration(const Obj& self, const Obj& event, const Obj& begin) {
    Obj duration = event.call("getDuration"_s);
    if (!duration.truthy()) {
        setText(self, "eventDuration"_s, tr("Event Duration"_s) + ": 0:00:00"_s + razmak());
        return;
    }
    Obj shown = duration;
    // With a duration of 1800 the label reads 0:30:00 up to and including second 1800, and 0:00:00
    // from 1801. Without a begin time the full length stays.
    if (begin.truthy() && wholeSeconds() - begin > duration) shown = 0;
    setText(self, "eventDuration"_s, joined({tr("Duration"_s), ": "_s, clockText(shown), razmak()}));
}

}  // namespace

void updateEventStatus(Obj self) {
    Obj event = eventNow(self);
    if (event.is_none()) {
        // Clears the three labels together, so that nothing of an earlier event stays on screen.
        for (Obj key : py::iterate(py::tuple({"eventName"_s, "eventTime"_s, "eventDuration"_s})))
            setText(self, key, ""_s);
        return;
    }
    updateName(self, event);
    Obj begin = event.call("getBeginTime"_s);
    updateTime(self, begin);
    updateDuration(self, event, begin);
}

// Moves the subtitles to the time elapsed since the event began.
void eventSync(Obj self) {
    Obj event = eventNow(self);
    if (event.is_none()) {
        Obj box = py::global("MessageBox"_s);
        Obj text = tr("cannot sync to event, event is not available"_s);
        self.attr("session"_s)
            .call("open"_s, box, text, box.attr("TYPE_INFO"_s), py::kw("simple"_s, true), py::kw("timeout"_s, 3));
        return;
    }
    // Begin time and clock are both in whole seconds, while the engine is given milliseconds: 90
    // seconds into the event becomes 90000.
    Obj now = wholeSeconds();
    Obj begin = event.call("getBeginTime"_s);
    self.attr("engine"_s).call("seekTo"_s, (now - begin) * 1000_n);
}

}  // namespace controller
