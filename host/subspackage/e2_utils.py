"""Helpers of the package over the host: frame rates, the desktop, the settings screen base."""

from enigma import getDesktop
from Components.ConfigList import ConfigList
from Components.config import configfile
from Screens.Screen import Screen

# The frame rate of the video now playing; None: not known. Tests set it.
video_fps = 25.0


class FpsFloat(float):
    """A frame rate; its text form has three decimals ("25.000")."""

    def __str__(self):
        return "%.3f" % self


def fps_float(value):
    return FpsFloat(float(value))


def getFps(session):
    return None if video_fps is None else fps_float(video_fps)


def getDesktopSize():
    size = getDesktop(0).size()
    return size.width(), size.height()


def isFullHD():
    return getDesktopSize()[0] >= 1920


class BaseMenuScreen(Screen):
    """A settings screen: the subclass's buildMenu() fills "config" once the layout is finished."""

    def __init__(self, session, title):
        Screen.__init__(self, session)
        self.setTitle(title)
        self["config"] = ConfigList([])
        self.onLayoutFinish.append(self.buildMenu)

    def keySave(self):
        for row in self["config"].list:
            row[1].save()
        configfile.save()
        self.close(True)

    def keyCancel(self):
        for row in self["config"].list:
            row[1].cancel()
        self.close(False)
