"""The stand-in host is as strict as the real one where the modules rely on it:
timers, closing, widget instances, geometry, colours, settings lists and
action maps."""

import unittest
import weakref

import skin
from Components.ActionMap import ActionMap
from Components.ConfigList import ConfigList, ConfigListScreen
from Components.Label import Label
from Components.config import ConfigSelection, getConfigListEntry
from Screens.Screen import Screen
from enigma import ePoint, eSize, eTimer
from session import Session
from vclock import clock


class Ticking(Screen):
    """A screen with a repeating timer and an action map; records what happens to it."""

    def __init__(self, session, log):
        Screen.__init__(self, session)
        self.log = log
        self["label"] = Label("x")
        self["actions"] = ActionMap(["OkCancelActions"], {"ok": self.ok, "cancel": self.cancel})
        self.timer = eTimer()
        self.timer.callback.append(self.tick)
        self.timer.start(100)
        self.onClose.append(lambda: log.append("closing"))

    def tick(self):
        self.log.append("tick")

    def ok(self):
        return 7

    def cancel(self):
        self.close("done")
        self.log.append(("returned", self.session.closed_with(self)))


def opened(log):
    session = Session()
    return session, session.openWithCallback(lambda *values: log.append(values), Ticking, log)


class Timers(unittest.TestCase):
    def setUp(self):
        clock.reset()

    def test_a_timer_nothing_refers_to_is_gone(self):
        fired = []
        timer = eTimer()
        timer.callback.append(lambda: fired.append(1))
        timer.start(10)
        del timer
        clock.advance(100)
        self.assertEqual((fired, clock.next_due()), ([], None))

    def test_the_timer_of_a_closed_screen_dies_with_it(self):
        log = []
        _, screen = opened(log)
        timer = weakref.ref(screen.timer)
        clock.advance(100)
        screen.close()
        clock.advance(1000)
        self.assertEqual(log, ["tick", "closing", ()])
        self.assertIsNone(timer())


class Closing(unittest.TestCase):
    def setUp(self):
        clock.reset()

    def test_close_hooks_and_callback_run_after_the_call(self):
        log = []
        session, screen = opened(log)
        self.assertTrue(screen["actions"].press("cancel"))
        self.assertEqual(log, [("returned", None)])
        self.assertIs(session.current_dialog, screen)
        clock.advance(0)
        self.assertEqual(log, [("returned", None), "closing", ("done",)])
        self.assertEqual((session.closed_with(screen), session.dialog_stack), (("done",), []))

    def test_a_closed_screen_has_no_attributes_left(self):
        log = []
        session, screen = opened(log)
        label = screen["label"]
        screen.close()
        clock.advance(0)
        self.assertEqual((vars(screen), dict(screen), label.instance), ({}, {}, None))
        with self.assertRaises(AttributeError):
            screen.tick()
        with self.assertRaises(AttributeError):
            screen.close()

    def test_a_second_close_before_the_first_is_done_is_ignored(self):
        log = []
        session, screen = opened(log)
        screen.close(1)
        screen.close(2)
        clock.advance(0)
        self.assertEqual(log, ["closing", (1,)])

    def test_a_deleted_dialog_is_closed_at_once(self):
        log = []
        session = Session()
        dialog = session.instantiateDialog(Ticking, log)
        session.deleteDialog(dialog)
        self.assertEqual((log, vars(dialog)), (["closing"], {}))


class Widgets(unittest.TestCase):
    def test_no_instance_before_the_skin_is_applied(self):
        class Early(Screen):
            def __init__(self, session):
                Screen.__init__(self, session)
                self["label"] = Label()
                self["label"].instance.move(ePoint(1, 2))

        with self.assertRaises(AttributeError):
            Session().open(Early)
        log = []
        _, screen = opened(log)
        screen["label"].instance.move(ePoint(1, 2))
        self.assertEqual(screen["label"].instance.position, ePoint(1, 2))

    def test_geometry_takes_integers_only(self):
        for make in (ePoint, eSize):
            for args in [(1.0, 2), (1, 2.5), ("1", 2), (None, 0)]:
                with self.subTest(make=make.__name__, args=args):
                    with self.assertRaises(TypeError):
                        make(*args)
            self.assertEqual(make(3, 4), make(3, 4))

    def test_colours_by_unknown_name_raise(self):
        self.assertEqual((skin.parseColor("#ff0000"), skin.parseColor("#80ff0000")), (0xFF0000, 0x80FF0000))
        for name in ["white", "ff0000", ""]:
            with self.subTest(name=name):
                with self.assertRaises(skin.SkinError):
                    skin.parseColor(name)
        skin.colorNames["white"] = 0xFFFFFF
        try:
            self.assertEqual(skin.parseColor("white"), 0xFFFFFF)
        finally:
            del skin.colorNames["white"]


class SettingsList(unittest.TestCase):
    def test_rows_reach_the_list_widget_and_hold_entries(self):
        rows = [getConfigListEntry("A", ConfigSelection(["a", "b"]))]
        widget = ConfigList([])
        widget.list = rows
        self.assertIs(widget.l.list, rows)
        for row in [("A", "a"), ("A",), "Ab", ("A", None)]:
            with self.subTest(row=row):
                with self.assertRaises(TypeError):
                    widget.list = [row]
                with self.assertRaises(TypeError):
                    ConfigList([row])

    def test_the_change_callback_runs_only_on_a_change(self):
        class Editing(ConfigListScreen, Screen):
            def __init__(self, session, rows, changes):
                Screen.__init__(self, session)
                ConfigListScreen.__init__(self, rows, session=session, on_change=lambda: changes.append(1))

        for choices, keys, calls in [(["a"], ["keyLeft", "keyRight"], 0), (["a", "b"], ["keyRight"], 1),
                                     (["a", "b"], ["keyLeft", "keyRight"], 2), ([], ["keyRight"], 0)]:
            with self.subTest(choices=choices, keys=keys):
                changes = []
                rows = [getConfigListEntry("A", ConfigSelection(choices))] if choices else []
                screen = Session().open(Editing, rows, changes)
                for key in keys:
                    getattr(screen, key)()
                self.assertEqual(len(changes), calls)


class ActionMaps(unittest.TestCase):
    def setUp(self):
        clock.reset()

    def test_contexts_are_a_list_of_names(self):
        actions = ActionMap("OkCancelActions", {"ok": lambda: None})
        actions.execBegin()
        self.assertEqual(actions.contexts[:2], ["O", "k"])
        self.assertFalse(actions.press("ok"))
        self.assertFalse(actions.action("OkCancelActions", "ok"))

    def test_actions_fire_only_while_their_screen_executes(self):
        log = []
        session, screen = opened(log)
        actions = screen["actions"]
        self.assertEqual(actions.press("ok"), 7)
        top = session.open(Ticking, log)
        self.assertFalse(actions.press("ok"))
        top.close()
        self.assertFalse(actions.press("ok"))
        clock.advance(0)
        self.assertEqual(actions.press("ok"), 7)
        self.assertFalse(ActionMap(["OkCancelActions"], {"ok": screen.ok}).press("ok"), "never executed")

    def test_the_handler_result_is_given_back(self):
        for result, given in [(None, True), (7, 7), (0, 0), (False, False), ("x", "x")]:
            with self.subTest(result=result):
                actions = ActionMap(["SetupActions"], {"save": lambda: result})
                actions.execBegin()
                self.assertEqual(actions.press("save"), given)
                self.assertIs(actions.press("unbound"), False)


if __name__ == "__main__":
    unittest.main()
