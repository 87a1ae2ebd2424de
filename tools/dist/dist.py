#!/usr/bin/python3
"""Writes the Windows downloads: per program a zip of its shipped files and its read-me, for
32-bit and 64-bit Windows, provio's distribution disk as a zip, and SHA256SUMS over them. A
zip's name carries the file version of its program's version block, as Windows shows it.

The zips are the same bytes on every run of the same commit: entries in a fixed order, every
time the commit's date, fixed permissions, fixed compression."""

import argparse
import glob
import hashlib
import os
import sys
import time
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pe  # noqa: E402

# The programs a user unpacks and starts; setup reaches users only on provio's disk.
ZIPPED_PROGRAMS = ["jabster", "lexomo", "provio", "quirkle", "kv32"]
ARCHES = ["win32", "win64"]

FILE_MODE = 0o644
DIR_MODE = 0o755
MSDOS_DIRECTORY = 0x10


def image_version(path):
    """The file version text of a built program or DLL's version block: what Windows shows
    under Properties, and so the version a download carries."""
    with open(path, "rb") as f:
        block = pe.Image(f.read()).version
    version = block and block.first_strings().get("FileVersion", "").strip()
    if not version:
        sys.exit(f"dist: {path} has no file version in its version block")
    return version


def program_version(builds, program):
    """The version of the program's image, the same in every build."""
    found = {image_version(os.path.join(build, "bin", f"{program}.exe")) for build in builds}
    if len(found) != 1:
        sys.exit(f"dist: the builds of {program} carry different versions: {sorted(found)}")
    return found.pop()


def shipped_files(root, build, program):
    """(archive path below the program's folder, file) for every line of its shipped-files;
    bin/ paths are in the Windows build, the others in the source tree."""
    entries = []
    with open(os.path.join(root, program, "shipped-files"), encoding="utf-8") as manifest:
        for line in manifest:
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            _kind, path = fields[0], fields[1]
            target = fields[2] if len(fields) > 2 else ""
            base = build if path.startswith("bin/") else root
            sources = sorted(glob.glob(os.path.join(base, path)))
            if not sources:
                sys.exit(f"dist: {program}: shipped file missing: {os.path.join(base, path)}")
            for source in sources:
                name = os.path.basename(source)
                entries.append((f"{target}/{name}" if target else name, source))
    # Two patterns may name one file (eigen*.txt and eigene_liesmich.txt): it ships once.
    unique = dict(entries)
    if len(unique) != len(set(entries)):
        sys.exit(f"dist: {program}: two different files for one name in the download")
    return sorted(unique.items())


def disk_files(build):
    disk = os.path.join(build, "disk")
    names = sorted(n for n in os.listdir(disk) if os.path.isfile(os.path.join(disk, n)))
    if not names:
        sys.exit(f"dist: the distribution disk {disk} is empty")
    return [(n, os.path.join(disk, n)) for n in names]


def windows_text(path, version):
    """A read-me kept as UTF-8 with LF, as a Windows user's editor reads it; @VERSION@ in it
    becomes the program's version."""
    with open(path, encoding="utf-8") as f:
        text = f.read().replace("@VERSION@", version)
    if "\r" in text:
        sys.exit(f"dist: {path} has CR characters; keep it with LF line ends")
    try:
        return text.replace("\n", "\r\n").encode("cp1252")
    except UnicodeEncodeError as error:
        sys.exit(f"dist: {path} has a character Windows-1252 lacks: {error}")


def readme_source(root, program, disk=False):
    folder = os.path.join(root, program, "dist", "disk" if disk else "")
    found = [n for n in ("README.TXT", "LIESMICH.TXT") if os.path.isfile(os.path.join(folder, n))]
    if len(found) != 1:
        sys.exit(f"dist: {folder} needs exactly one README.TXT or LIESMICH.TXT")
    return found[0], os.path.join(folder, found[0])


def zip_time(epoch):
    return time.gmtime(epoch)[:6]


def write_zip(path, folder, files, epoch):
    """files: (path below folder, bytes). Folders first in their own entries, then files, each
    level in name order."""
    stamp = zip_time(epoch)
    dirs = {folder}
    for name, _ in files:
        parts = name.split("/")[:-1]
        for i in range(1, len(parts) + 1):
            dirs.add(folder + "/" + "/".join(parts[:i]))
    tmp = path + ".part"
    with zipfile.ZipFile(tmp, "w") as archive:
        for d in sorted(dirs):
            info = zipfile.ZipInfo(d + "/", stamp)
            info.create_system = 3
            info.external_attr = (0o40000 | DIR_MODE) << 16 | MSDOS_DIRECTORY
            archive.writestr(info, b"")
        for name, data in sorted(files):
            info = zipfile.ZipInfo(f"{folder}/{name}", stamp)
            info.create_system = 3
            info.external_attr = (0o100000 | FILE_MODE) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data, compresslevel=9)
    os.replace(tmp, path)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def downloads(root, builds):
    """(zip name, folder in the zip, [(path, bytes)]) for every download."""
    result = []
    for program in ZIPPED_PROGRAMS:
        version = program_version(builds.values(), program)
        readme_name, readme = readme_source(root, program)
        for arch in ARCHES:
            files = [(n, read(s)) for n, s in shipped_files(root, builds[arch], program)]
            files.append((readme_name, windows_text(readme, version)))
            result.append((f"{program}-{version}-{arch}.zip", program, files))
    version = program_version(builds.values(), "provio")
    readme_name, readme = readme_source(root, "provio", disk=True)
    for arch in ARCHES:
        files = [(n, read(s)) for n, s in disk_files(builds[arch])]
        files.append((readme_name, windows_text(readme, version)))
        result.append((f"provio-{version}-disk-{arch}.zip", "provio-disk", files))
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", required=True, help="the source tree")
    parser.add_argument("--win32", required=True, help="the 32-bit Windows build")
    parser.add_argument("--win64", required=True, help="the 64-bit Windows build")
    parser.add_argument("--out", required=True, help="the folder the downloads go to")
    parser.add_argument("--epoch", type=int, required=True, help="time of every zip entry")
    args = parser.parse_args()

    os.makedirs(args.out, exist_ok=True)
    for old in glob.glob(os.path.join(args.out, "*.zip")):
        os.remove(old)
    sums = []
    for name, folder, files in downloads(args.root, {"win32": args.win32, "win64": args.win64}):
        path = os.path.join(args.out, name)
        write_zip(path, folder, files, args.epoch)
        sums.append(f"{hashlib.sha256(read(path)).hexdigest()}  {name}\n")
        print(f"{os.path.getsize(path):>10}  {name}")
    with open(os.path.join(args.out, "SHA256SUMS"), "w", encoding="ascii", newline="\n") as f:
        f.writelines(sorted(sums, key=lambda line: line.split()[1]))


if __name__ == "__main__":
    main()
