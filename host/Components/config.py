"""Stand-in settings tree. Entries get their stored values from a settings
file (`configfile.path`); `configfile.save()` writes every saved value."""

import os

# keys handed to an entry by a settings list
KEY_LEFT = 0
KEY_RIGHT = 1


class ConfigElement:
    def __init__(self, default):
        self.default = default
        self._value = default
        self.saved_value = None
        self.path = None
        self.notifiers = []

    # the stored text form
    def tostring(self, value):
        return str(value)

    def fromstring(self, text):
        return text

    def getValue(self):
        return self._value

    def setValue(self, value):
        old = self._value
        self._value = value
        if old != value:
            self.changed()

    value = property(lambda self: self.getValue(), lambda self, v: self.setValue(v))

    def changed(self):
        for fn in list(self.notifiers):
            fn(self)

    def addNotifier(self, notifier, initial_call=True, immediate_feedback=True):
        self.notifiers.append(notifier)
        if initial_call:
            notifier(self)

    def removeNotifier(self, notifier):
        self.notifiers.remove(notifier)

    def load(self):
        if self.saved_value is None:
            self._value = self.default
        else:
            self._value = self.fromstring(self.saved_value)

    def save(self):
        self.saved_value = None if self._value == self.default else self.tostring(self._value)

    def cancel(self):
        self.load()

    def isChanged(self):
        return self._value != (self.default if self.saved_value is None else self.fromstring(self.saved_value))


class ConfigSelection(ConfigElement):
    def __init__(self, choices, default=None):
        if isinstance(choices, dict):
            choices = list(choices.items())
        self.choices = [c if isinstance(c, tuple) else (c, c) for c in choices]
        keys = [key for key, _ in self.choices]
        ConfigElement.__init__(self, keys[0] if default is None and keys else default)

    def keys(self):
        return [key for key, _ in self.choices]

    def setValue(self, value):
        ConfigElement.setValue(self, value if value in self.keys() else self.default)

    value = property(ConfigElement.getValue, setValue)

    def fromstring(self, text):
        for key in self.keys():
            if str(key) == text:
                return key
        return self.default

    def getText(self):
        return dict(self.choices).get(self._value, "")

    def handleKey(self, key):
        """Left and right step to the previous and next choice, round the ends."""
        keys = self.keys()
        if key in (KEY_LEFT, KEY_RIGHT) and keys:
            index = keys.index(self._value) if self._value in keys else 0
            self.value = keys[(index + (1 if key == KEY_RIGHT else -1)) % len(keys)]


class ConfigBoolean(ConfigElement):
    def __init__(self, default=False):
        ConfigElement.__init__(self, bool(default))

    def tostring(self, value):
        return "true" if value else "false"

    def fromstring(self, text):
        return text.lower() in ("true", "1", "yes", "on", "enable")


class ConfigOnOff(ConfigBoolean):
    pass


class ConfigYesNo(ConfigBoolean):
    pass


class ConfigInteger(ConfigElement):
    def __init__(self, default=0, limits=(0, 9999999999)):
        ConfigElement.__init__(self, default)
        self.limits = limits

    def fromstring(self, text):
        return int(text)


class ConfigFloat(ConfigElement):
    """A number of two integer parts, shown "a.b"; `float` gives its value."""

    def __init__(self, default, limits):
        ConfigElement.__init__(self, list(default))
        self.limits = limits

    def tostring(self, value):
        return ":".join(str(part) for part in value)

    def fromstring(self, text):
        return [int(part) for part in text.split(":")]

    def setValue(self, value):
        """Each part is kept within its (minimum, maximum) pair of `limits`."""
        ConfigElement.setValue(self, [min(max(part, low), high) for part, (low, high) in zip(value, self.limits)])

    def getFloat(self):
        return float("%d.%s" % (self._value[0], self._value[1]))

    float = property(getFloat)


class ConfigText(ConfigElement):
    def __init__(self, default="", fixed_size=True, visible_width=False):
        ConfigElement.__init__(self, default)
        self.fixed_size = fixed_size
        self.visible_width = visible_width


class ConfigNothing(ConfigSelection):
    def __init__(self):
        ConfigSelection.__init__(self, choices=[("", "")])


class ConfigSubsection:
    def __init__(self):
        object.__setattr__(self, "path", None)
        object.__setattr__(self, "content", {})

    def __setattr__(self, name, value):
        if isinstance(value, (ConfigElement, ConfigSubsection)):
            self.content[name] = value
            if self.path is not None:
                _attach(value, self.path + "." + name)
        object.__setattr__(self, name, value)

    def save(self):
        for item in self.content.values():
            item.save()

    def cancel(self):
        for item in self.content.values():
            item.cancel()


def _attach(item, path):
    item.path = path
    if isinstance(item, ConfigSubsection):
        for name, child in item.content.items():
            _attach(child, path + "." + name)
    else:
        item.saved_value = configfile.stored.get(path)
        item.load()


def _elements(section):
    for item in section.content.values():
        if isinstance(item, ConfigSubsection):
            yield from _elements(item)
        else:
            yield item


class ConfigFile:
    def __init__(self):
        self.path = os.environ.get("STB_SETTINGS", os.path.join(os.getcwd(), "settings"))
        self.stored = {}

    def load(self, path=None):
        """Reads stored values from the settings file (missing: none)."""
        self.path = path or self.path
        self.stored = {}
        if os.path.exists(self.path):
            with open(self.path, encoding="utf-8") as f:
                for line in f:
                    key, sep, value = line.rstrip("\n").partition("=")
                    if sep:
                        self.stored[key] = value

    def save(self):
        lines = {}
        for element in _elements(config):
            if element.saved_value is not None:
                lines[element.path] = element.saved_value
        self.stored = lines
        with open(self.path, "w", encoding="utf-8") as f:
            for key in sorted(lines):
                f.write("%s=%s\n" % (key, lines[key]))


configfile = ConfigFile()

config = ConfigSubsection()
object.__setattr__(config, "path", "config")
config.plugins = ConfigSubsection()
config.misc = ConfigSubsection()
config.misc.standbyCounter = ConfigInteger(default=0)


def getConfigListEntry(*args):
    return args
