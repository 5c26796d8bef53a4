"""The CPU plug-in (`plugin`) on a box of a build it supports: the session
start writing the three settings, standby capping the maximum frequency and
leaving it restoring them, and two ticks of the setup screen's readout, on
kernel files in a private folder."""

import os

import boxbranding
import support
from Plugins.Plugin import PluginDescriptor
from Screens.Standby import Standby
from session import Session
from vclock import clock

from demos.host import log_lines, seconds, settle
from demos.root_folder import RootFolder

BUILD = "osmio4k"
TEMP = "/proc/stb/fp/temp_sensor_avs"
VOLTAGE = "/sys/devices/system/cpu/cpufreq/policy0/brcm_avs_voltage"
CUR_FREQ = "/sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq"
# the readout's ticks, 2 s after the screen opens and 1 s later, and what the
# kernel reports at each: the SoC warms up, the clock steps down
TICKS = [(2000, {TEMP: "52\n", VOLTAGE: "3a2\n", CUR_FREQ: "1503000\n"}),
         (1000, {TEMP: "55\n", VOLTAGE: "370\n", CUR_FREQ: "1002000\n"})]


def print_written(root, title):
    print("  " + title)
    for path, text in root.written():
        print("    %s <- %s" % (os.path.basename(path), text))


def descriptor(plugin, where):
    return next(d for d in plugin.Plugins() if where in d.where)


def session_start(plugin, root, session):
    """The host's two calls at start: autostart, then session start with the session."""
    start = descriptor(plugin, PluginDescriptor.WHERE_SESSIONSTART)
    start(reason=0)
    start(reason=0, session=session)
    print_written(root, "session start")


def standby(root, session):
    screen = session.open(Standby)
    settle()
    print_written(root, "standby")
    screen.close()
    settle()
    print_written(root, "standby left")


def setup_screen(plugin, root, session):
    """The setup screen opened from the system menu, its readout ticking twice, left with EXIT."""
    menu = descriptor(plugin, PluginDescriptor.WHERE_MENU)
    title, entry, _, _ = menu("system")[0]
    entry(session)
    settle()
    screen = session.current_dialog
    print("  setup screen from the system menu's \"%s\":" % title)
    for label, setting in screen["config"].list:
        print("    %s: %s" % (label, setting.getText()))
    for after_ms, sensors in TICKS:
        for path, text in sensors.items():
            root.put(path, text)
        clock.advance(after_ms)
        read = ", ".join("%s %s" % (os.path.basename(path), text.strip()) for path, text in sensors.items())
        print("    readout at %.1f s, of %s:" % (seconds(), read))
        for name in ("tempc", "voltc", "frqc"):
            print("      " + screen[name].getText())
    screen["setupActions"].press("cancel")
    settle()
    print_written(root, "setup screen left with EXIT (cancel)")


def run(args):
    boxbranding.machine_build = BUILD
    plugin = support.load("plugin")
    root = RootFolder(TICKS[0][1])
    plugin.open = root.open
    log_lines(plugin, args.verbose)
    print("plugin: the CPU plug-in on an %s box, its kernel files in a private folder" % BUILD)
    session = Session()
    session_start(plugin, root, session)
    standby(root, session)
    setup_screen(plugin, root, session)
    return 0
