"""Start-up of the stand-in host: what the real GUI host does before it loads plug-ins."""

import builtins

from Components.config import configfile


def translate(text):
    """The host's built-in `_`: this stand-in has one language."""
    return text


def start(settings_path=None):
    """Installs the built-in `_` and reads the settings file."""
    builtins._ = translate
    configfile.load(settings_path)
