"""Lays the built modules into the packages they belong to and loads them
into the stand-in host."""

import importlib
import os
import sys
import tempfile

from vclock import clock

MODULE_DIR = os.environ.get("STB_MODULE_DIR") or os.path.join(
    os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "build", "modules")

# module -> the package it is a submodule of (None: top level); modules not
# named here (the tests' own) load at the top level
PACKAGES = {"variable": None, "plugin": None, "main": "solitaire", "telestrip": "subspackage"}

_settings_dir = None


def start_host():
    """Starts the stand-in host once per process, with a settings file in a private folder."""
    global _settings_dir
    if _settings_dir is None:
        _settings_dir = tempfile.TemporaryDirectory(prefix="stb-settings-")
        import standin
        standin.start(os.path.join(_settings_dir.name, "settings"))
    return _settings_dir.name


def module_path(name):
    return os.path.join(MODULE_DIR, name)


def qualified_name(name):
    package = PACKAGES.get(name)
    return name if package is None else package + "." + name


def load(name):
    """Imports the built module `name` as the host would."""
    start_host()
    package = PACKAGES.get(name)
    if package is None:
        if module_path(name) not in sys.path:
            sys.path.insert(0, module_path(name))
    else:
        pkg = importlib.import_module(package)
        if module_path(name) not in pkg.__path__:
            pkg.__path__.append(module_path(name))
    return importlib.import_module(qualified_name(name))


def press(actions, name):
    """Presses the key of action `name` on an action map, then lets the host
    run what the action deferred (a screen's close); the action's result."""
    result = actions.press(name)
    clock.advance(0)
    return result


def outcome(operation, *args):
    """What a call gives: its result's type and repr, or its error's type, args and text."""
    try:
        result = operation(*args)
    except Exception as error:
        return type(error), error.args, str(error)
    return type(result), repr(result)


def unload(name):
    """Forgets the module, so that the next import initialises it again."""
    sys.modules.pop(qualified_name(name), None)
