"""The image-download plug-in's constants (`variable`), its version read at
import from the package manager's control file, here in a private folder."""

import builtins
from unittest import mock

import support

from demos.root_folder import RootFolder

PACKAGE = "enigma2-plugin-extensions-orvaneimages"
CONTROL = "/var/lib/opkg/info/%s.control" % PACKAGE
VERSION_LINE = "Version: 1.4+git20251201-r0"
NAMES = ["PLUGIN_NAME", "FOLDER_NAME", "PLUGIN_DESCRIPTION", "AUTHOR", "GODINA", "PLUGIN_PATH", "FONT_FOLDER",
         "PLUGIN_VERSION"]
ABSENT = "enigma2-plugin-extensions-absent"


def run(args):
    root = RootFolder({CONTROL: "Package: %s\n%s\nArchitecture: all\n" % (PACKAGE, VERSION_LINE)})
    support.start_host()
    with mock.patch.object(builtins, "open", root.open):
        variable = support.load("variable")
    variable.open = root.open
    print("variable: the image-download plug-in's constants, its version read at import from a control")
    print("  file in a private folder holding \"%s\"" % VERSION_LINE)
    for name in NAMES:
        print("  %-19s %s" % (name, getattr(variable, name)))
    print("  getVersionFromOpkg(\"%s\"): %s" % (ABSENT, variable.getVersionFromOpkg(ABSENT)))
    print("  con_txt(\"362616\"): %s" % variable.con_txt("362616"))
    return 0
