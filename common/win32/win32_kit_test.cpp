// The kit's promises that a caller cannot see from its code: state goes with the window, GDI
// objects are given back, and the clipboard holds exactly the bytes in the asked format.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/win32/child_control.h"
#include "common/win32/clipboard.h"
#include "common/win32/gdi.h"
#include "common/win32/settings_stores.h"
#include "common/win32/window_state.h"

namespace {

using namespace suite::win32;

struct CountedState {
    int* deleted;
    HWND window = nullptr;
    ~CountedState() { ++*deleted; }
};

LRESULT CALLBACK CountedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) AttachCreateState<CountedState>(window, lParam)->window = window;
    if (message == WM_NCDESTROY) {
        DeleteState<CountedState>(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

const char kClass[] = "SuiteKitTestWindow";

void RegisterTestClass() {
    static bool registered = false;
    if (registered) return;
    WNDCLASSA c{};
    c.lpfnWndProc = CountedProc;
    c.hInstance = GetModuleHandleA(nullptr);
    c.lpszClassName = kClass;
    ASSERT_NE(RegisterClassA(&c), 0);
    registered = true;
}

TEST(CommonWin32State, AttachedAtCreationFoundFromHandleDeletedWithTheWindow) {
    RegisterTestClass();
    int deleted = 0;
    auto* state = new CountedState{&deleted};
    HWND window = CreateWindowExA(0, kClass, "", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), state);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(StateOf<CountedState>(window), state);
    EXPECT_EQ(state->window, window);
    EXPECT_EQ(deleted, 0);
    DestroyWindow(window);
    EXPECT_EQ(deleted, 1);
}

TEST(CommonWin32State, ChildDestroyedWithItsParentDeletesItsStateToo) {
    RegisterTestClass();
    int deleted = 0;
    HWND parent = CreateWindowExA(0, kClass, "", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), new CountedState{&deleted});
    ASSERT_NE(parent, nullptr);
    HWND child = CreateWindowExA(0, kClass, "", WS_CHILD, 0, 0, 10, 10, parent, nullptr,
                                 GetModuleHandleA(nullptr), new CountedState{&deleted});
    ASSERT_NE(child, nullptr);
    DestroyWindow(parent);
    EXPECT_EQ(deleted, 2);
}

TEST(CommonWin32Gdi, OwnersDeleteAndSelectionsRestore) {
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    HGDIOBJ original = GetCurrentObject(dc, OBJ_PEN);
    HPEN raw = nullptr;
    {
        Pen pen(CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
        raw = pen;
        {
            Selection selected(dc, pen);
            EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), raw);
        }
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), original);
        EXPECT_EQ(GetObjectType(raw), static_cast<DWORD>(OBJ_PEN));
        Pen moved = std::move(pen);
        EXPECT_EQ(pen.Get(), nullptr);
        EXPECT_EQ(moved.Get(), raw);
    }
    EXPECT_EQ(GetObjectType(raw), 0u) << "the pen outlived its owner";
    {
        Selection nothing(dc, nullptr);  // a font that could not be made leaves the DC alone
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), original);
    }
    DeleteDC(dc);
}

std::string ClipboardBytes(UINT format) {
    std::string bytes;
    if (!OpenClipboard(nullptr)) return "<not opened>";
    if (HANDLE data = GetClipboardData(format)) {
        const char* p = static_cast<const char*>(GlobalLock(data));
        if (p) bytes.assign(p, GlobalSize(data));
        GlobalUnlock(data);
    } else {
        bytes = "<absent>";
    }
    CloseClipboard();
    return bytes;
}

TEST(CommonWin32Clipboard, BytesArriveInARegisteredFormatBesideText) {
    const UINT format = RegisterClipboardFormatA("Suite Kit Test Bytes");
    ASSERT_NE(format, 0u);
    const char text[] = "Erste Zeile";
    ASSERT_TRUE(PutOnClipboard(nullptr, CF_TEXT, text, sizeof text));
    // Bytes with an inner zero: the writer copies a length, not a C string.
    const char payload[] = {'{', 'x', '\0', 'y', '}'};
    ASSERT_TRUE(PutOnClipboard(nullptr, format, payload, sizeof payload, ClipboardMode::Add));

    const std::string custom = ClipboardBytes(format);
    ASSERT_GE(custom.size(), sizeof payload);
    EXPECT_EQ(custom.substr(0, sizeof payload), std::string(payload, sizeof payload));
    EXPECT_STREQ(ClipboardBytes(CF_TEXT).c_str(), text) << "Add dropped the text";

    // Replace empties the clipboard: the registered format is gone.
    ASSERT_TRUE(PutOnClipboard(nullptr, CF_TEXT, text, sizeof text));
    EXPECT_EQ(ClipboardBytes(format), "<absent>");
}

TEST(CommonWin32Clipboard, BlockSizePadsWithZeros) {
    const UINT format = RegisterClipboardFormatA("Suite Kit Test Padded");
    ASSERT_TRUE(PutOnClipboard(nullptr, format, "abc", 3, ClipboardMode::Replace, 16));
    const std::string bytes = ClipboardBytes(format);
    ASSERT_GE(bytes.size(), 16u);
    EXPECT_EQ(bytes.substr(0, 16), std::string("abc") + std::string(13, '\0'));
}

TEST(CommonWin32Child, CreatedWithIdAndFont) {
    RegisterTestClass();
    int deleted = 0;
    HWND parent = CreateWindowExA(0, kClass, "", WS_OVERLAPPED, 0, 0, 200, 100, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), new CountedState{&deleted});
    ASSERT_NE(parent, nullptr);
    auto font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    HWND edit = CreateChild(parent, "EDIT", "x", ES_LEFT, {5, 6, 70, 20}, 42, font);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(GetDlgItem(parent, 42), edit);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(edit, WM_GETFONT, 0, 0)), font);
    EXPECT_TRUE(GetWindowLongA(edit, GWL_STYLE) & WS_VISIBLE);
    DestroyWindow(parent);
}

// The platform's profile calls strip the blanks of a default and answer a missing key with it;
// the store must still tell missing from empty and leave defaults to the caller.
TEST(CommonWin32Settings, ProfileFileAndWinIniTellMissingFromEmpty) {
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    const std::string file = std::string(folder) + "suite_kit_settings.ini";
    DeleteFileA(file.c_str());
    ProfileStore profile(file);
    ProfileStore winIni;
    for (suite::SettingsStore* store :
         {static_cast<suite::SettingsStore*>(&profile), static_cast<suite::SettingsStore*>(&winIni)}) {
        SCOPED_TRACE(store == &profile ? "profile file" : "WIN.INI");
        EXPECT_EQ(store->Read("SuiteKit", "Missing"), std::nullopt);
        EXPECT_EQ(store->ReadOr("SuiteKit", "Missing", "You "), "You ");
        ASSERT_TRUE(store->Write("SuiteKit", "Empty", ""));
        EXPECT_EQ(store->Read("SuiteKit", "Empty"), std::optional<std::string>(""));
        ASSERT_TRUE(store->Write("SuiteKit", "Probe", "\x01"));
        EXPECT_EQ(store->Read("SuiteKit", "Probe"), std::optional<std::string>("\x01"));
        ASSERT_TRUE(store->Write("SuiteKit", "Word", "Gruppe1"));
        EXPECT_EQ(store->Read("SuiteKit", "Word"), std::optional<std::string>("Gruppe1"));
    }
    WriteProfileStringA("SuiteKit", nullptr, nullptr);
    DeleteFileA(file.c_str());
}

TEST(CommonWin32Settings, ProfileValuesStopAtTheReadersLength) {
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    const std::string file = std::string(folder) + "suite_kit_long.ini";
    ProfileStore store(file, 10);
    ASSERT_TRUE(store.Write("S", "Long", std::string(30, 'a')));
    EXPECT_EQ(store.Read("S", "Long"), std::optional<std::string>(std::string(10, 'a')));
    DeleteFileA(file.c_str());
}

TEST(CommonWin32Settings, RegistryKeepsStringsAndIgnoresOtherTypes) {
    const char kBase[] = "Software\\SuiteKitTest";
    RegistryStore store(HKEY_CURRENT_USER, kBase);
    EXPECT_EQ(store.Read("Last Session", "Law Number"), std::nullopt);
    ASSERT_TRUE(store.Write("Last Session", "Law Number", "42"));
    ASSERT_TRUE(store.Write("Last Session", "Empty", ""));
    EXPECT_EQ(store.Read("Last Session", "Law Number"), std::optional<std::string>("42"));
    EXPECT_EQ(store.Read("Last Session", "Empty"), std::optional<std::string>(""));

    HKEY key;
    ASSERT_EQ(
        RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\SuiteKitTest\\Last Session", 0, KEY_SET_VALUE, &key),
        ERROR_SUCCESS);
    DWORD number = 7;
    RegSetValueExA(key, "Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    RegCloseKey(key);
    EXPECT_EQ(store.Read("Last Session", "Number"), std::nullopt);
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\SuiteKitTest\\Last Session");
    RegDeleteKeyA(HKEY_CURRENT_USER, kBase);
}

}  // namespace
