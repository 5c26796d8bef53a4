"""Stand-in helpable screen: collects the help of its HelpableActionMaps."""


class HelpableScreen:
    def __init__(self):
        self.helpList = []
