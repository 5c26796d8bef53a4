import os
import unittest

import cards
from cards import main
from session import Session

PLUGIN_CARDS = cards.PLUGIN + "/assets/cards/"
MARKER = cards.PLUGIN + "/assets/cursor1.png"
ZAROBI = cards.PLUGIN + "/assets/cursor2.png"
RAM_CARDS = os.path.join(cards.RAM, "cards")


def read(path):
    with open(path) as f:
        return f.read()


def new_screen():
    return main.SolitaireTarn(Session())


class Preparation(unittest.TestCase):
    def test_copies_into_the_ram_folder(self):
        cards.reset_files()
        os.utime(PLUGIN_CARDS + "AC.png", (1000000, 1000000))
        screen = new_screen()
        self.assertEqual(screen.ram_cache, {PLUGIN_CARDS: "/dev/shm/cards/", MARKER: "/dev/shm/cursor1.png",
                                            ZAROBI: "/dev/shm/cursor2.png"})
        self.assertEqual(sorted(os.listdir(RAM_CARDS)), sorted(c + ".png" for c in cards.CODES + ["card_back"]))
        self.assertEqual(read(os.path.join(RAM_CARDS, "QH.png")), "QH")
        self.assertEqual(os.stat(os.path.join(RAM_CARDS, "AC.png")).st_mtime, 1000000)
        self.assertEqual(read(os.path.join(cards.RAM, "cursor2.png")), "cursor2.png")
        self.assertEqual(screen.load_pixmap(PLUGIN_CARDS + "card_back.png"),
                         ("pixmap", "/dev/shm/cards/card_back.png"))
        self.assertEqual(screen.load_pixmap(MARKER), ("pixmap", "/dev/shm/cursor1.png"))

    def test_without_a_ram_file_system(self):
        cards.reset_files(ram_present=False)
        screen = new_screen()
        self.assertEqual(screen.ram_cache, {PLUGIN_CARDS: PLUGIN_CARDS, MARKER: MARKER, ZAROBI: ZAROBI})
        self.assertFalse(os.path.exists(cards.RAM))
        self.assertEqual(screen.load_pixmap(PLUGIN_CARDS + "7S.png"), ("pixmap", PLUGIN_CARDS + "7S.png"))
        screen.cleanup_ram_disk()
        self.assertTrue(os.path.exists(MARKER))

    def test_only_png_files_are_copied(self):
        cards.reset_files()
        for name in ["EXTRA.PNG", "notes.txt", "backup.png.old"]:
            cards.write_file(PLUGIN_CARDS + name)
        new_screen()
        copied = os.listdir(RAM_CARDS)
        self.assertEqual(len(copied), 53)
        for name in ["EXTRA.PNG", "notes.txt", "backup.png.old"]:
            self.assertNotIn(name, copied)

    def test_card_copies_are_renewed_and_cursor_copies_kept(self):
        cards.reset_files()
        cards.write_file(os.path.join(RAM_CARDS, "AC.png"), "old face")
        cards.write_file(os.path.join(cards.RAM, "cursor1.png"), "old cursor")
        screen = new_screen()
        self.assertEqual(read(os.path.join(RAM_CARDS, "AC.png")), "AC")
        self.assertEqual(read(os.path.join(cards.RAM, "cursor1.png")), "old cursor")
        self.assertEqual(screen.ram_cache[MARKER], "/dev/shm/cursor1.png")

    def test_a_missing_cursor_image(self):
        cards.reset_files()
        os.remove(ZAROBI)
        screen = new_screen()
        self.assertNotIn(ZAROBI, screen.ram_cache)
        self.assertIsNone(screen.load_pixmap(ZAROBI))
        self.assertIsNone(screen.load_pixmap(ZAROBI))
        self.assertEqual(cards.loader.loads, [(ZAROBI, True)])
        screen.cleanup_ram_disk()
        self.assertEqual(os.listdir(cards.RAM), [])

    def test_a_missing_card_folder(self):
        cards.reset_files()
        os.rename(PLUGIN_CARDS, cards.PLUGIN + "/elsewhere")
        screen = new_screen()
        self.assertEqual(list(screen.ram_cache), [MARKER, ZAROBI])
        self.assertIsNone(screen.load_pixmap(PLUGIN_CARDS + "AC.png"))
        self.assertEqual(cards.loader.loads, [(PLUGIN_CARDS + "AC.png", True)])

    def test_a_copy_that_fails_half_way(self):
        cards.reset_files()
        cards.shutil_module.failing["copy2"] = 5
        screen = new_screen()
        self.assertEqual(screen.ram_cache, {PLUGIN_CARDS: PLUGIN_CARDS, MARKER: MARKER, ZAROBI: ZAROBI})
        self.assertEqual(len(os.listdir(RAM_CARDS)), 5)
        self.assertEqual(screen.load_pixmap(PLUGIN_CARDS + "AC.png"), ("pixmap", PLUGIN_CARDS + "AC.png"))
        screen.cleanup_ram_disk()
        self.assertEqual(len(os.listdir(RAM_CARDS)), 5)

    def test_a_folder_that_cannot_be_made(self):
        cards.reset_files()
        cards.os_module.failing["makedirs"] = 0
        screen = new_screen()
        self.assertEqual(screen.ram_cache[PLUGIN_CARDS], PLUGIN_CARDS)
        self.assertEqual(screen.ram_cache[MARKER], "/dev/shm/cursor1.png")
        self.assertTrue(os.path.exists(os.path.join(cards.RAM, "cursor1.png")))

    def test_errors_outside_exception_are_not_swallowed(self):
        cards.reset_files()
        screen = new_screen()
        screen.ram_cache = {}

        class Stop(BaseException):
            pass

        def stop(*args):
            raise Stop()
        cards.os_path._attributes["isdir"] = stop
        try:
            with self.assertRaises(Stop):
                screen._prepare_ram_disk()
        finally:
            del cards.os_path._attributes["isdir"]


class Loading(unittest.TestCase):
    def test_each_path_loads_once(self):
        cards.reset_files()
        screen = new_screen()
        first = screen.load_pixmap(PLUGIN_CARDS + "5D.png")
        self.assertIs(screen.load_pixmap(PLUGIN_CARDS + "5D.png"), first)
        screen.load_pixmap(ZAROBI)
        screen.load_pixmap(ZAROBI)
        self.assertEqual(cards.loader.loads, [("/dev/shm/cards/5D.png", True), ("/dev/shm/cursor2.png", True)])
        self.assertEqual(list(screen.pixmap_cache), ["/dev/shm/cards/5D.png", "/dev/shm/cursor2.png"])

    def test_a_path_outside_the_cache_loads_as_given(self):
        cards.reset_files()
        screen = new_screen()
        self.assertIsNone(screen.load_pixmap("/elsewhere/logo.png"))
        self.assertEqual(cards.loader.loads, [("/elsewhere/logo.png", True)])


class Cleanup(unittest.TestCase):
    def test_removes_the_copies_and_keeps_the_mappings(self):
        cards.reset_files()
        screen = new_screen()
        pixmap = screen.load_pixmap(MARKER)
        mapping = dict(screen.ram_cache)
        screen.cleanup_ram_disk()
        self.assertEqual(os.listdir(cards.RAM), [])
        self.assertEqual(screen.ram_cache, mapping)
        self.assertIs(screen.load_pixmap(MARKER), pixmap)
        self.assertTrue(os.path.exists(PLUGIN_CARDS + "AC.png"))
        self.assertTrue(os.path.exists(MARKER))

    def test_a_failed_removal_does_not_stop_the_others(self):
        cards.reset_files()
        screen = new_screen()
        cards.shutil_module.failing["rmtree"] = 0
        screen.cleanup_ram_disk()
        self.assertEqual(os.listdir(cards.RAM), ["cards"])

    def test_plugin_paths_are_left_alone(self):
        cards.reset_files(ram_present=False)
        screen = new_screen()
        screen.cleanup_ram_disk()
        removals = [call for call in cards.os_module.calls + cards.shutil_module.calls
                    if call[0] in ("remove", "rmtree")]
        self.assertEqual(removals, [])


if __name__ == "__main__":
    unittest.main()
