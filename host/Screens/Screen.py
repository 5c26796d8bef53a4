"""Stand-in for the host's screen base class."""

from Components.ActionMap import ActionMap
from Components.GUIComponent import GUIComponent


def _run(hooks):
    for fn in list(hooks):
        fn()


class Screen(dict):
    def __init__(self, session, parent=None):
        dict.__init__(self)
        self.session = session
        self.parent = parent
        self.skinName = self.__class__.__name__
        self.title = ""
        self.shown = False
        self.callback = None
        self.executed = False
        self.onLayoutFinish = []
        self.onFirstExecBegin = []
        self.onExecBegin = []
        self.onShow = []
        self.onHide = []
        self.onClose = []

    def _items(self, cls):
        return [item for item in self.values() if isinstance(item, cls)]

    def setTitle(self, title):
        self.title = title

    def getTitle(self):
        return self.title

    def applySkin(self):
        """Gives the widgets their instances, then runs the layout hooks."""
        for widget in self._items(GUIComponent):
            widget.createInstance()
        _run(self.onLayoutFinish)

    def execBegin(self):
        """The screen becomes the one executing: its action maps fire."""
        for actions in self._items(ActionMap):
            actions.execBegin()
        if not self.executed:
            self.executed = True
            _run(self.onFirstExecBegin)
        _run(self.onExecBegin)

    def execEnd(self):
        for actions in self._items(ActionMap):
            actions.execEnd()

    def show(self):
        self.shown = True
        for fn in self.onShow:
            fn()

    def hide(self):
        self.shown = False
        for fn in self.onHide:
            fn()

    def close(self, *retval):
        """The close hooks and the opener's callback run once the current call has returned."""
        self.session.close(self, *retval)

    def destroy(self):
        """Hides the screen, runs its close hooks, then drops its widgets and attributes."""
        self.hide()
        _run(self.onClose)
        for widget in self._items(GUIComponent):
            widget.destroy()
        self.clear()
        self.__dict__.clear()
