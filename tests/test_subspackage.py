"""The stand-in subtitles package that the player's tests stand on."""

import os
import tempfile
import unittest

import support

support.start_host()

from subspackage import e2_utils  # noqa: E402
from subspackage.parsers.baseparser import ParseError  # noqa: E402
from subspackage.subsprocess import DecodeError, LoadError, ParserNotFoundError  # noqa: E402
from subspackage.subtitles import ALL_LANGUAGES_ENCODINGS, ENCODINGS, PARSERS, SubsLoader  # noqa: E402

SRT = "1\r\n00:00:01,000 --> 00:00:03,500\r\nFirst\r\nrow two\r\n\r\n2\r\n00:01:00,250 --> 00:01:01,000\r\nČao\r\n"


class Loader(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="subs-")
        self.addCleanup(self.folder.cleanup)
        self.loader = SubsLoader(PARSERS, ALL_LANGUAGES_ENCODINGS + ENCODINGS["Central and Eastern Europe"])

    def write(self, name, data):
        path = os.path.join(self.folder.name, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def test_srt_lines(self):
        lines, encoding = self.loader.load(self.write("a.srt", SRT.encode("windows-1250")), fps=25.0)
        self.assertEqual(encoding, "windows-1250")
        self.assertEqual(lines[0], {"index": 1, "start": 90000, "end": 315000, "duration": 2500,
                                    "text": "First\nrow two", "rows": [{"text": "First"}, {"text": "row two"}]})
        self.assertEqual((lines[1]["start"], lines[1]["text"]), (5422500, "Čao"))

    def test_errors(self):
        cases = [(os.path.join(self.folder.name, "missing.srt"), LoadError),
                 (self.write("a.sub", b"{1}{2}x"), ParserNotFoundError),
                 (self.write("b.srt", b"1\n00:00:01,000 --> 00:00:02,000\nx"), None),
                 (self.write("c.srt", b"1\nno times\nx"), ParseError)]
        for path, error in cases:
            with self.subTest(path=os.path.basename(path)):
                if error is None:
                    self.assertEqual(len(self.loader.load(path)[0]), 1)
                else:
                    self.assertRaises(error, self.loader.load, path)
        undecodable = SubsLoader(PARSERS, ["utf-8", "windows-1250"])
        bad = self.write("e.srt", b"1\n00:00:01,000 --> 00:00:02,000\n\x81\xff")
        self.assertRaises(DecodeError, undecodable.load, bad)
        undecodable = SubsLoader(PARSERS, ["ascii"])
        self.assertRaises(DecodeError, undecodable.load, self.write("d.srt", "Čao".encode("utf-8")))


    def test_file_forms(self):
        """(file bytes, the texts of its lines; an exception class: the load raises it)"""
        one = "00:00:01,000 --> 00:00:02,000\nx"
        cases = [("bom", "\ufeff1\n" + one, ["x"]),
                 ("no numbers", one + "\n\n00:00:03,000 --> 00:00:04,000\ny", ["x", "y"]),
                 ("bare returns", "1\r" + one.replace("\n", "\r") + "\r\r2\r" + one.replace("\n", "\r"), ["x", "x"]),
                 ("blank rows around", "\n \n1\n" + one + "\n\n \n\n2\n" + one + "\n\n", ["x", "x"]),
                 ("times only", "1\n00:00:01,000 --> 00:00:02,000", [""]),
                 ("empty", "", []),
                 ("blank", "\ufeff \r\n\r\n", []),
                 ("ends before it starts", "1\n00:00:02,000 --> 00:00:01,000\nx", ParseError),
                 ("61 minutes", "1\n00:61:00,000 --> 00:62:00,000\nx", ParseError),
                 ("number only", "1\n" + one + "\n\n2", ParseError)]
        for name, text, expected in cases:
            with self.subTest(name):
                path = self.write("f.srt", text.encode("utf-8"))
                if isinstance(expected, list):
                    self.assertEqual([line["text"] for line in self.loader.load(path)[0]], expected)
                else:
                    self.assertRaises(expected, self.loader.load, path)


class Rates(unittest.TestCase):
    def test_rates_print_with_three_decimals(self):
        self.assertEqual([str(e2_utils.fps_float(v)) for v in (25, "23.976", 29.97)], ["25.000", "23.976", "29.970"])
        self.assertEqual(e2_utils.fps_float(24.00005), 24.00005)
        e2_utils.video_fps = None
        self.assertIsNone(e2_utils.getFps(None))


if __name__ == "__main__":
    unittest.main()
