/*
 * Keeps the shared WIN.INI section intact around tests and drives the table process. SavedSection
 * copies the section when it is constructed and writes it back when destroyed, while the Setting
 * functions read and write single keys of it. Table starts kv32.exe, answers the hot-key notice
 * that may come before the main window, and then waits for the clsKV32 window. ExpectedStatusLine
 * draws the status text itself in ANSI_VAR_FONT, black on grey. ShownStatusLine captures a
 * rectangle of the same size at client point (82, 30) of the table, so tests can compare pixels.
 */
#include "kv32/tests/table_session.h"

#include <gtest/gtest.h>

namespace kv32_test {

const char kSection[] = "Zeichentabelle";

namespace {

const char kAbsent[] = "<absent>";

}  // namespace

SavedSection::SavedSection() {
    std::vector<char> buffer(32768, '\0');
    DWORD length = GetProfileSectionA(kSection, buffer.data(), static_cast<DWORD>(buffer.size()));
    // The returned length leaves out the final terminator, so +1 keeps the null after the last
    // pair. A missing or empty section leaves saved_ empty, and the destructor then only deletes.
    if (length > 0) saved_.assign(buffer.begin(), buffer.begin() + length + 1);
}

SavedSection::~SavedSection() {
    // The whole section is deleted first, so keys added by the test disappear before the saved
    // pairs are written back.
    WriteProfileStringA(kSection, nullptr, nullptr);
    if (!saved_.empty()) {
        // The extra null ends the list of pairs with the double null that WriteProfileSectionA
        // expects.
        saved_.push_back('\0');
        WriteProfileSectionA(kSection, saved_.data());
    }
}

std::string SettingRead(const std::string& key, const std::string& fallback) {
    char buffer[1024] = {};
    // The fallback comes back when the key is absent. Values longer than 1023 characters are cut
    // short by the buffer.
    GetProfileStringA(kSection, key.c_str(), fallback.c_str(), buffer, sizeof buffer);
    return buffer;
}

void SettingWrite(const std::string& key, const std::string& value) {
    WriteProfileStringA(kSection, key.c_str(), value.c_str());
}

void SectionDelete() { WriteProfileStringA(kSection, nullptr, nullptr); }

std::string StaticTexts(HWND dialog) {
    std::string texts;
    for (const std::string& text : wt::StaticTexts(dialog)) texts += (texts.empty() ? "" : "\n") + text;
    return texts;
}

Table::Table(const wt::TempDir& dir) : Table(wt::BinPath("kv32.exe"), dir.Path(), 10000) {}

Table::Table(const std::string& exe, const std::string& workingDir, int timeoutMs)
    : program_(wt::Program::Start(exe, "", workingDir)) {
    wt::WindowQuery mainQuery;
    mainQuery.className = "clsKV32";
    mainQuery.pid = program_.Pid();
    HWND notice = nullptr;
    // The notice comes while the window is being created, before it is shown.
    wt::WaitUntil(
        [&] {
            notice = wt::WaitForDialog("Zeichentabelle", program_.Pid(), 0);
            return notice != nullptr || !wt::FindWindows(mainQuery).empty();
        },
        timeoutMs);
    if (notice) {
        hotkeyNotice_ = StaticTexts(notice);
        // Answering OK lets window creation go on; the main window is then waited for separately.
        wt::Post(notice, WM_COMMAND, IDOK);
    }
    window_ = wt::WaitForWindow(mainQuery, timeoutMs);
}

void Table::Bring() {
    // The restore is sent as the taskbar button sends it. The code then waits up to 3 s for the
    // window to stop being iconic before activating it.
    wt::Deliver(window_, WM_SYSCOMMAND, SC_RESTORE);
    wt::WaitUntil([&] { return !IsIconic(window_); }, 3000);
    wt::Activate(window_);
}

bool Table::Unload() {
    wt::Post(window_, WM_COMMAND, IDM_UNLOAD);
    // True only when the process ends within 5 s after the command.
    return program_.WaitExit(5000);
}

bool RunHostTool(const std::string& commandLine, const wt::TempDir& dir, std::string& output) {
    // The handle is inheritable, and CreateProcessA passes TRUE for inheritance, so the child
    // writes straight into this file.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    std::string outPath = dir.File("tool-output.txt");
    HANDLE out = CreateFileA(outPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) return false;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = out;
    startup.hStdError = out;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process = {};
    // CreateProcessA may write into its command-line argument, so a modifiable copy is passed.
    std::string line = commandLine;
    BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                  dir.Path().c_str(), &startup, &process);
    if (started) {
        // The wait is at most 10 s; both handles are closed whether or not the child finished in
        // time.
        WaitForSingleObject(process.hProcess, 10000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(out);
    if (!started) return false;
    // A host process may still be flushing when its Wine-side handle is signalled.
    wt::WaitUntil([&] { return !wt::ReadWholeFile(outPath).empty(); }, 2000);
    output = wt::ReadWholeFile(outPath);
    return true;
}

std::vector<uint32_t> ExpectedStatusLine(const std::string& text, SIZE& size) {
    HDC screen = GetDC(nullptr);
    HDC measure = CreateCompatibleDC(screen);
    HGDIOBJ oldFont = SelectObject(measure, GetStockObject(ANSI_VAR_FONT));
    // The text is measured in the same font on a screen-compatible DC. The caller gets the size
    // back to capture an area of the same extent.
    GetTextExtentPoint32A(measure, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(measure, oldFont);
    DeleteDC(measure);
    ReleaseDC(nullptr, screen);
    return wt::DrawnPixels(size, [&](HDC dc) {
        HGDIOBJ oldFont = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
        SetBkColor(dc, RGB(192, 192, 192));
        SetTextColor(dc, RGB(0, 0, 0));
        RECT rect = {0, 0, size.cx, size.cy};
        DrawTextA(dc, text.c_str(), -1, &rect, DT_LEFT | DT_TOP | DT_NOPREFIX);
        SelectObject(dc, oldFont);
    });
}

std::vector<uint32_t> ShownStatusLine(HWND table, SIZE size) {
    POINT origin = {82, 30};
    ClientToScreen(table, &origin);
    RECT rect = {origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
    return wt::CapturePixels(rect);
}

}  // namespace kv32_test
