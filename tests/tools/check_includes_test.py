#!/usr/bin/env python3
"""The include checker against a small tree of its own: a clean tree passes, and each way of
breaking the fence fails with the message that names it."""
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = Path(__file__).resolve().parents[2] / "tools" / "check_includes.py"

TABLE = """\
core -> engine: the engine below everything
vehicle -> engine: scene objects
vehicle -> core: helpers
race -> engine: scene objects
race -> vehicle: the race drives the car
lib sqlite3.h -> engine: the store is the engine's
"""

# Every edge of the table used once, the library where it may be, and a relative include that
# stays inside its folder.
FILES = {
    "engine/core/Object.h": "#pragma once\n",
    "engine/store/Store.cpp": '#include <sqlite3.h>\n#include "engine/core/Object.h"\n',
    "core/Util.h": '#pragma once\n#include "engine/core/Object.h"\n',
    "vehicle/Car.h": '#pragma once\n#include "core/Util.h"\n#include "engine/core/Object.h"\n',
    "vehicle/parts/Wheel.cpp": '#include "../Car.h"\n#include <vector>\n',
    "race/Race.h": '#pragma once\n#include "vehicle/Car.h"\n#include "engine/core/Object.h"\n',
}


class IncludeChecker(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp(prefix="include-check-"))
        (self.root / "tools").mkdir()
        (self.root / "tools" / "include_edges.txt").write_text(TABLE)
        for name, text in FILES.items():
            path = self.root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)

    def tearDown(self):
        shutil.rmtree(self.root)

    def run_checker(self):
        done = subprocess.run([sys.executable, str(CHECKER), str(self.root)], capture_output=True, text=True)
        return done.returncode, done.stdout

    def test_a_clean_tree_passes(self):
        code, out = self.run_checker()
        self.assertEqual(code, 0, out)

    def test_each_break_of_the_fence_fails_naming_it(self):
        # (what, file, line added to it or None for the table, exit code, words of the message)
        cases = [
            ("an upward include", "vehicle/Car.cpp", '#include "race/Race.h"', 1,
             "vehicle -> race is not an allowed edge"),
            ("a project header in angle brackets", "vehicle/parts/Wheel.cpp", "#include <race/Race.h>", 1,
             'a project header in angle brackets; write "race/Race.h"'),
            ("a relative include that climbs out of its folder", "vehicle/parts/Wheel.cpp",
             '#include "../../race/Race.h"', 1, 'climbs out of vehicle into race; write "race/Race.h"'),
            ("a climb into a folder the edges allow", "race/Race.cpp", '#include "../vehicle/Car.h"', 1,
             "climbs out of race into vehicle"),
            ("a guarded library outside its folder", "core/Util.cpp", "#include <sqlite3.h>", 1,
             "core/ may not use this library (only engine)"),
            ("a cycle in the table", None, "engine -> race: the engine would use the race", 2,
             "the allowed edges form a cycle: engine -> race -> engine"),
            ("an edge no include crosses", None, "race -> core: not used yet", 1,
             "race -> core is allowed but no include crosses it"),
            ("a table line without its reason", None, "race -> core", 2, "neither an edge nor a lib line"),
        ]
        for what, name, line, want_code, words in cases:
            with self.subTest(what):
                path = self.root / name if name else self.root / "tools" / "include_edges.txt"
                before = path.read_text() if path.exists() else None
                path.write_text((before or "") + line + "\n")
                try:
                    code, out = self.run_checker()
                    self.assertEqual(code, want_code, out)
                    self.assertIn(words, out)
                finally:
                    if before is None:
                        path.unlink()
                    else:
                        path.write_text(before)

    def test_an_edge_lands_with_the_code_that_uses_it(self):
        table = self.root / "tools" / "include_edges.txt"
        table.write_text(table.read_text() + "race -> core: the race's own helpers\n")
        (self.root / "race" / "Race.cpp").write_text('#include "core/Util.h"\n')
        code, out = self.run_checker()
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
