"""Configuring with any compiler but Clang 19 stops at once, with one line that says so."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parents[2]
NEEDED = "Clang 19 is needed"


def configure(folder, *arguments, compiler=None):
    environment = {name: value for name, value in os.environ.items() if name not in ("CXX", "CXXFLAGS")}
    command = ["cmake", *arguments, "-B", str(folder / "build")]
    if compiler:
        command.append(f"-DCMAKE_CXX_COMPILER={compiler}")
    return subprocess.run(command, cwd=SOURCE_DIR, env=environment, capture_output=True, text=True, check=False)


class Configure(unittest.TestCase):
    def test_other_compilers_are_refused_before_a_flag_of_ours_is_tried(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        # Clang 19 that says it is an older one, since the version is all that the build asks.
        older = folder / "clang++-18"
        older.write_text('#!/bin/sh\nexec clang++-19 -Wno-builtin-macro-redefined -U__clang_major__ '
                         '-D__clang_major__=18 "$@"\n')
        older.chmod(0o755)
        cases = {"an older Clang": (str(older), "--preset", "release")}
        if shutil.which("g++"):
            cases["GCC"] = ("g++", "--preset", "release")
        plain = shutil.which("c++") and subprocess.run(["c++", "--version"], capture_output=True, text=True).stdout
        if plain and "clang" not in plain:
            cases["the plain c++, without a preset"] = ("c++", "-S", str(SOURCE_DIR), "-G", "Ninja")
        for case, (compiler, *arguments) in cases.items():
            with self.subTest(case):
                shutil.rmtree(folder / "build", ignore_errors=True)
                result = configure(folder, *arguments, compiler=compiler)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(NEEDED, result.stderr)
                self.assertNotIn("not able to compile", result.stderr)
                self.assertFalse((folder / "build/build.ninja").exists())


if __name__ == "__main__":
    unittest.main()
