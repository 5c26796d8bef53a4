"""The scripts in bench/ run as their docstrings say, from the project's
root with nothing on PYTHONPATH, each on a small workload."""

import glob
import os
import subprocess
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# script -> the arguments that keep its run short
WORKLOADS = {"cards_play.py": ["--actions", "20"], "cards_redraw.py": ["--redraws", "5"],
             "layer_calls.py": ["--calls", "100"], "telestrip_engine.py": []}


class Bench(unittest.TestCase):
    def test_every_script_runs_from_the_root(self):
        scripts = sorted(os.path.basename(path) for path in glob.glob(os.path.join(ROOT, "bench", "*.py")))
        self.assertEqual(scripts, sorted(WORKLOADS))
        env = dict(os.environ, PYTHONPATH="")
        runs = {name: subprocess.Popen([sys.executable, "-B", os.path.join("bench", name)] + args, cwd=ROOT, env=env,
                                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
                for name, args in WORKLOADS.items()}
        for name, process in runs.items():
            with self.subTest(name):
                out, err = process.communicate(timeout=300)
                self.assertEqual((process.returncode, err), (0, ""))
                self.assertTrue(out)


if __name__ == "__main__":
    unittest.main()
