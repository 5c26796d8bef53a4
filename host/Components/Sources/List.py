"""Stand-in list source: rows and a selected index."""


class List:
    def __init__(self, list=None, enableWrapAround=False, item_height=25, fonts=None):
        self.list = [] if list is None else list
        self.enableWrapAround = enableWrapAround
        self.index = 0

    def setList(self, rows):
        self.list = rows
        self.index = min(self.index, max(0, len(rows) - 1))

    def getSelectedIndex(self):
        return self.index

    def setCurrentIndex(self, index):
        self.index = index

    def getCurrent(self):
        return self.list[self.index] if 0 <= self.index < len(self.list) else None
