"""Stand-in plug-in descriptors: where a plug-in's function is reached from."""


class PluginDescriptor:
    WHERE_AUTOSTART = "autostart"
    WHERE_SESSIONSTART = "sessionstart"
    WHERE_MENU = "menu"

    def __init__(self, name="", description="", where=None, icon=None, fnc=None, **kwargs):
        self.name = name
        self.description = description
        self.where = list(where) if isinstance(where, (list, tuple)) else [] if where is None else [where]
        self.icon = icon
        self.fnc = fnc
        self.extra = kwargs

    def __call__(self, *args, **kwargs):
        """Runs the plug-in's function, as the host does at each of its places."""
        return self.fnc(*args, **kwargs)
