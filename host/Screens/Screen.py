"""Stand-in for the host's screen base class."""


class Screen(dict):
    def __init__(self, session, parent=None):
        dict.__init__(self)
        self.session = session
        self.parent = parent
        self.skinName = self.__class__.__name__
        self.title = ""
        self.shown = False
        self.callback = None
        self.closed_with = None
        self.onLayoutFinish = []
        self.onFirstExecBegin = []
        self.onExecBegin = []
        self.onShow = []
        self.onHide = []
        self.onClose = []

    def setTitle(self, title):
        self.title = title

    def getTitle(self):
        return self.title

    def show(self):
        self.shown = True
        for fn in self.onShow:
            fn()

    def hide(self):
        self.shown = False
        for fn in self.onHide:
            fn()

    def close(self, *retval):
        self.closed_with = retval
        for fn in self.onClose:
            fn()
        self.session._closed(self, retval)
