"""The stand-in session: opens screens as the host does and records what happened."""

from Components.Sources.EventInfo import EventInfo


def _run(hooks):
    for fn in list(hooks):
        fn()


class Session:
    def __init__(self):
        self.screen = {"Event_Now": EventInfo(None, EventInfo.NOW), "Event_Next": EventInfo(None, EventInfo.NEXT)}
        self.dialog_stack = []
        self.opened = []
        self.dialogs = []
        self.deleted = []

    def instantiateDialog(self, cls, *args, **kwargs):
        """Creates a screen with its layout finished, hidden."""
        dialog = cls(self, *args, **kwargs)
        self.dialogs.append(dialog)
        _run(dialog.onLayoutFinish)
        return dialog

    def deleteDialog(self, dialog):
        self.deleted.append(dialog)

    def open(self, cls, *args, **kwargs):
        return self._open(None, cls, args, kwargs)

    def openWithCallback(self, callback, cls, *args, **kwargs):
        return self._open(callback, cls, args, kwargs)

    def _open(self, callback, cls, args, kwargs):
        screen = cls(self, *args, **kwargs)
        screen.callback = callback
        self.opened.append(screen)
        self.dialog_stack.append(screen)
        _run(screen.onLayoutFinish)
        screen.show()
        _run(screen.onFirstExecBegin)
        _run(screen.onExecBegin)
        return screen

    @property
    def current_dialog(self):
        return self.dialog_stack[-1] if self.dialog_stack else None

    def _closed(self, screen, retval):
        if screen in self.dialog_stack:
            self.dialog_stack.remove(screen)
        if screen.callback is not None:
            screen.callback(*retval)
