"""Stand-in static text source."""


class StaticText:
    def __init__(self, text=""):
        self.text = text

    def setText(self, text):
        self.text = text

    def getText(self):
        return self.text
