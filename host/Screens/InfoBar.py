"""Stand-in info bar: the host's one instance and its own subtitle window."""

from Screens.Screen import Screen


class InfoBar(Screen):
    instance = None

    def __init__(self, session):
        Screen.__init__(self, session)
        self.subtitle_window = Screen(session)
        InfoBar.instance = self
