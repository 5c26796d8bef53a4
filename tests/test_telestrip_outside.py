import unittest

from Components.config import config

import support


class OutsideThePackage(unittest.TestCase):
    def test_fails_at_the_first_package_import(self):
        support.PACKAGES["telestrip"] = None
        with self.assertRaises(ImportError) as caught:
            support.load("telestrip")
        self.assertIn("relative import", str(caught.exception))
        self.assertFalse(hasattr(config.plugins, "lyrata"))


if __name__ == "__main__":
    unittest.main()
