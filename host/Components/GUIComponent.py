"""Widget instances that record what they were asked to do."""


class WidgetInstance:
    def __init__(self):
        self.calls = []
        self.position = None
        self.size = None
        self.pixmap = None
        self.zPosition = None
        self.foregroundColor = None

    def move(self, point):
        self.position = point
        self.calls.append(("move", point))

    def resize(self, size):
        self.size = size
        self.calls.append(("resize", size))

    def setPixmap(self, pixmap):
        self.pixmap = pixmap
        self.calls.append(("setPixmap", pixmap))

    def setZPosition(self, z):
        self.zPosition = z
        self.calls.append(("setZPosition", z))

    def setForegroundColor(self, color):
        self.foregroundColor = color
        self.calls.append(("setForegroundColor", color))


class GUIComponent:
    """A widget; its `instance` exists from the moment its screen's skin is
    applied until the screen is destroyed."""

    def __init__(self):
        self.instance = None
        self.visible = True

    def createInstance(self):
        self.instance = WidgetInstance()

    def destroy(self):
        self.instance = None

    def show(self):
        self.visible = True

    def hide(self):
        self.visible = False
