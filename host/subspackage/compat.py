"""What the package takes from the host under one name on every image."""

from Screens.Screen import Screen


def eConnectCallback(signal, fn):
    """Connects `fn` to a timer's signal for as long as the result is referenced."""
    return signal.connect(fn)


class MessageBox(Screen):
    """A message; a test answers it with yes() or no()."""

    TYPE_YESNO = 0
    TYPE_INFO = 1
    TYPE_WARNING = 2
    TYPE_ERROR = 3

    def __init__(self, session, text, type=TYPE_YESNO, timeout=-1, close_on_any_key=False, default=True,
                 enable_input=True, msgBoxID=None, picon=None, simple=False):
        Screen.__init__(self, session)
        self.text = text
        self.type = type
        self.timeout = timeout
        self.default = default
        self.simple = simple

    def yes(self):
        self.close(True)

    def no(self):
        self.close(False)
