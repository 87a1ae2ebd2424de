#!/usr/bin/python3
"""Builds some images of the 32-bit Windows build again in another folder (another absolute
path, another depth) and compares their bytes with the build's own: the downloads of one commit
must not depend on where it was built.

usage: check_reproducible.py ROOT BUILD_DIR WORK_DIR  (BUILD_DIR holds win32/)
Exit code 77 (skipped) when the 32-bit build is not there."""

import os
import shutil
import subprocess
import sys

# A stdcall DLL with a version block and a program with resources, help and a data file: small,
# and between them every kind of build step an image goes through.
TARGETS = {"lexomo_gif": "CONV_GIF.dll", "quirkle": "quirkle.exe"}


def main():
    root, build_dir, work = sys.argv[1:4]
    reference = os.path.join(build_dir, "win32")
    if not all(os.path.isfile(os.path.join(reference, "bin", f)) for f in TARGETS.values()):
        print(f"skipped: no 32-bit build in {reference} (./suite test builds it)")
        return 77
    shutil.rmtree(work, ignore_errors=True)
    elsewhere = os.path.join(work, "another", "tree", "win32")
    subprocess.run(["cmake", "-S", root, "-B", elsewhere, "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                    f"-DCMAKE_TOOLCHAIN_FILE={root}/cmake/toolchain-mingw32.cmake",
                    "-DSUITE_WINDOWS_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", elsewhere, "--target", *TARGETS], check=True,
                   stdout=subprocess.DEVNULL)
    different = []
    for name in TARGETS.values():
        with open(os.path.join(reference, "bin", name), "rb") as f:
            ours = f.read()
        with open(os.path.join(elsewhere, "bin", name), "rb") as f:
            theirs = f.read()
        if ours != theirs:
            first = next((i for i, (a, b) in enumerate(zip(ours, theirs)) if a != b),
                         min(len(ours), len(theirs)))
            different.append(f"{name}: {len(ours)} and {len(theirs)} bytes, first difference "
                             f"at offset {first:#x}")
    for line in different:
        print("FAIL: " + line)
    shutil.rmtree(work, ignore_errors=True)
    print(f"{len(TARGETS)} images built in two folders, {len(different)} differ")
    return 1 if different else 0


if __name__ == "__main__":
    sys.exit(main())
