"""Stand-in settings list and the screen mix-in that edits its rows."""

from Components.GUIComponent import GUIComponent
from Components.config import KEY_LEFT, KEY_RIGHT


class ConfigListContent:
    """The list's content: the rows it was given and the current row."""

    def __init__(self):
        self.list = []
        self.index = 0

    def setList(self, rows):
        self.list = rows
        self.index = 0

    def getCurrentSelection(self):
        return self.list[self.index] if 0 <= self.index < len(self.list) else None


class ConfigList(GUIComponent):
    def __init__(self, list, session=None):
        GUIComponent.__init__(self)
        self.session = session
        self.l = ConfigListContent()
        self.list = list
        self.l.setList(list)

    def getCurrent(self):
        return self.l.getCurrentSelection()

    def getCurrentIndex(self):
        return self.l.index

    def setCurrentIndex(self, index):
        self.l.index = index

    def handleKey(self, key):
        """Hands the key to the current row's entry; False when there is no row."""
        current = self.getCurrent()
        if current is None:
            return False
        current[1].handleKey(key)
        return True


class ConfigListScreen:
    def __init__(self, list, session=None, on_change=None):
        self["config"] = ConfigList(list, session=session)
        self.__on_change = on_change

    def keyLeft(self):
        self.__edit(KEY_LEFT)

    def keyRight(self):
        self.__edit(KEY_RIGHT)

    def __edit(self, key):
        if self["config"].handleKey(key) and self.__on_change is not None:
            self.__on_change()
