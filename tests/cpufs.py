"""The CPU plug-in's test host: kernel files served through the module's `open`
with every access recorded, a translation that marks what it was given, and
the module loaded for a chosen machine build."""

import builtins
import errno
import weakref
from unittest import mock

import support

MAX = "/sys/devices/system/cpu/cpu0/cpufreq/scaling_max_freq"
MIN = "/sys/devices/system/cpu/cpu0/cpufreq/scaling_min_freq"
GOVERNOR = "/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor"
TEMP = "/proc/stb/fp/temp_sensor_avs"
VOLTAGE = "/sys/devices/system/cpu/cpufreq/policy0/brcm_avs_voltage"
CUR_FREQ = "/sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq"

def translate(text):
    return "T(" + text + ")"


class KernelFile:
    """A written value reaches the kernel when the file is closed, as with sysfs."""

    def __init__(self, fs, path, mode):
        self.fs, self.path, self.mode = fs, path, mode
        self.pending = ""
        self.closed = False

    def read(self):
        self.fs.log.append(("read", self.path))
        self.fs.check("read", self.path)
        return self.fs.contents[self.path]

    def write(self, text):
        self.fs.log.append(("write", self.path, text))
        self.fs.check("write", self.path)
        self.pending += text
        return len(text)

    def close(self):
        if self.closed:
            return
        self.closed = True
        self.fs.log.append(("close", self.path))
        self.fs.check("close", self.path)
        if "w" in self.mode:
            self.fs.contents[self.path] = self.pending


class KernelFiles:
    def __init__(self, contents=None):
        self.contents = dict(contents or {})
        self.refuse = set()  # (operation, path)
        self.log = []
        self.opened = []

    def check(self, operation, path):
        if (operation, path) in self.refuse:
            raise OSError(errno.EINVAL, "Invalid argument")

    def open(self, path, mode="r", *args, **kwargs):
        self.log.append(("open", path, mode))
        self.check("open", path)
        if "r" in mode and path not in self.contents:
            raise FileNotFoundError(errno.ENOENT, "No such file or directory", path)
        f = KernelFile(self, path, mode)
        self.opened.append(weakref.ref(f))
        return f

    def left_open(self):
        """Files opened and neither closed nor released."""
        return [f.path for f in (ref() for ref in self.opened) if f is not None and not f.closed]

    def writes(self):
        return [entry[1:] for entry in self.log if entry[0] == "write"]


def written(maxfrq, minfrq, governor):
    """The writes of the normal write sequence."""
    return [(MAX, maxfrq), (MIN, minfrq), (GOVERNOR, governor)]


class Lines(list):
    """Stands in for the module's `print`."""

    def __call__(self, *args):
        self.append(" ".join(str(a) for a in args))


def load_plugin(build, stored=None):
    """Imports the plug-in on a box of machine build `build`, with the settings
    file holding `stored`. Every file the import touches is recorded, never real."""
    import boxbranding
    from Components.config import configfile
    boxbranding.machine_build = build
    support.start_host()
    configfile.stored.update(stored or {})
    builtins._ = translate
    fs = KernelFiles()
    with mock.patch.object(builtins, "open", fs.open):
        plugin = support.load("plugin")
    plugin.open = fs.open
    return plugin, fs
