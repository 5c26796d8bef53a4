import _interpreters
import os
import sys
import unittest

import support

REINIT = "Module '%s' has already been imported. Re-initialisation is not supported."
INTERPRETER = "Interpreter change detected - this module can only be loaded into one interpreter per process."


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
                interp = _interpreters.create("legacy")
                try:
                    script = "import sys; sys.path[:0] = %r; import support; support.load(%r)" % (paths, name)
                    failure = _interpreters.run_string(interp, script)
                finally:
                    _interpreters.destroy(interp)
                self.assertIsNotNone(failure)
                self.assertEqual(failure.type.__name__, "ImportError")
                self.assertEqual(failure.msg, INTERPRETER)


if __name__ == "__main__":
    unittest.main()
