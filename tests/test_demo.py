"""scripts/demo run as a user runs it: each part's exit code and what it
prints; bad files, bad frame rates and unknown parts refused in one line."""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEMO = os.path.join(ROOT, "scripts", "demo.py")
SAMPLE = os.path.join(ROOT, "samples", "sample.srt")


def demos(runs, **environment):
    """(exit code, standard output lines, standard error lines) of each run
    of the demo with the arguments given, the runs made side by side."""
    env = dict(os.environ, **environment)
    processes = [subprocess.Popen([sys.executable, "-B", DEMO] + list(args), env=env, cwd=ROOT, text=True,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE) for args in runs]
    results = []
    for process in processes:
        out, err = process.communicate(timeout=300)
        results.append((process.returncode, out.splitlines(), err.splitlines()))
    return results


class Parts(unittest.TestCase):
    RUNS = {"player": ["--fps", "23.976"], "player -v": ["player", "-v", SAMPLE], "cpu": ["cpu"],
            "constants": ["constants"], "cards": ["cards", "--seed", "11"]}

    @classmethod
    def setUpClass(cls):
        cls.results = dict(zip(cls.RUNS, demos(cls.RUNS.values())))

    def test_player_plays_the_sample_at_its_own_rate(self):
        status, out, err = self.results["player"]
        self.assertEqual((status, err), (0, []))
        self.assertEqual(out, [
            'telestrip: samples/sample.srt over a 23.976 fps service, "Dnevnik" on air for 3 s',
            "    0.000 s  show     Dobra večer.",
            "    0.000 s  replace  Dobra večer.  ->  Vijesti počinju | za nekoliko trenutaka.",
            "    2.100 s  replace  Vijesti počinju | za nekoliko trenutaka.  ->  Ostanite s nama.",
            "    4.000 s  hide     Ostanite s nama.",
            "    5.000 s  show     Kiša će padati cijeli dan,",
            "    7.500 s  replace  Kiša će padati cijeli dan,  ->  a sunce se vraća u nedjelju.",
            "    9.500 s  hide     a sunce se vraća u nedjelju.",
            "   11.000 s  show     Laku noć.",
            "   13.250 s  hide     Laku noć.",
            "  6 lines shown over 13.250 s at the frame-rate ratio 1.0000; player left, subtitle dialog deleted"])

    def test_player_part_named_with_its_log_lines(self):
        status, out, _ = self.results["player -v"]
        self.assertEqual(status, 0)
        self.assertIn("[SubsEngineDVB] seekTo, position after seek: 1", out)
        self.assertIn("frame-rate ratio 0.9591", out[-1])

    def test_cpu(self):
        status, out, err = self.results["cpu"]
        self.assertEqual((status, err), (0, []))
        text = "\n".join(out)
        for shown in ["  session start\n    scaling_max_freq <- 1503000\n    scaling_min_freq <- 300000\n"
                      "    scaling_governor <- performance\n  standby\n    scaling_max_freq <- 300000\n  standby left\n"
                      "    scaling_max_freq <- 1503000\n",
                      "    Set MAX CPU frequency: 1.5GHz (default)\n",
                      "      Current Temperature (SoC):  52 C\n      Current CPU Voltage:  930 mV\n"
                      "      Current CPU Frequency:  1503.0 MHz\n",
                      "      Current CPU Frequency:  1002.0 MHz\n"]:
            self.assertIn(shown, text + "\n")
        self.assertFalse([line for line in out if line.startswith("[")], "log lines without -v")

    def test_constants(self):
        status, out, err = self.results["constants"]
        self.assertEqual((status, err), (0, []))
        self.assertIn("  PLUGIN_VERSION      1.4", out)
        self.assertIn('  getVersionFromOpkg("enigma2-plugin-extensions-absent"): Not Installed', out)

    def test_cards(self):
        status, out, err = self.results["cards"]
        self.assertEqual((status, err), (0, []))
        self.assertEqual([line for line in out if not line.startswith("    ")], [
            "main: the card game dealt with seed 11; face-down cards show as ##",
            "  3H dealt from the stock to the waste  [BLUE]",
            "  3H from the waste onto column 4  [OK DOWN RIGHT RIGHT RIGHT OK]",
            "  run 4C 3H dropped on column 2  [OK (long) LEFT LEFT OK]"])


class Refused(unittest.TestCase):
    def assert_refused(self, result, status, message):
        code, out, err = result
        self.assertEqual((code, out), (status, []))
        self.assertEqual(len(err), 1, err)
        self.assertIn(message, err[0])

    def test_unplayable_files(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        files = {"empty.srt": b"", "binary.srt": bytes(range(256)) * 8,
                 "broken.srt": b"1\n00:00:05,000 --> 00:00:01,000\nBackwards.\n",
                 "garbled.srt": b"1\n00:00:0x,000 --> 00:00:01,000\nNo times.\n"}
        for name, data in files.items():
            with open(os.path.join(folder.name, name), "wb") as f:
                f.write(data)
        os.mkdir(os.path.join(folder.name, "folder.srt"))
        cases = [(name, "Cannot parse subtitles. Invalid subtitles format") for name in files]
        cases += [(name, "Cannot load subtitles. Invalid path") for name in ("folder.srt", "missing.srt")]
        results = demos([["player", os.path.join(folder.name, name)] for name, _ in cases])
        for (name, warning), result in zip(cases, results):
            with self.subTest(name):
                self.assert_refused(result, 1, "the player warns: " + warning)

    def test_bad_frame_rates_before_anything_is_built(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        build = os.path.join(folder.name, "build")
        rates = ["0", "-1", "nan", "inf", "fast"]
        *refused, (code, out, _) = demos([["--fps", rate] for rate in rates] + [["--help"]],
                                         STB_MODULE_DIR="", BUILD=build)
        for rate, result in zip(rates, refused):
            with self.subTest(rate):
                self.assert_refused(result, 2, "scripts/demo [player]: argument --fps: the frame rate must be a "
                                               "finite number above 0, not '%s'" % rate)
        self.assertEqual(code, 0)
        self.assertTrue(out[0].startswith("usage: scripts/demo [player]"))
        self.assertFalse(os.path.exists(build))

    def test_unknown_parts_and_stray_arguments(self):
        cases = [(["chess"], "invalid choice: 'chess'"), (["cards", "extra"], "unrecognized arguments: extra"),
                 (["cards", "--seed", "x"], "invalid int value: 'x'")]
        for (args, message), result in zip(cases, demos([args for args, _ in cases])):
            with self.subTest(args):
                self.assert_refused(result, 2, message)


if __name__ == "__main__":
    unittest.main()
