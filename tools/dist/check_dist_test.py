#!/usr/bin/python3
"""The download checks on small DLLs built here with the cross compilers: a clean one passes,
each seeded fault is reported."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_dist  # noqa: E402
import pe  # noqa: E402

COMPILERS = {"win32": "i686-w64-mingw32-gcc-win32", "win64": "x86_64-w64-mingw32-gcc-posix"}
XP = (5, 1)
GERMAN, ENGLISH = 0x07, 0x09

SOURCE = r"""
#include <windows.h>
DWORD WINAPI pthread_self_stub(void);
__declspec(dllexport) unsigned long long Probe(void) { return CALL; }
"""

VERSION_SCRIPT = r"""
#include <windows.h>
#define VERSION_NUMBERS 1, 0, 0, 0
#define VERSION_TEXT "1.0"
#define VERSION_PRODUCT "Probe"
#define VERSION_DESCRIPTION "Probe library"
#define VERSION_FILE_NAME "PROBE.DLL"
#define VERSION_FILE_TYPE VFT_DLL
#define VERSION_LANGUAGE @LANGUAGE@
#define VERSION_BLOCK_NAME @BLOCK@
#include "common/win32/version_block.rc"
"""

# A DLL as the suite links one: no link time, GUI subsystem, Windows XP in its header.
XP_HEADER = ["-Wl,--no-insert-timestamp", "-Wl,--subsystem,windows",
             "-Wl,--major-os-version,5,--minor-os-version,1",
             "-Wl,--major-subsystem-version,5,--minor-subsystem-version,1"]
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class Fixture:
    """Builds probe DLLs into a temporary folder."""

    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    def tool(self, arch, name):
        return COMPILERS[arch].split("-gcc")[0] + "-" + name

    def dll(self, arch="win32", call="GetTickCount()", link=(), language=0x0407, version=True,
            extra_libs=()):
        self.count += 1
        base = os.path.join(self.folder, f"probe{self.count}")
        with open(base + ".c", "w", encoding="ascii") as f:
            f.write(SOURCE.replace("CALL", call))
        objects = []
        if version:
            with open(base + ".rc", "w", encoding="ascii") as f:
                f.write(VERSION_SCRIPT.replace("@LANGUAGE@", f"{language:#06x}")
                        .replace("@BLOCK@", f'"{language:04X}04E4"'))
            subprocess.run([self.tool(arch, "windres"), "-I", ROOT, base + ".rc", "-O", "coff",
                            "-o", base + ".res.o"], check=True)
            objects.append(base + ".res.o")
        subprocess.run([COMPILERS[arch], "-shared", "-O2", base + ".c", *objects, *link,
                        "-o", base + ".dll", *extra_libs], check=True)
        with open(base + ".dll", "rb") as f:
            return f.read()

    def import_library(self, arch, dll_name, function):
        """An import library for a function of a DLL the downloads must not need."""
        base = os.path.join(self.folder, dll_name.replace(".", "_"))
        with open(base + ".def", "w", encoding="ascii") as f:
            f.write(f"LIBRARY {dll_name}\nEXPORTS\n{function}\n")
        subprocess.run([self.tool(arch, "dlltool"), "-d", base + ".def", "-l", base + ".a"],
                       check=True)
        return base + ".a"


@unittest.skipUnless(all(shutil.which(c) for c in COMPILERS.values()), "no mingw-w64 compilers")
class ImageChecks(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="check_dist_test.")
        cls.fixture = Fixture(cls.folder)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def faults(self, data, arch="win32", floor=XP, language=GERMAN, version="1.0"):
        return check_dist.image_faults(data, arch, floor, language, version)

    def test_a_clean_xp_dll_passes(self):
        self.assertEqual(self.faults(self.fixture.dll(link=XP_HEADER)), [])

    def test_each_seeded_fault_is_reported(self):
        f = self.fixture
        winpthread = f.import_library("win32", "libwinpthread-1.dll", "pthread_self_stub@0")
        cases = [
            # (what is wrong, the DLL, check arguments, words the report must hold)
            ("a Vista function", f.dll(call="GetTickCount64()", link=XP_HEADER), {},
             "KERNEL32.dll!GetTickCount64, which needs Windows Vista"),
            ("a slim lock", f.dll(call="(AcquireSRWLockShared(0), 0)", link=XP_HEADER), {},
             "AcquireSRWLockShared"),
            ("the thread library's DLL", f.dll(call="pthread_self_stub()", link=XP_HEADER,
                                              extra_libs=[winpthread]), {},
             "imports from libwinpthread-1.dll"),
            ("a console DLL", f.dll(link=XP_HEADER + ["-Wl,--subsystem,console:5.1"]), {},
             "subsystem 3, not the GUI subsystem"),
            ("a Vista header on an XP floor",
             f.dll(link=XP_HEADER + ["-Wl,--major-os-version,6,--minor-os-version,0"]), {},
             "OS version 6.0, the floor is 5.1"),
            ("no version block", f.dll(link=XP_HEADER, version=False), {}, "has no version block"),
            ("an English block in a German program", f.dll(link=XP_HEADER, language=0x0409), {},
             "language"),
            ("another version than the download's", f.dll(link=XP_HEADER), {"version": "2.01"},
             "file version '1.0', the download's is '2.01'"),
            ("a 64-bit DLL in a 32-bit download", f.dll(arch="win64", link=XP_HEADER), {},
             "not a win32 image"),
        ]
        for what, data, arguments, expected in cases:
            with self.subTest(what):
                faults = self.faults(data, **arguments)
                self.assertTrue(any(expected in fault for fault in faults), faults)

    def test_a_vista_function_passes_on_a_vista_floor(self):
        data = self.fixture.dll(arch="win64", call="GetTickCount64()",
                                link=["-Wl,--no-insert-timestamp", "-Wl,--subsystem,windows:6.0",
                                      "-Wl,--major-os-version,6,--minor-os-version,0"])
        self.assertEqual(self.faults(data, arch="win64", floor=(6, 0)), [])

    def test_the_version_block_reads_back(self):
        block = pe.Image(self.fixture.dll(link=XP_HEADER)).version
        self.assertEqual(block.file_version, (1, 0, 0, 0))
        self.assertEqual(block.translations, [(0x0407, 1252)])
        self.assertEqual(block.first_strings()["ProductName"], "Probe")


class ReadmeFloor(unittest.TestCase):
    CASES = [
        # (read-me text, build, floor, fault expected)
        ("The 32-bit build (the win32 zip) runs on Windows XP and every later\nWindows.",
         "win32", (5, 1), None),
        ("The 32-bit build (the win32 zip) runs on Windows Vista and later.", "win32", (5, 1),
         "names Windows Vista for the win32 build, its images say Windows XP"),
        ("Die 64-Bit-Fassung („win64“) braucht ein 64-Bit-Windows ab Windows\nVista.", "win64",
         (6, 0), None),
        ("Die 64-Bit-Fassung („win64“) läuft ab Windows XP x64.", "win64", (6, 0),
         "names Windows XP x64"),
        ("The program runs on Windows XP.", "win64", (5, 1), "does not mention the win64 build"),
    ]

    def test_the_floor_named_after_the_build(self):
        for text, arch, floor, expected in self.CASES:
            with self.subTest(text):
                faults = check_dist.readme_floor_faults(text, arch, floor)
                if expected is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertTrue(any(expected in fault for fault in faults), faults)


if __name__ == "__main__":
    unittest.main()
