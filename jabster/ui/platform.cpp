/*
 * Implements the core's file and clock interfaces with Win32 calls and turns system error codes
 * into readable text. Read, Append and Replace each open their file through a FileHandle that
 * closes it when the scope ends. The two writers hand the open handle to WriteAll, which writes
 * everything in one call and then closes explicitly so that a failing close is reported. The
 * writers return the system's message text on failure and an empty string on success, while Read
 * only reports whether the file opened.
 */
#include "jabster/ui/platform.h"

#include <vector>

#include "jabster/core/texts.h"

namespace jabster::ui {

std::string SystemErrorText(DWORD error) {
    char* text = nullptr;
    // FormatMessageA allocates the buffer itself and stores its address in text; length counts
    // characters without the terminating zero.
    DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string result = length && text ? std::string(text, length) : "";
    if (text) LocalFree(text);
    // Trailing line ends, periods and spaces are stripped, so "Access is denied.\r\n" becomes
    // "Access is denied".
    while (!result.empty() && (result.back() == '\r' || result.back() == '\n' || result.back() == '.' ||
                               result.back() == ' '))
        result.pop_back();
    // When the system has no text for the code, the core's I/O error text is followed by the
    // decimal code.
    if (result.empty()) result = text::kIoError + std::to_string(error);
    return result;
}

namespace {

// A file handle closed on every path.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (Valid()) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    // Closes now, so that a failure of the last flush is seen.
    bool Close() {
        bool closed = CloseHandle(handle_) != FALSE;
        // Marking the handle invalid keeps the destructor from closing it a second time.
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

std::string WriteAll(FileHandle& file, const std::string& bytes) {
    DWORD written = 0;
    // Nothing is written for empty bytes, and a write that stores fewer bytes than asked counts as
    // a failure.
    if (!bytes.empty() &&
        (!WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
         written != bytes.size()))
        return SystemErrorText(GetLastError());
    // On an early return the destructor closes the file; here the close is checked because it can
    // fail on the last flush.
    if (!file.Close()) return SystemErrorText(GetLastError());
    return "";
}

}  // namespace

bool WindowsFiles::Read(const std::string& name, std::string& contents) {
    // Other handles may keep the file open for reading or writing while it is read.
    FileHandle file(CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return false;
    contents.clear();
    LARGE_INTEGER size = {};
    // The reserve is only a hint, and reading goes on when the size query fails.
    if (GetFileSizeEx(file.Get(), &size)) contents.reserve(static_cast<size_t>(size.QuadPart));
    char buffer[65536];
    DWORD got = 0;
    // The loop ends at end of file or at a read error, and whatever was read so far is kept with
    // true returned.
    while (ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
        contents.append(buffer, got);
    return true;
}

std::string WindowsFiles::Append(const std::string& name, const std::string& bytes) {
    // OPEN_ALWAYS creates a missing file, and FILE_APPEND_DATA sends every write to its end.
    FileHandle file(CreateFileA(name.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return SystemErrorText(GetLastError());
    return WriteAll(file, bytes);
}

std::string WindowsFiles::Replace(const std::string& name, const std::string& bytes) {
    // CREATE_ALWAYS empties an existing file, so empty bytes leave an empty file.
    FileHandle file(CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return SystemErrorText(GetLastError());
    return WriteAll(file, bytes);
}

jabster::TimeOfDay SystemClock::UtcTimeOfDay() {
    SYSTEMTIME now = {};
    GetSystemTime(&now);
    return {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

}  // namespace jabster::ui
