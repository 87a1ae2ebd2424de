#!/usr/bin/python3
"""Checks the Windows downloads as a user gets them: writes them twice and compares the bytes,
then unpacks every zip and looks at what is in it.

usage: check_dist.py ROOT BUILD_DIR WORK_DIR  (BUILD_DIR holds win32/ and win64/)
Exit code 77 (skipped) when the Windows builds are not there."""

import os
import shutil
import struct
import subprocess
import sys
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dist  # noqa: E402

# Machine and optional-header magic of a PE image per build.
PE_KIND = {"win32": (0x014C, 0x10B), "win64": (0x8664, 0x20B)}
SUBSYSTEM_GUI = 2
# What a build tree holds and a download never may.
BUILD_LEFTOVERS = (".debug", ".cmake", ".ninja", ".a", ".o", ".obj", ".lib", ".pdb", ".manifest")

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def pe_kind(data):
    """(machine, optional-header magic, subsystem, time stamp) of a PE image, or None."""
    if data[:2] != b"MZ" or len(data) < 0x40:
        return None
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        return None
    machine, _sections, stamp = struct.unpack_from("<HHI", data, pe + 4)
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    subsystem = struct.unpack_from("<H", data, optional + 68)[0]
    return machine, magic, subsystem, stamp


SZDD_MAGIC = b"SZDD\x88\xf0\x27\x33"


def szdd_expand(data):
    """The file a disk holds compressed in the LZ form of the expansion library (SZDD): a
    4096-byte window filled with spaces, flag bits low first, 1 a literal byte, 0 a 12-bit
    window position and a length of 3 to 18."""
    size = struct.unpack_from("<I", data, 10)[0]
    window = bytearray(b" " * 4096)
    pos = 4096 - 16
    out = bytearray()
    i = 14
    while i < len(data) and len(out) < size:
        flags = data[i]
        i += 1
        for bit in range(8):
            if i >= len(data) or len(out) >= size:
                break
            if flags & (1 << bit):
                byte = data[i]
                i += 1
                out.append(byte)
                window[pos] = byte
                pos = (pos + 1) & 0xFFF
            else:
                if i + 1 >= len(data):
                    break
                start = data[i] | ((data[i + 1] & 0xF0) << 4)
                length = (data[i + 1] & 0x0F) + 3
                i += 2
                for k in range(length):
                    byte = window[(start + k) & 0xFFF]
                    out.append(byte)
                    window[pos] = byte
                    pos = (pos + 1) & 0xFFF
    return bytes(out[:size])


def check_image(zip_name, arch, name, data):
    if data.startswith(SZDD_MAGIC):
        data = szdd_expand(data)
    kind = pe_kind(data)
    if kind is None:
        fail(f"{zip_name}: {name} is not a PE image")
        return
    machine, magic, subsystem, stamp = kind
    if (machine, magic) != PE_KIND[arch]:
        fail(f"{zip_name}: {name} is machine {machine:#x}, magic {magic:#x}, not a {arch} image")
    if subsystem != SUBSYSTEM_GUI:
        fail(f"{zip_name}: {name} has subsystem {subsystem}, not the GUI subsystem")
    if stamp != 0:
        fail(f"{zip_name}: {name} carries the link time {stamp}: two builds would differ")


def check_readme(zip_name, name, data):
    try:
        data.decode("cp1252")
    except UnicodeDecodeError as error:
        fail(f"{zip_name}: {name} is not Windows-1252: {error}")
    lines = data.split(b"\r\n")
    if lines[-1] != b"":
        fail(f"{zip_name}: {name} does not end with CR LF")
    if any(b"\r" in line or b"\n" in line for line in lines):
        fail(f"{zip_name}: {name} has a line end other than CR LF")
    if b"\t" in data or any(len(line) > 78 for line in lines):
        fail(f"{zip_name}: {name} has tabs or lines wider than 78 characters")


def expected_files(root, builds, zip_name):
    """The files a zip must hold, below its folder: the shipped files or the disk, plus the
    read-me, as the build and the source tree list them."""
    program, _version, rest = zip_name[:-4].split("-", 2)
    disk = rest.startswith("disk-")
    arch = rest.split("-")[-1]
    if disk:
        listed = os.listdir(os.path.join(builds[arch], "disk"))
    else:
        listed = [name for name, _ in dist.shipped_files(root, builds[arch], program)]
    readme, _ = dist.readme_source(root, program, disk=disk)
    return arch, ("provio-disk" if disk else program), set(listed) | {readme}, readme


def check_zip(root, builds, path):
    zip_name = os.path.basename(path)
    arch, folder, expected, readme = expected_files(root, builds, zip_name)
    with zipfile.ZipFile(path) as archive:
        if archive.testzip() is not None:
            fail(f"{zip_name}: damaged entry {archive.testzip()}")
        names = [info.filename for info in archive.infolist() if not info.is_dir()]
        outside = [n for n in names if not n.startswith(folder + "/")]
        if outside:
            fail(f"{zip_name}: entries outside the folder {folder}: {outside}")
        found = {n[len(folder) + 1:] for n in names}
        if found != expected:
            fail(f"{zip_name}: extra {sorted(found - expected)}, missing {sorted(expected - found)}")
        for name in names:
            lower = name.lower()
            if lower.endswith(BUILD_LEFTOVERS) or "cmake" in lower or "_test" in lower:
                fail(f"{zip_name}: {name} comes from the build tree")
            data = archive.read(name)
            if lower.endswith((".exe", ".dll")):
                check_image(zip_name, arch, name, data)
            if name == f"{folder}/{readme}":
                check_readme(zip_name, name, data)
        for info in archive.infolist():
            if info.date_time != archive.infolist()[0].date_time:
                fail(f"{zip_name}: {info.filename} has a time of its own")


def write_downloads(root, build_dir, out, epoch):
    subprocess.run([sys.executable, os.path.join(root, "tools", "dist", "dist.py"),
                    "--root", root, "--win32", os.path.join(build_dir, "win32"),
                    "--win64", os.path.join(build_dir, "win64"), "--out", out,
                    "--epoch", str(epoch)], check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(out, "SHA256SUMS"), encoding="ascii") as f:
        return f.read()


def main():
    root, build_dir, work = sys.argv[1:4]
    builds = {arch: os.path.join(build_dir, arch) for arch in dist.ARCHES}
    for arch, build in builds.items():
        if not os.path.isdir(os.path.join(build, "disk")):
            print(f"skipped: no {arch} build in {build} (./suite test builds it)")
            return 77
    shutil.rmtree(work, ignore_errors=True)
    # One commit, one time: every byte the same.
    first = write_downloads(root, build_dir, os.path.join(work, "first"), 1700000000)
    second = write_downloads(root, build_dir, os.path.join(work, "second"), 1700000000)
    if first != second:
        fail("two runs of the zip writer wrote different bytes:\n" + first + second)
    zips = sorted(n for n in os.listdir(os.path.join(work, "first")) if n.endswith(".zip"))
    listed = sorted(line.split()[1] for line in first.splitlines())
    if listed != zips:
        fail(f"SHA256SUMS lists {listed}, the folder holds {zips}")
    for name in zips:
        check_zip(root, builds, os.path.join(work, "first", name))
    print(f"{len(zips)} downloads checked, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
