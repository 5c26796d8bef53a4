"""The stand-in session: opens and closes screens as the host does and records what happened."""

from Components.Sources.EventInfo import EventInfo
from enigma import eTimer


class Session:
    def __init__(self):
        self.screen = {"Event_Now": EventInfo(None, EventInfo.NOW), "Event_Next": EventInfo(None, EventInfo.NEXT)}
        self.dialog_stack = []
        self.opened = []
        self.dialogs = []
        self.deleted = []
        self.closed = []
        self._closing = []
        self._closeTimer = eTimer()
        self._closeTimer.callback.append(self._finishClosing)

    def instantiateDialog(self, cls, *args, **kwargs):
        """Creates a screen with its skin applied, hidden."""
        dialog = cls(self, *args, **kwargs)
        self.dialogs.append(dialog)
        dialog.applySkin()
        return dialog

    def deleteDialog(self, dialog):
        self.deleted.append(dialog)
        dialog.destroy()

    def open(self, cls, *args, **kwargs):
        return self._open(None, cls, args, kwargs)

    def openWithCallback(self, callback, cls, *args, **kwargs):
        return self._open(callback, cls, args, kwargs)

    def _open(self, callback, cls, args, kwargs):
        screen = cls(self, *args, **kwargs)
        screen.callback = callback
        self.opened.append(screen)
        screen.applySkin()
        if self.current_dialog is not None:
            self.current_dialog.execEnd()
        self.dialog_stack.append(screen)
        screen.show()
        screen.execBegin()
        return screen

    @property
    def current_dialog(self):
        return self.dialog_stack[-1] if self.dialog_stack else None

    def close(self, screen, *retval):
        """Closes `screen` from a 0 ms timer, after the current call; a second
        close before then is ignored."""
        if any(closing is screen for closing, _ in self._closing):
            return
        self._closing.append((screen, retval))
        self._closeTimer.start(0, True)

    def closed_with(self, screen):
        """The values `screen` closed with; None while it is not closed."""
        return next((retval for closed, retval in self.closed if closed is screen), None)

    def _finishClosing(self):
        while self._closing:
            screen, retval = self._closing.pop(0)
            self._destroy(screen, retval)

    def _destroy(self, screen, retval):
        callback = screen.callback
        current = screen is self.current_dialog
        if current:
            screen.execEnd()
        self.dialog_stack = [s for s in self.dialog_stack if s is not screen]
        screen.destroy()
        self.closed.append((screen, retval))
        if current and self.current_dialog is not None:
            self.current_dialog.execBegin()
        if callback is not None:
            callback(*retval)
