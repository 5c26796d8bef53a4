from Components.GUIComponent import GUIComponent


class Pixmap(GUIComponent):
    pass
