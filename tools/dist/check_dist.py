#!/usr/bin/python3
"""Checks the Windows downloads as a user gets them: writes them twice and compares the bytes,
then unpacks every zip and looks at what is in it.

usage: check_dist.py ROOT BUILD_DIR WORK_DIR  (BUILD_DIR holds win32/ and win64/)
Exit code 77 (skipped) when the Windows builds are not there."""

import os
import re
import shutil
import struct
import subprocess
import sys
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dist  # noqa: E402
import pe  # noqa: E402

# Machine and optional-header magic of a PE image per build.
PE_KIND = {"win32": (0x014C, 0x10B), "win64": (0x8664, 0x20B)}
SUBSYSTEM_GUI = 2
# What a build tree holds and a download never may.
BUILD_LEFTOVERS = (".debug", ".cmake", ".ninja", ".a", ".o", ".obj", ".lib", ".pdb", ".manifest")
TOOLCHAINS = {"win32": "cmake/toolchain-mingw32.cmake", "win64": "cmake/toolchain-mingw64.cmake"}

# The DLLs every Windows has that the programs may import, beside the suite's own libraries.
ALLOWED_DLLS = {"KERNEL32.DLL", "USER32.DLL", "GDI32.DLL", "ADVAPI32.DLL", "SHELL32.DLL",
                "COMDLG32.DLL", "COMCTL32.DLL", "LZ32.DLL", "WINMM.DLL", "MSIMG32.DLL",
                "MSVCRT.DLL", "CTL3D32.DLL", "DIB_DLL.DLL", "CONV_GIF.DLL"}

# Functions of the allowed DLLs that came with a later Windows than some of them run on:
# (DLL, name pattern, the first Windows version that has it).
NEWER_FUNCTIONS = [
    ("KERNEL32.DLL", r"Fls(Alloc|Free|GetValue|SetValue)", (5, 2)),
    ("ADVAPI32.DLL", r"RegGetValue[AW]", (5, 2)),
    ("KERNEL32.DLL", r"GetTickCount64", (6, 0)),
    ("KERNEL32.DLL", r"\w*SRWLock\w*", (6, 0)),
    ("KERNEL32.DLL", r"\w*ConditionVariable\w*", (6, 0)),
    ("KERNEL32.DLL", r"InitOnce\w*", (6, 0)),
    ("KERNEL32.DLL", r"InitializeCriticalSectionEx|Create(Event|Mutex|Semaphore|WaitableTimer)Ex[AW]", (6, 0)),
    ("KERNEL32.DLL", r"LocaleNameToLCID|LCIDToLocaleName|(GetLocaleInfo|CompareString|LCMapString|"
                     r"GetDateFormat|GetTimeFormat|GetNumberFormat|GetCurrencyFormat)Ex", (6, 0)),
    ("KERNEL32.DLL", r"(GetFinalPathNameByHandle|CreateSymbolicLink|QueryFullProcessImageName)[AW]", (6, 0)),
    ("USER32.DLL", r"SetProcessDPIAware|ChangeWindowMessageFilter(Ex)?", (6, 0)),
    ("MSVCRT.DLL", r"\w+_s", (6, 0)),  # the CRT's bounds-checked functions
    (None, r"\w+Ex2[AW]?", (6, 0)),
]
FLOOR_NAMES = {(5, 0): "Windows 2000", (5, 1): "Windows XP", (5, 2): "Windows XP x64",
               (6, 0): "Windows Vista", (6, 1): "Windows 7"}
# Each read-me names the floor of a build as the first Windows after the build's zip name.
FLOOR_MENTION = re.compile(r"Windows (2000|XP x64|XP|Vista|7)\b")
# The language of a read-me is the language its program speaks (the primary language id).
README_LANGUAGE = {"LIESMICH.TXT": 0x07, "README.TXT": 0x09}
VERSION_FIELDS = ("FileVersion", "ProductVersion", "ProductName", "FileDescription")

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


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


def toolchain_floor(root, arch):
    """The oldest Windows (major, minor) a build's toolchain file names for its images."""
    with open(os.path.join(root, TOOLCHAINS[arch]), encoding="utf-8") as f:
        match = re.search(r"set\(SUITE_WINDOWS_FLOOR (\d+)\.(\d+)\)", f.read())
    if not match:
        sys.exit(f"check_dist: {TOOLCHAINS[arch]} names no SUITE_WINDOWS_FLOOR")
    return int(match.group(1)), int(match.group(2))


def import_faults(imports, floor):
    """What an image imports that a Windows of the floor lacks: a DLL outside the allow-list
    (the compiler's run-time DLLs among them) or a function that came later."""
    faults = []
    for dll, functions in sorted(imports.items()):
        if dll.upper() not in ALLOWED_DLLS:
            faults.append(f"imports from {dll}, which is not a DLL every Windows has")
            continue
        for function in functions:
            for from_dll, pattern, since in NEWER_FUNCTIONS:
                if from_dll in (None, dll.upper()) and since > floor and re.fullmatch(pattern, function):
                    faults.append(f"imports {dll}!{function}, which needs "
                                  f"{FLOOR_NAMES.get(since, since)}")
    return faults


def version_faults(block, language, version):
    """A version block lacking a field Properties shows, in another language than the
    program's, or with another file version than the download's (None: any)."""
    if block is None:
        return ["has no version block"]
    faults = []
    strings = block.first_strings()
    missing = [f for f in VERSION_FIELDS if not strings.get(f, "").strip()]
    if missing:
        faults.append(f"version block lacks {', '.join(missing)}")
    languages = {lang & 0x3FF for lang, _codepage in block.translations}
    if languages != {language}:
        faults.append(f"version block in language {sorted(languages)}, not {language:#x}")
    if version is not None and strings.get("FileVersion") != version:
        faults.append(f"file version {strings.get('FileVersion')!r}, the download's is {version!r}")
    return faults


def image_faults(data, arch, floor, language, version=None):
    """Everything wrong with one program or DLL of a download for the build arch whose
    oldest Windows is floor."""
    if data.startswith(SZDD_MAGIC):
        data = szdd_expand(data)
    try:
        image = pe.Image(data)
    except pe.NotAnImage as error:
        return [f"is not a PE image ({error})"]
    faults = []
    if (image.machine, image.magic) != PE_KIND[arch]:
        faults.append(f"is machine {image.machine:#x}, magic {image.magic:#x}, not a {arch} image")
    if image.subsystem != SUBSYSTEM_GUI:
        faults.append(f"has subsystem {image.subsystem}, not the GUI subsystem")
    if image.timestamp != 0:
        faults.append(f"carries the link time {image.timestamp}: two builds would differ")
    for field, value in (("OS", image.os_version), ("subsystem", image.subsystem_version)):
        if tuple(value) != floor:
            faults.append(f"{field} version {value[0]}.{value[1]}, the floor is {floor[0]}.{floor[1]}")
    faults += import_faults(image.imports, floor)
    faults += version_faults(image.version, language, version)
    return faults


def readme_floor_faults(text, arch, floor):
    """The read-me must name the build's floor as the first Windows after the build's name
    (win32, win64)."""
    flat = " ".join(text.split())
    at = flat.find(arch)
    if at < 0:
        return [f"does not mention the {arch} build"]
    mention = FLOOR_MENTION.search(flat, at)
    stated = mention.group(0) if mention else "nothing"
    if stated != FLOOR_NAMES[floor]:
        return [f"names {stated} for the {arch} build, its images say {FLOOR_NAMES[floor]}"]
    return []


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


def is_image(name, data):
    """A program or DLL, also one a distribution disk holds compressed (PROVIO.EX_)."""
    if data.startswith(SZDD_MAGIC):
        return szdd_expand(data[:4096])[:2] == b"MZ"
    return name.lower().endswith((".exe", ".dll"))


def check_zip(root, builds, path):
    zip_name = os.path.basename(path)
    arch, folder, expected, readme = expected_files(root, builds, zip_name)
    floor = toolchain_floor(root, arch)
    # A program's zip: its images carry its version. The disk: setup carries its own.
    version = None if folder.endswith("-disk") else zip_name[:-4].split("-")[1]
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
            if is_image(name, data):
                for fault in image_faults(data, arch, floor, README_LANGUAGE[readme], version):
                    fail(f"{zip_name}: {name} {fault}")
            if name == f"{folder}/{readme}":
                check_readme(zip_name, name, data)
                for fault in readme_floor_faults(data.decode("cp1252"), arch, floor):
                    fail(f"{zip_name}: {name} {fault}")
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
