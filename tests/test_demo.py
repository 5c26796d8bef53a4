"""scripts/demo run as a user runs it: each part's exit code and what it
prints; bad files, bad frame rates, unknown parts, a missing interpreter or
modules and an output that cannot be written refused in one line."""

import os
import signal
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEMO = os.path.join(ROOT, "scripts", "demo.py")
SAMPLE = os.path.join(ROOT, "samples", "sample.srt")
WIDTH = 100
# one line on screen for ten thousand seconds, too long for one row
LONG_LINE = "1\n00:00:05,000 --> 02:46:45,000\n%s\n" % " ".join(["a long line of a film"] * 6)


def results(commands, stdout=subprocess.PIPE, **environment):
    """(exit code, standard output lines, standard error lines) of each
    command, the commands run side by side."""
    env = dict(os.environ, **environment)
    processes = [subprocess.Popen(command, env=env, cwd=ROOT, text=True, stdout=stdout, stderr=subprocess.PIPE)
                 for command in commands]
    ends = []
    for process in processes:
        out, err = process.communicate(timeout=300)
        ends.append((process.returncode, (out or "").splitlines(), err.splitlines()))
    return ends


def demos(runs, **options):
    """results() of the demo run with each list of arguments."""
    return results([[sys.executable, "-B", DEMO] + list(args) for args in runs], **options)


def temporary_folder(test):
    folder = tempfile.TemporaryDirectory()
    test.addCleanup(folder.cleanup)
    return folder.name


class Parts(unittest.TestCase):
    RUNS = {"player": ["--fps", "23.976"], "player -v": ["player", "-v", SAMPLE], "cpu": ["cpu"],
            "constants": ["constants"], "cards": ["cards", "--seed", "11"], "help": ["--help"]}

    @classmethod
    def setUpClass(cls):
        cls.results = dict(zip(cls.RUNS, demos(cls.RUNS.values())))

    def test_player_plays_the_sample_at_its_own_rate(self):
        status, out, err = self.results["player"]
        self.assertEqual((status, err), (0, []))
        self.assertEqual(out, [
            'telestrip: samples/sample.srt over a 23.976 fps service, "Dnevnik" on air for 3 s',
            "  00:00:00.000  show     Dobra večer.",
            "  00:00:00.000  replace  Vijesti počinju",
            "                         za nekoliko trenutaka.",
            "  00:00:02.100  replace  Ostanite s nama.",
            "  00:00:04.000  hide     Ostanite s nama.",
            "  00:00:05.000  show     Kiša će padati cijeli dan,",
            "  00:00:07.500  replace  a sunce se vraća u nedjelju.",
            "  00:00:09.500  hide     a sunce se vraća u nedjelju.",
            "  00:00:11.000  show     Laku noć.",
            "  00:00:13.250  hide     Laku noć.",
            "  6 lines shown over 13.250 s at the frame-rate ratio 1.0000",
            "  player left, subtitle dialog deleted"])

    def test_player_part_named_with_its_log_lines_after_the_heading(self):
        status, out, _ = self.results["player -v"]
        self.assertEqual(status, 0)
        self.assertTrue(out[0].startswith("telestrip: "), out[:2])
        self.assertIn("[SubsEngineDVB] seekTo, position after seek: 1", out)
        self.assertIn("frame-rate ratio 0.9591", out[-2])

    def test_a_long_line_keeps_the_columns_and_the_width(self):
        srt = os.path.join(temporary_folder(self), "long.srt")
        with open(srt, "w") as f:
            f.write(LONG_LINE)
        [(status, out, err)] = demos([["--fps", "23.976", srt]])
        self.assertEqual((status, err), (0, []))
        self.assertEqual(out[1:], [
            "  00:00:00.000  show     a long line of a film a long line of a film a long line of a film a long",
            "                         line of a film a long line of a film a long line of a film",
            "  02:46:40.000  hide     a long line of a film a long line of a film a long line of a film a long",
            "                         line of a film a long line of a film a long line of a film",
            "  1 line shown over 10000.000 s at the frame-rate ratio 1.0000",
            "  player left, subtitle dialog deleted"])

    def test_no_line_wider_than_the_width(self):
        for name, (_, out, _) in self.results.items():
            with self.subTest(name):
                self.assertEqual([line for line in out if len(line) > WIDTH and not line.startswith("[")], [])

    def test_help_names_each_part_with_its_arguments(self):
        status, out, _ = self.results["help"]
        self.assertEqual(status, 0)
        text = "\n".join(out)
        for shown in ["  player\n    file.srt ", "\n    --fps RATE ", "\n    -v, --verbose ", "  cards\n    --seed N ",
                      "  cpu\n    -v, --verbose ", "\n  constants        no options"]:
            self.assertIn(shown, text)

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
        folder = temporary_folder(self)
        files = {"empty.srt": b"", "binary.srt": bytes(range(256)) * 8,
                 "broken.srt": b"1\n00:00:05,000 --> 00:00:01,000\nBackwards.\n",
                 "garbled.srt": b"1\n00:00:0x,000 --> 00:00:01,000\nNo times.\n"}
        for name, data in files.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
        os.mkdir(os.path.join(folder, "folder.srt"))
        os.mkfifo(os.path.join(folder, "fifo.srt"))
        cases = [(name, "Cannot parse subtitles. Invalid subtitles format") for name in files]
        cases += [(name, "Cannot load subtitles. Invalid path") for name in ("folder.srt", "fifo.srt", "missing.srt")]
        ends = demos([["player", os.path.join(folder, name)] for name, _ in cases])
        for (name, warning), end in zip(cases, ends):
            with self.subTest(name):
                self.assert_refused(end, 1, "the player warns: " + warning)

    def test_bad_frame_rates_before_anything_is_built(self):
        build = os.path.join(temporary_folder(self), "build")
        rates = ["0", "-1", "nan", "inf", "-inf", "fast"]
        *refused, (code, out, _) = demos([["--fps", rate] for rate in rates] + [["--help"]],
                                         STB_MODULE_DIR="", BUILD=build)
        for rate, end in zip(rates, refused):
            with self.subTest(rate):
                self.assert_refused(end, 2, "scripts/demo [player]: argument --fps: the frame rate must be a "
                                            "finite number above 0, not '%s'" % rate)
        self.assertEqual(code, 0)
        self.assertTrue(out[0].startswith("usage: scripts/demo [player]"))
        self.assertFalse(os.path.exists(build))

    def test_unknown_parts_and_stray_arguments(self):
        cases = [(["chess"], "invalid choice: 'chess'"), (["cards", "extra"], "unrecognized arguments: extra"),
                 (["cards", "--seed", "x"], "invalid int value: 'x'")]
        for (args, message), end in zip(cases, demos([args for args, _ in cases])):
            with self.subTest(args):
                self.assert_refused(end, 2, message)

    def test_no_modules_where_the_variable_points(self):
        empty = temporary_folder(self)
        cases = [("/nonexistent", "STB_MODULE_DIR names /nonexistent, which is not a folder"),
                 (empty, "STB_MODULE_DIR names %s, which holds no telestrip/telestrip.cpython-" % empty)]
        for folder, message in cases:
            with self.subTest(folder):
                [end] = demos([[]], STB_MODULE_DIR=folder)
                self.assert_refused(end, 1, "scripts/demo: " + message)

    def test_no_interpreter_where_the_variable_points(self):
        # the shell is not what a sanitizer run looks into
        [end] = results([["bash", os.path.join(ROOT, "scripts", "demo")]], PYTHON="/nonexistent", LD_PRELOAD="")
        self.assert_refused(end, 1, "scripts/demo: PYTHON names /nonexistent, which is not a program")

    def test_an_output_that_cannot_be_written(self):
        with open("/dev/full", "w") as full:
            ends = demos([["player"], ["cards"]], stdout=full)
        for part, end in zip(("player", "cards"), ends):
            with self.subTest(part):
                self.assert_refused(end, 1, "scripts/demo: the output could not be written: No space left on device")


class ClosedPipe(unittest.TestCase):
    def test_ends_quietly(self):
        """As `scripts/demo | head -1` ends when head has read its line: the
        pipe's reading end is closed before the demo writes."""
        for part in ("player", "cards"):
            with self.subTest(part):
                read, write = os.pipe()
                os.close(read)
                try:
                    [end] = demos([[part]], stdout=write)
                finally:
                    os.close(write)
                self.assertEqual(end, (-signal.SIGPIPE, [], []))


if __name__ == "__main__":
    unittest.main()
