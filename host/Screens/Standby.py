"""Stand-in standby: the standby screen of the moment, and the counter of entries."""

from Components.config import config
from Screens.Screen import Screen

inStandby = None


class Standby(Screen):
    """Entering standby sets `inStandby`, then counts the entry; closing leaves it."""

    def __init__(self, session):
        global inStandby
        Screen.__init__(self, session)
        inStandby = self
        config.misc.standbyCounter.value += 1

    def close(self, *retval):
        global inStandby
        inStandby = None
        Screen.close(self, *retval)
