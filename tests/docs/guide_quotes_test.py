#!/usr/bin/env python3
"""The guide checker on small guides over one source file: what it accepts and each fault it
must report."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from guide_quotes import check  # noqa: E402

SOURCE = """#include "a.h"

int One() {
    return 1;
}

int Two() {
    return 2;
}
"""

ONE = "int One() {\n    return 1;\n}"
TWO = "int Two() {\n    return 2;\n}"

CASES = [
    # name, guide, the fault expected (a piece of its text), or None
    ("whole file", f"<!-- file: a.cpp -->\n```cpp\n{SOURCE}```\n", None),
    ("whole file, changed", f"<!-- file: a.cpp -->\n```cpp\n{SOURCE.replace('1', '7')}```\n",
     "differs from a.cpp"),
    ("pieces in order", f"<!-- from: a.cpp -->\n```cpp\n#include \"a.h\"\n...\n{TWO}\n```\n",
     None),
    ("pieces out of order",
     f"<!-- from: a.cpp -->\n```cpp\n#include \"a.h\"\n...\n{TWO}\n...\n{ONE}\n```\n",
     "'int One() {' is not in a.cpp"),
    ("a line that is not there",
     "<!-- from: a.cpp -->\n```cpp\n#include \"a.h\"\n...\nint Three() {\n```\n",
     "'int Three() {' is not in a.cpp"),
    ("C++ without includes", f"<!-- from: a.cpp -->\n```cpp\n{ONE}\n```\n", "shows no #include"),
    ("no marker", "```cmake\nadd_library(x)\n```\n", "a cmake block with no"),
    ("a file that is not there", "<!-- from: b.cpp -->\n```cpp\n#include \"a.h\"\n```\n",
     "b.cpp, which does not exist"),
    ("a shell session needs no marker", "```sh\nmake test\n```\n", None),
]


class GuideQuotesTest(unittest.TestCase):
    def test_cases(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "a.cpp").write_text(SOURCE, encoding="utf-8")
            for name, text, expected in CASES:
                with self.subTest(name):
                    guide = root / "guide.md"
                    guide.write_text("# Guide\n\n" + text, encoding="utf-8")
                    faults = check(root, guide)
                    if expected is None:
                        self.assertEqual(faults, [])
                    else:
                        self.assertEqual(len(faults), 1, faults)
                        self.assertIn(expected, faults[0])


if __name__ == "__main__":
    unittest.main()
