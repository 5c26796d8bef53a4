import builtins
import datetime
import io
import os
import random
import tempfile
import unittest
from unittest import mock

import soak
import support

INFO = "/var/lib/opkg/info/"


class OpkgRoot:
    """Serves "/var/lib/opkg/info/..." from a private folder and records what was opened."""

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory(prefix="opkg-")
        self.opened = []
        self.files = []

    def write(self, package, data):
        mode = "wb" if isinstance(data, bytes) else "w"
        with io.open(os.path.join(self.folder.name, package + ".control"), mode) as f:
            f.write(data)

    def open(self, path, *args, **kwargs):
        self.opened.append(path)
        if not path.startswith(INFO):
            raise AssertionError("unexpected path " + path)
        f = io.open(os.path.join(self.folder.name, path[len(INFO):]), *args, **kwargs)
        self.files.append(f)
        return f


root = OpkgRoot()
root.write("enigma2-plugin-extensions-orvaneimages", "Package: x\nVersion: 4.2+r1\n")
with mock.patch.object(builtins, "open", root.open):
    variable = support.load("variable")
variable.open = root.open


class Constants(unittest.TestCase):
    def test_values(self):
        self.assertEqual(variable.PLUGIN_NAME, "Orvane Images")
        self.assertEqual(variable.FOLDER_NAME, "OrvaneImages")
        self.assertEqual(variable.PLUGIN_DESCRIPTION, "Download Orvane Images")
        self.assertEqual(variable.AUTHOR, "ZEMTA")
        self.assertEqual(variable.GODINA, str(datetime.date.today().year))
        self.assertEqual(variable.PLUGIN_PATH, "/usr/lib/enigma2/python/Plugins/Extensions/OrvaneImages/")
        self.assertEqual(variable.FONT_FOLDER, "/usr/lib/enigma2/python/Plugins/Extensions/OrvaneImages/fonts/")
        self.assertIs(variable.datetime, datetime)

    def test_assigned_in_order(self):
        names = [n for n in vars(variable) if n.isupper() or n in ("unos", "povuci")]
        self.assertEqual(names, ["PLUGIN_NAME", "FOLDER_NAME", "PLUGIN_DESCRIPTION", "AUTHOR", "GODINA", "PLUGIN_PATH",
                                 "FONT_FOLDER", "PLUGIN_VERSION", "unos", "povuci"])

    def test_version_is_read_once_at_import(self):
        self.assertEqual(variable.PLUGIN_VERSION, "4.2")
        self.assertIn(INFO + "enigma2-plugin-extensions-orvaneimages.control", root.opened)
        root.write("enigma2-plugin-extensions-orvaneimages", "Version: 5.0\n")
        self.assertEqual(variable.PLUGIN_VERSION, "4.2")

    def test_scrambled_text(self):
        self.assertEqual(len(variable.unos), 137)
        self.assertIsInstance(variable.povuci, str)
        self.assertTrue(variable.povuci)


class VersionLookup(unittest.TestCase):
    CASES = [
        ("Version: 1.2.3+git0-r0\n", "1.2.3"),
        ("Version: 3.1-r2\n", "3.1-r2"),
        ("Version:1.2\n", ".2"),
        ("Version:\n", ""),
        ("Version:", ""),
        ("Version: \t 7.0 \t\n", "7.0"),
        ("version: 1.0\n", "Not Installed"),
        (" Version: 1.0\n", "Not Installed"),
        ("Package: p\nVersion: 1.0\nVersion: 2.0\n", "1.0"),
        ("Package: p\nArchitecture: all\n", "Not Installed"),
        ("", "Not Installed"),
        ("Version: +git\n", ""),
        ("Version: 1+2+3\r\n", "1"),
    ]

    def test_control_lines(self):
        for text, expected in self.CASES:
            with self.subTest(text=text):
                root.write("pkg", text)
                self.assertEqual(variable.getVersionFromOpkg("pkg"), expected)

    def test_path_and_text_form_of_name(self):
        root.write("42", "Version: 0.1\n")
        root.opened.clear()
        self.assertEqual(variable.getVersionFromOpkg(42), "0.1")
        self.assertEqual(root.opened, [INFO + "42.control"])
        self.assertEqual(variable.getVersionFromOpkg(fileName="42"), "0.1")

    def test_missing_file(self):
        self.assertEqual(variable.getVersionFromOpkg("no-such-package"), "Not Installed")

    def test_failures_are_swallowed_and_the_file_closed(self):
        root.write("bad", b"Version: 1.0\n\xff\xfe\n")
        root.files.clear()
        self.assertEqual(variable.getVersionFromOpkg("bad"), "Not Installed")
        self.assertTrue(root.files and all(f.closed for f in root.files))
        for error in (PermissionError(13, "Permission denied"), IsADirectoryError(21, "dir"), OSError(5, "EIO")):
            with self.subTest(error=error), mock.patch.object(variable, "open", side_effect=error):
                self.assertEqual(variable.getVersionFromOpkg("pkg"), "Not Installed")
        with mock.patch.object(variable, "open", side_effect=KeyboardInterrupt):
            self.assertRaises(KeyboardInterrupt, variable.getVersionFromOpkg, "pkg")

    def test_a_failing_close_is_handled_as_in_a_finally_clause(self):
        class File:
            def __init__(self, read, close):
                self.read, self.close_error, self.closes = read, close, 0

            def readlines(self):
                if isinstance(self.read, BaseException):
                    raise self.read
                return self.read

            def close(self):
                self.closes += 1
                if self.close_error:
                    raise self.close_error

        read_error, close_error = OSError(5, "EIO"), OSError(9, "EBADF")
        interrupt = KeyboardInterrupt()
        cases = [
            ("read, close fails", ["Version: 1\n"], close_error, "Not Installed", None),
            ("read fails, close fails", read_error, close_error, "Not Installed", None),
            ("interrupted, close fails", interrupt, close_error, "Not Installed", None),
            ("interrupted", interrupt, None, interrupt, None),
            ("read fails, close interrupted", read_error, interrupt, interrupt, read_error),
        ]
        for case, read, close, expected, context in cases:
            for error in (read, close, expected):
                if isinstance(error, BaseException):
                    error.__context__ = None
            with self.subTest(case=case):
                f = File(read, close)
                with mock.patch.object(variable, "open", return_value=f):
                    if isinstance(expected, BaseException):
                        with self.assertRaises(type(expected)) as caught:
                            variable.getVersionFromOpkg("pkg")
                        self.assertIs(caught.exception, expected)
                        self.assertIs(caught.exception.__context__, context)
                    else:
                        self.assertEqual(variable.getVersionFromOpkg("pkg"), expected)
                self.assertEqual(f.closes, 1)

    def test_bad_calls(self):
        with self.assertRaisesRegex(TypeError, r"missing 1 required positional argument: 'fileName'"):
            variable.getVersionFromOpkg()
        with self.assertRaisesRegex(TypeError, r"takes 1 positional argument but 2 were given"):
            variable.getVersionFromOpkg("a", "b")
        with self.assertRaisesRegex(TypeError, r"unexpected keyword argument 'name'"):
            variable.getVersionFromOpkg(name="a")


class ReversedHex(unittest.TestCase):
    def test_decodes(self):
        self.assertEqual(variable.con_txt("362616"), "abc")
        self.assertEqual(variable.con_txt("36 26\t16\n"), "abc")
        self.assertEqual(variable.con_txt("9A3C"), "é")
        self.assertEqual(variable.con_txt(""), "")
        self.assertEqual(variable.con_txt(txt="16"), "a")

    def test_errors_are_the_interpreters(self):
        for bad, error in (("36261", ValueError), ("3626g6", ValueError), ("ff", UnicodeDecodeError),
                           ("08", UnicodeDecodeError), (b"362616", TypeError), (None, TypeError)):
            with self.subTest(text=bad):
                with self.assertRaises(error):
                    variable.con_txt(bad)


class OddInput(unittest.TestCase):
    """Random control files and texts: a version text, "Not Installed", or an ordinary error."""

    def test_random_control_files(self):
        rng = random.Random(1)
        for _ in range(300):
            data = bytes(rng.randrange(256) for _ in range(rng.randrange(64)))
            if rng.random() < 0.5:
                data = b"Version: " + data
            root.write("fuzz", data)
            self.assertIsInstance(variable.getVersionFromOpkg("fuzz"), str)

    def test_random_texts(self):
        rng = random.Random(2)
        alphabet = "0123456789abcdefABCDEF \t\nxz\u00e9"
        for _ in range(2000):
            text = "".join(rng.choice(alphabet) for _ in range(rng.randrange(12)))
            try:
                self.assertIsInstance(variable.con_txt(text), str)
            except ValueError:
                pass
        for value in (1, 2.5, [], object(), b"16"):
            with self.assertRaises(TypeError):
                variable.con_txt(value)


@soak.counting
class Soak(unittest.TestCase):
    def test_lookups_and_decoding_do_not_leak(self):
        root.write("good", "Package: p\nVersion: 1.0+r1\n")
        root.write("bad", b"\xff\xfe")

        def cycle():
            del root.opened[:], root.files[:]
            variable.getVersionFromOpkg("good")
            variable.getVersionFromOpkg("bad")
            variable.getVersionFromOpkg("missing")
            variable.getVersionFromOpkg(12)
            variable.con_txt("362616")
            for bad in ("3", "ff", None):
                try:
                    variable.con_txt(bad)
                except (ValueError, TypeError):
                    pass

        soak.assert_no_leak(self, cycle)


if __name__ == "__main__":
    unittest.main()
