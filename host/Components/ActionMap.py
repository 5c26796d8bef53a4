"""Stand-in action maps: the test presses an action by name."""

# The contexts the installed key maps bind keys in.
keymap = {"OkCancelActions", "SetupActions", "ColorActions", "TelestripActions", "SubtitleChooserActions",
          "SolitaireTarn"}


class ActionMap:
    """Fires while its screen executes, in the contexts of the list it was given."""

    def __init__(self, contexts, actions=None, prio=0):
        self.contexts = list(contexts)
        self.actions = dict(actions or {})
        self.prio = prio
        self.enabled = True
        self.executing = False

    def execBegin(self):
        self.executing = True

    def execEnd(self):
        self.executing = False

    def action(self, context, name):
        """The handler's result (True for None); False when the action is not bound."""
        if not (self.executing and self.enabled) or context not in self.contexts or name not in self.actions:
            return False
        result = self.actions[name]()
        return True if result is None else result

    def press(self, name):
        """Presses the key bound to `name` in the first of the map's contexts that the key maps know."""
        context = next((c for c in self.contexts if c in keymap), None)
        return self.action(context, name)

    def setEnabled(self, enabled):
        self.enabled = enabled


class HelpableActionMap(ActionMap):
    """Actions given as a callable or as a (callable, help text) pair."""

    def __init__(self, parent, context, actions=None, prio=0):
        self.parent = parent
        self.helpTexts = {}
        plain = {}
        for name, action in (actions or {}).items():
            if isinstance(action, (tuple, list)):
                plain[name], self.helpTexts[name] = action[0], action[1]
            else:
                plain[name] = action
        ActionMap.__init__(self, [context], plain, prio)
        helpList = getattr(parent, "helpList", None)
        if helpList is not None:
            helpList.append((self, context, list(self.helpTexts.items())))
