"""Stand-in minute input: closes with the minutes a test enters."""

from Screens.Screen import Screen


class MinuteInput(Screen):
    def __init__(self, session, basemins=5):
        Screen.__init__(self, session)
        self.basemins = basemins

    def enter(self, minutes):
        self.close(int(minutes))

    def cancel(self):
        self.close(0)
