"""Stand-in settings list and the screen mix-in that edits its rows."""

from Components.GUIComponent import GUIComponent
from Components.config import KEY_LEFT, KEY_RIGHT, ConfigElement


class ConfigListContent:
    """The list widget's content: rows of (label, entry, ...) and the current row."""

    def __init__(self):
        self.list = []
        self.index = 0

    def setList(self, rows):
        for row in rows:
            if not (isinstance(row, (tuple, list)) and len(row) > 1 and isinstance(row[1], ConfigElement)):
                raise TypeError("a settings row holds a label and a settings entry, not %r" % (row,))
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

    def setList(self, rows):
        """Hands the rows to the list widget."""
        self.l.setList(rows)
        self._list = rows

    list = property(lambda self: self._list, setList)

    def getCurrent(self):
        return self.l.getCurrentSelection()

    def getCurrentIndex(self):
        return self.l.index

    def setCurrentIndex(self, index):
        self.l.index = index

    def handleKey(self, key):
        """Hands the key to the current row's entry."""
        current = self.getCurrent()
        if current is not None:
            current[1].handleKey(key)


class ConfigListScreen:
    def __init__(self, list, session=None, on_change=None):
        self["config"] = ConfigList(list, session=session)
        self.__on_change = on_change

    def keyLeft(self):
        self.__edit(KEY_LEFT)

    def keyRight(self):
        self.__edit(KEY_RIGHT)

    def __edit(self, key):
        """`on_change` runs when the key changed the current row's value."""
        current = self["config"].getCurrent()
        before = None if current is None else current[1].value
        self["config"].handleKey(key)
        if current is not None and current[1].value != before and self.__on_change is not None:
            self.__on_change()
