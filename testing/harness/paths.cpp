// Paths and files: the Windows directory, whole-file reads and writes, and the fresh working
// directory of each program run.
#include "testing/harness/harness.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wt {

namespace {

// The running test as a folder name.
std::string TestFolderName() {
    // There is no current test outside a running test, such as during global set-up, so such
    // folders go under "setup".
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return "setup";
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Every character but letters, digits, '.' and '-' becomes '_', so a parameterised name stays
    // one folder name: suite "Menus/Edit" and test "Opens/0" give "Menus_Edit.Opens_0".
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') c = '_';
    return name;
}

}  // namespace

std::string WindowsDir() {
    char buffer[MAX_PATH] = {};
    GetWindowsDirectoryA(buffer, MAX_PATH);
    return buffer;
}

bool FileExists(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    // A folder at the path does not count; only something that is not a directory does.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty with no error, unlike FileContents in
    // read_file.h.
    if (!in) return {};
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    // The one check after the write covers both steps: a stream that failed to open is already
    // failed, and the write on it does nothing.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

void CopyFileTo(const std::string& from, const std::string& to) {
    // FALSE lets the copy replace a file already at the target.
    if (!CopyFileA(from.c_str(), to.c_str(), FALSE))
        throw std::runtime_error("cannot copy " + from + " to " + to);
    // Clears a read-only attribute the copy kept from its source, so the copy can later be written
    // or deleted.
    SetFileAttributesA(to.c_str(), FILE_ATTRIBUTE_NORMAL);
}

void RemoveFile(const std::string& path) {
    // DeleteFileA does not delete a read-only file, hence the attributes first; a failure of
    // either call is ignored.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path.c_str());
}

TempDir::TempDir() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // GetTempPathA's path ends in a backslash, so no separator is added here.
    std::string root = std::string(temp) + "suite-tests";
    CreateDirectoryA(root.c_str(), nullptr);
    // The counter is shared by every TempDir of the process; a number whose folder is already
    // there fails CreateDirectoryA and the loop takes the next, so a leftover "-1" makes this one
    // "-2".
    static int counter = 0;
    std::string base = root + "\\" + TestFolderName();
    do {
        path_ = base + "-" + std::to_string(++counter);
    } while (!CreateDirectoryA(path_.c_str(), nullptr));
}

// Removes the folder with everything programs wrote there, read-only files too.
TempDir::~TempDir() { RemoveTree(path_); }

void TempDir::Write(const std::string& name, const std::string& bytes) const {
    WriteWholeFile(File(name), bytes);
}

std::string TempDir::Read(const std::string& name) const { return ReadWholeFile(File(name)); }

bool TempDir::Exists(const std::string& name) const { return FileExists(File(name)); }

void TempDir::Copy(const std::string& from, const std::string& name) const {
    std::string target = name;
    // With no name, the copy keeps the source's file name; with no separator find_last_of gives
    // npos, and npos + 1 is 0, keeping the whole string.
    if (target.empty()) target = from.substr(from.find_last_of("\\/") + 1);
    CopyFileTo(from, File(target));
}

}  // namespace wt
