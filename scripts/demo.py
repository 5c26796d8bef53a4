"""Loads the four modules into the stand-in host and shows what they offer."""

import support


def main():
    variable = support.load("variable")
    print("variable:", variable.PLUGIN_NAME, "by", variable.AUTHOR, variable.GODINA)
    print("  installed version:", variable.PLUGIN_VERSION)
    for name in ("telestrip", "main", "plugin"):
        module = support.load(name)
        print("%s: loaded as %s" % (name, module.__name__))


if __name__ == "__main__":
    main()
