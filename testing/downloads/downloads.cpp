/*
 * Answers the download tests' questions from fixed folder paths and the SUITE_DOWNLOAD_ARCH
 * variable. WrongMachine reads an executable's bytes directly and checks its PE machine field
 * against that build.
 */
#include "testing/downloads/downloads.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "testing/harness/harness.h"

namespace downloads_test {

std::string Arch() {
    const char* arch = std::getenv("SUITE_DOWNLOAD_ARCH");
    return arch ? arch : "";
}

std::string ProgramFolder(const std::string& program) { return "C:\\Programme\\" + program; }

std::string DiskFolder() { return "C:\\Downloads\\provio-disk"; }

int Patience() { return Arch() == "win32" ? 90000 : 20000; }

std::string WrongMachine(const std::string& path) {
    if (!wt::FileExists(path)) return path + " is missing";
    const std::string bytes = wt::ReadWholeFile(path);
    // Offset 0x3C of the DOS header holds the PE header's offset, so the file needs at least 0x40
    // bytes.
    if (bytes.size() < 0x40 || bytes.compare(0, 2, "MZ") != 0) return path + " is no program";
    uint32_t header = 0;
    std::memcpy(&header, bytes.data() + 0x3C, sizeof header);
    // Six bytes: the four-byte signature plus the two-byte machine field read next.
    if (bytes.size() < header + 6 || bytes.compare(header, 4, std::string("PE\0\0", 4)) != 0)
        return path + " has no PE header";
    uint16_t machine = 0;
    std::memcpy(&machine, bytes.data() + header + 4, sizeof machine);
    const uint16_t expected = Arch() == "win32" ? IMAGE_FILE_MACHINE_I386 : IMAGE_FILE_MACHINE_AMD64;
    // This is checked after the header, so a missing or broken file is reported before an unset
    // variable.
    if (Arch() != "win32" && Arch() != "win64") return "SUITE_DOWNLOAD_ARCH is neither win32 nor win64";
    if (machine == expected) return "";
    char text[64];
    std::snprintf(text, sizeof text, " is built for machine 0x%04X", machine);
    return path + text;
}

}  // namespace downloads_test
