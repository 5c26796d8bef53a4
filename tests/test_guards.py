import _interpreters
import builtins
import io
import os
import sys
import unittest
from unittest import mock

import support

REINIT = "Module '%s' has already been imported. Re-initialisation is not supported."
INTERPRETER = "Interpreter change detected - this module can only be loaded into one interpreter per process."


def run_in_new_interpreter(script):
    """Runs `script` in a new sub-interpreter of the legacy kind and returns
    (exception type name, message) of its failure, or None."""
    interp = _interpreters.create("legacy")
    try:
        failure = _interpreters.run_string(interp, script)
    finally:
        _interpreters.destroy(interp)
    return None if failure is None else (failure.type.__name__, failure.msg)


def refuse_package_database(path, *args, **kwargs):
    """`open` that keeps the first imports off the machine's package database."""
    if str(path).startswith("/var/lib/opkg/"):
        raise FileNotFoundError(2, "No such file or directory", path)
    return io.open(path, *args, **kwargs)


with mock.patch.object(builtins, "open", refuse_package_database):
    for module_name in support.PACKAGES:
        support.load(module_name)


class ModuleGuards(unittest.TestCase):
    def test_second_import_is_refused(self):
        for name in support.PACKAGES:
            with self.subTest(module=name):
                first = support.load(name)
                support.unload(name)
                with self.assertRaises(ImportError) as caught:
                    support.load(name)
                self.assertEqual(str(caught.exception), REINIT % name)
                self.assertIs(type(caught.exception), ImportError)
                sys.modules[support.qualified_name(name)] = first

    def test_second_interpreter_is_refused(self):
        here = os.path.dirname(os.path.abspath(__file__))
        paths = [here] + [p for p in os.environ.get("PYTHONPATH", "").split(os.pathsep) if p]
        for name in support.PACKAGES:
            with self.subTest(module=name):
                support.load(name)
                script = "import sys; sys.path[:0] = %r; import support; support.load(%r)" % (paths, name)
                self.assertEqual(run_in_new_interpreter(script), ("ImportError", INTERPRETER))


if __name__ == "__main__":
    unittest.main()
