// What the installer's Windows tests share: a copy of the distribution disk that a test may
// damage, destinations on drive C: that are removed afterwards, the original files the disk
// was made from, and the Program Manager group as Wine's shell keeps it (a folder of links in
// the Start menu).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "testing/harness/harness.h"

namespace setup_test {

inline const char kGroup[] = "Fremdsprachen";
inline const char kItemLink[] = "Provio f\xFCr Windows.lnk";
inline const char kSuccessText[] = "Setup erfolgreich beendet !";
inline const char kFailureText[] = "Setup wurde nicht korrekt beendet !";
// The four files of the file table with their target names.
inline const char* const kDestinationFiles[] = {"PROVIO.EXE", "PROVIO.DAT", "PROVIO.HLP"};

// The Program Manager service of Wine's shell starts with the desktop (which the harness holds
// for the whole run): this waits until the service answers.
void KeepDesktop();

// The distribution disk copied to a short folder of drive C: (the installer opens its files
// through a call that holds 127 characters of path).
class Disk {
public:
    Disk();
    // The disk in a folder of this name, which must not exist yet.
    explicit Disk(std::string path);
    ~Disk();
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "\\" + name; }
    void Remove(const std::string& name) const;

    // SETUP.EXE from this disk, with this disk as working directory.
    wt::Program Start(const std::string& arguments = "") const;
    // A silent run; its exit code, or nothing when it did not end in time.
    std::optional<DWORD> RunSilent(const std::string& destination) const;

private:
    std::string path_;
};

// A destination folder (without its final backslash) that is gone before and after the test.
class Destination {
public:
    explicit Destination(std::string path);
    ~Destination();
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "\\" + name; }
    bool Exists() const;

private:
    std::string path_;
};

// The file the build put on the disk under this table name, as it was before compression.
std::string Original(const std::string& tableName);

// What a folder holds: each file's name with its bytes, each folder's name with "<folder>".
// Empty for a folder that does not exist.
std::map<std::string, std::string> FolderContents(const std::string& folder);
bool FolderExists(const std::string& path);

// The system directory's CTL3D32.DLL: taken away (or left) for the test, put back afterwards.
class SystemLibrary {
public:
    SystemLibrary();
    ~SystemLibrary();
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;

    std::string Path() const;
    void TakeAway() const;
    const std::string& Before() const { return before_; }

private:
    std::string before_;
    bool existed_ = false;
};

// Start-menu folders where Wine's shell puts Program Manager groups.
std::string GroupFolder(const std::string& group);
// Also closes the windows the shell opened on the groups: left open, they would keep Wine's
// desktop, and the output of the test run, alive after the tests ended.
void RemoveGroups();
// Waits for a group's item link; empty when it did not appear.
std::string WaitForItem(const std::string& group, const std::string& link, int timeoutMs = 15000);
// The program a link starts, and the working directory it starts it in.
std::string LinkTarget(const std::string& linkPath);
std::string LinkWorkingDirectory(const std::string& linkPath);

using wt::StaticTexts;
// The dialog of the installer's process with this caption that shows this text (the message
// dialogs share one caption).
HWND WaitForDialogShowing(const wt::Program& program, const std::string& caption,
                          const std::string& text, int timeoutMs = 20000);
using wt::Press;

}  // namespace setup_test
