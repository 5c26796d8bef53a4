"""Stand-in action maps: the test presses an action by name."""


class ActionMap:
    def __init__(self, contexts, actions=None, prio=0):
        self.contexts = contexts if isinstance(contexts, list) else [contexts]
        self.actions = dict(actions or {})
        self.prio = prio
        self.enabled = True

    def action(self, context, name):
        if not self.enabled or context not in self.contexts or name not in self.actions:
            return False
        self.actions[name]()
        return True

    def press(self, name):
        """Runs the action bound to `name` (in any of the map's contexts)."""
        return self.action(self.contexts[0], name)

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
