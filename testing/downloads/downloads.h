// The Windows downloads as a user takes them: the suite unpacks the zips of one build (32-bit
// or 64-bit) into a fresh Wine prefix, each program into C:\Programme\<program> and provio's
// disk into C:\Downloads\provio-disk, and these tests start the programs from there. Nothing
// of the build tree is beside them.
#pragma once

#include <string>

namespace downloads_test {

// "win32" or "win64": the build whose zips were unpacked (SUITE_DOWNLOAD_ARCH).
std::string Arch();
// Where a program's zip was unpacked ("C:\Programme\provio").
std::string ProgramFolder(const std::string& program);
// Where provio's distribution disk was unpacked.
std::string DiskFolder();
// How long to wait for a state of a program: an emulated 32-bit program starts more than a
// second later and runs its calls several times slower.
int Patience();
// An empty text when the .exe or .dll is built for the download's processor (i386 for win32,
// x86-64 for win64), otherwise what it is.
std::string WrongMachine(const std::string& path);

}  // namespace downloads_test
