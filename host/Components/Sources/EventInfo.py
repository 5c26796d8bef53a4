"""Stand-in event sources of the session: the broadcast event now on air or next."""


class Event:
    """An event: its name, begin (epoch seconds, 0: unknown) and duration (seconds, 0: unknown)."""

    def __init__(self, name="", begin=0, duration=0):
        self.name = name
        self.begin = begin
        self.duration = duration

    def getEventName(self):
        return self.name

    def getBeginTime(self):
        return self.begin

    def getDuration(self):
        return self.duration


class EventInfo:
    """The event of the service; a test sets `event` (None: no event)."""

    NOW = 0
    NEXT = 1

    def __init__(self, navcore=None, now_or_next=NOW):
        self.now_or_next = now_or_next
        self.event = None

    def getEvent(self):
        return self.event
