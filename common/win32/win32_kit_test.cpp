// The kit's promises that a caller cannot see from its code: state goes with the window, a
// subclassed control passes on what its handler leaves, GDI objects are given back, fonts come
// out at the sizes the programs always had, and the clipboard holds exactly the bytes in the
// asked format, also when another window held it open for a moment.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "common/win32/child_control.h"
#include "common/win32/clipboard.h"
#include "common/win32/fonts.h"
#include "common/win32/gdi.h"
#include "common/win32/parent_background.h"
#include "common/win32/settings_stores.h"
#include "common/win32/subclass.h"
#include "common/win32/window_class.h"
#include "common/win32/window_state.h"
#include "common/win32/window_text.h"

namespace {

using namespace suite::win32;

struct CountedState {
    explicit CountedState(int* deletedCount, bool refuseCreate = false)
        : deleted(deletedCount), refuse(refuseCreate) {}
    int* deleted;
    bool refuse;  // WM_CREATE fails
    HWND window = nullptr;
    ~CountedState() { ++*deleted; }
};

LRESULT CALLBACK CountedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) TakeCreateState<CountedState>(window, lParam)->window = window;
    if (message == WM_CREATE && StateOf<CountedState>(window)->refuse) return -1;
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

// A window of class className (kClass unless told) that takes a new CountedState.
HWND CreateCounted(int& deleted, HWND parent = nullptr, bool refuseCreate = false,
                   const char* className = kClass) {
    auto state = std::make_unique<CountedState>(&deleted, refuseCreate);
    return CreateWindowExA(0, className, "", parent ? WS_CHILD : WS_OVERLAPPED, 0, 0, 50, 50, parent,
                           nullptr, GetModuleHandleA(nullptr), HandOver(state));
}

TEST(CommonWin32State, TakenAtCreationFoundFromHandleDeletedWithTheWindow) {
    RegisterTestClass();
    int deleted = 0;
    HWND window = CreateCounted(deleted);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(StateOf<CountedState>(window), nullptr);
    EXPECT_EQ(StateOf<CountedState>(window)->window, window);
    EXPECT_EQ(deleted, 0) << "the creator's owner deleted the state the window took";
    DestroyWindow(window);
    EXPECT_EQ(deleted, 1);
}

TEST(CommonWin32State, ChildDestroyedWithItsParentDeletesItsStateToo) {
    RegisterTestClass();
    int deleted = 0;
    HWND parent = CreateCounted(deleted);
    ASSERT_NE(parent, nullptr);
    ASSERT_NE(CreateCounted(deleted, parent), nullptr);
    DestroyWindow(parent);
    EXPECT_EQ(deleted, 2);
}

// However creation fails, the state is deleted exactly once: by the creator when the window never
// came to WM_NCCREATE, by the window when it had taken the state.
TEST(CommonWin32State, FailedCreationDeletesTheStateOnce) {
    RegisterTestClass();
    struct Case {
        const char* what;
        const char* className;
        bool refuseCreate;
    };
    for (const Case& c : {Case{"class not registered, no WM_NCCREATE", "SuiteKitNoSuchClass", false},
                          Case{"WM_CREATE refuses after WM_NCCREATE", kClass, true}}) {
        SCOPED_TRACE(c.what);
        int deleted = 0;
        EXPECT_EQ(CreateCounted(deleted, nullptr, c.refuseCreate, c.className), nullptr);
        EXPECT_EQ(deleted, 1);
    }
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

// A control class that counts what reaches its own procedure.
struct Arrivals {
    int chars = 0;
    int ncDestroys = 0;
};
Arrivals g_arrivals;
int g_handlerCalls = 0;
bool g_handlerSawNcDestroy = false;

LRESULT CALLBACK ArrivalsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR) ++g_arrivals.chars;
    if (message == WM_NCDESTROY) ++g_arrivals.ncDestroys;
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateArrivalsWindow() {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA c{};
        c.lpfnWndProc = ArrivalsProc;
        c.hInstance = GetModuleHandleA(nullptr);
        c.lpszClassName = "SuiteKitArrivals";
        registered = RegisterClassA(&c) != 0;
    }
    g_arrivals = {};
    g_handlerCalls = 0;
    g_handlerSawNcDestroy = false;
    return CreateWindowExA(0, "SuiteKitArrivals", "", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

LRESULT DropLetterX(HWND, UINT message, WPARAM wParam, LPARAM lParam, const PreviousProc& previous) {
    ++g_handlerCalls;
    if (message == WM_NCDESTROY) g_handlerSawNcDestroy = true;
    if (message == WM_CHAR && wParam == 'x') return 0;
    return previous(message, wParam, lParam);
}

LRESULT PassAll(HWND, UINT message, WPARAM wParam, LPARAM lParam, const PreviousProc& previous) {
    return previous(message, wParam, lParam);
}

BOOL CALLBACK CountProperty(HWND, LPSTR, HANDLE, ULONG_PTR count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

TEST(CommonWin32Subclass, HandlerFirstThenTheControlsOwnProcedure) {
    HWND edit = CreateWindowExA(0, "EDIT", "", WS_OVERLAPPED, 0, 0, 100, 20, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(edit, nullptr);
    auto properties = [edit] {
        int count = 0;
        EnumPropsExA(edit, CountProperty, reinterpret_cast<LPARAM>(&count));
        return count;
    };
    const int ownProperties = properties();  // the edit control may keep some of its own
    ASSERT_TRUE(Subclass(edit, DropLetterX));
    for (char c : std::string("axbx")) SendMessageA(edit, WM_CHAR, c, 1);
    EXPECT_EQ(WindowText(edit), "ab");
    EXPECT_EQ(properties(), ownProperties) << "the subclass is kept in a window property";
    DestroyWindow(edit);
}

// A second Subclass changes the handler; chaining our procedure onto itself would loop or run
// the control's procedure twice.
TEST(CommonWin32Subclass, SubclassingAgainChangesOnlyTheHandler) {
    HWND window = CreateArrivalsWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Subclass(window, PassAll));
    ASSERT_TRUE(Subclass(window, DropLetterX));
    SendMessageA(window, WM_CHAR, 'a', 1);
    SendMessageA(window, WM_CHAR, 'x', 1);
    EXPECT_EQ(g_handlerCalls, 2);
    EXPECT_EQ(g_arrivals.chars, 1);
    DestroyWindow(window);
}

// WM_NCDESTROY goes to the window's own procedure, which has the last word; not to the handler.
TEST(CommonWin32Subclass, DestroyedWindowGetsItsProcedureBack) {
    HWND window = CreateArrivalsWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Subclass(window, DropLetterX));
    DestroyWindow(window);
    EXPECT_EQ(g_arrivals.ncDestroys, 1);
    EXPECT_FALSE(g_handlerSawNcDestroy);
    EXPECT_FALSE(Subclass(window, DropLetterX)) << "a destroyed window was subclassed";
}

// The programs' sizes: MulDiv for provio's and lexomo's 8 points, rounding halves up for
// quirkle's fractional points. A truncating conversion would lose a pixel at 96 dpi already.
TEST(CommonWin32Fonts, PointsToPixelsRoundsLikeMulDiv) {
    for (int points : {6, 8, 9, 10, 12, 13, 14, 18, 24, 36})
        for (int dpi : {72, 96, 100, 108, 120, 144, 192}) {
            SCOPED_TRACE(std::to_string(points) + " pt at " + std::to_string(dpi) + " dpi");
            EXPECT_EQ(PointsToPixels(points, dpi), MulDiv(points, dpi, 72));
        }
    struct Case {
        double points;
        int dpi;
        int pixels;
    };
    // 9 pt at 4 dpi and 7.125 pt at 96 dpi come out at exactly a half.
    for (const Case& c :
         {Case{8, 96, 11}, Case{9, 4, 1}, Case{9.75, 96, 13}, Case{7.125, 96, 10}, Case{7.1, 96, 9}}) {
        SCOPED_TRACE(std::to_string(c.points) + " pt at " + std::to_string(c.dpi) + " dpi");
        EXPECT_EQ(PointsToPixels(c.points, c.dpi), c.pixels);
    }
}

TEST(CommonWin32Fonts, FontCarriesItsLookAndCharacterHeight) {
    const FontLook look{"Times New Roman", FW_BOLD, true, DEFAULT_CHARSET, DEFAULT_PITCH | FF_ROMAN};
    WindowDc screen(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    struct Case {
        Font font;
        int height;
    };
    Case cases[] = {{CreateFontAtPoints(look, 12), -PointsToPixels(12, dpi)},
                    {CreateFontOfHeight(look, 20), -20}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.font);
        LOGFONTA made{};
        ASSERT_EQ(GetObjectA(c.font, sizeof made, &made), static_cast<int>(sizeof made));
        EXPECT_EQ(made.lfHeight, c.height);
        EXPECT_EQ(made.lfWeight, FW_BOLD);
        EXPECT_TRUE(made.lfItalic);
        EXPECT_EQ(made.lfCharSet, DEFAULT_CHARSET);
        EXPECT_EQ(made.lfPitchAndFamily, DEFAULT_PITCH | FF_ROMAN);
        EXPECT_STREQ(made.lfFaceName, "Times New Roman");
    }
}

TEST(CommonWin32Text, WholeTextOrAsMuchAsTheRoomHolds) {
    const std::string long300(300, 'w');
    HWND edit = CreateWindowExA(0, "EDIT", long300.c_str(), WS_OVERLAPPED | ES_AUTOHSCROLL, 0, 0, 100,
                                20, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(WindowText(edit), long300);
    EXPECT_EQ(WindowText(edit, 29), std::string(29, 'w'));
    EXPECT_EQ(WindowText(edit, 300), long300);
    EXPECT_EQ(WindowText(edit, 0), "");
    SetWindowTextA(edit, "");
    EXPECT_EQ(WindowText(edit), "");
    DestroyWindow(edit);
    EXPECT_EQ(WindowText(edit), "") << "a window that is gone has no text";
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

// Another thread of this process holds the clipboard open, as a clipboard viewer or Wine's
// bridge to the X selection does for a moment, until release is signalled.
class ClipboardHolder {
public:
    ClipboardHolder() {
        held_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        release_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, Hold, this, 0, nullptr);
        WaitForSingleObject(held_, 10000);
    }
    ~ClipboardHolder() {
        Release();
        WaitForSingleObject(thread_, 10000);
        CloseHandle(thread_);
        CloseHandle(held_);
        CloseHandle(release_);
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;
    void Release() { SetEvent(release_); }
    // Lets go after ms from now, while the caller is already waiting for the clipboard.
    void ReleaseAfter(DWORD ms) { releaseAfterMs_ = ms, SetEvent(release_); }
    bool Opened() const { return opened_; }

private:
    static DWORD WINAPI Hold(void* self) {
        auto* holder = static_cast<ClipboardHolder*>(self);
        // The clipboard tells openers apart by window: a second opener without one would be
        // let in again.
        HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      nullptr, nullptr);
        holder->opened_ = window && OpenClipboard(window) != FALSE;
        SetEvent(holder->held_);
        WaitForSingleObject(holder->release_, INFINITE);
        if (holder->releaseAfterMs_) Sleep(holder->releaseAfterMs_);
        if (holder->opened_) CloseClipboard();
        if (window) DestroyWindow(window);
        return 0;
    }
    HANDLE held_, release_, thread_;
    volatile DWORD releaseAfterMs_ = 0;
    volatile bool opened_ = false;
};

TEST(CommonWin32Clipboard, ACopyWaitsForAClipboardHeldForAMoment) {
    ASSERT_TRUE(PutOnClipboard(nullptr, CF_TEXT, "vorher", 7));
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.Opened());
        holder.ReleaseAfter(300);
        EXPECT_TRUE(PutOnClipboard(nullptr, CF_TEXT, "nachher", 8));
    }
    EXPECT_STREQ(ClipboardBytes(CF_TEXT).c_str(), "nachher");
}

TEST(CommonWin32Clipboard, AClipboardHeldOnIsReportedNotWaitedForEndlessly) {
    ASSERT_TRUE(PutOnClipboard(nullptr, CF_TEXT, "vorher", 7));
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.Opened());
        EXPECT_FALSE(PutOnClipboard(nullptr, CF_TEXT, "verloren", 9));
    }
    EXPECT_STREQ(ClipboardBytes(CF_TEXT).c_str(), "vorher");
}

// A parent that prints a one-pixel red column at x = 30 and a blue row at y = 20 on white.
constexpr int kRedColumn = 30;
constexpr int kBlueRow = 20;

LRESULT CALLBACK CrossProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PRINTCLIENT) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        RECT all = {0, 0, 100, 100};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        for (int i = 0; i < 100; ++i) {
            SetPixelV(dc, kRedColumn, i, RGB(255, 0, 0));
            SetPixelV(dc, i, kBlueRow, RGB(0, 0, 255));
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// What lies behind a child at (25, 15) lands at the child's origin, whatever the context's own
// origin was, and that origin is given back.
TEST(CommonWin32ParentBackground, PartBehindTheControlAtItsOriginAndOriginKept) {
    WNDCLASSA c{};
    c.lpfnWndProc = CrossProc;
    c.hInstance = GetModuleHandleA(nullptr);
    c.lpszClassName = "SuiteKitCross";
    RegisterClassA(&c);
    HWND parent = CreateWindowExA(0, "SuiteKitCross", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                  c.hInstance, nullptr);
    ASSERT_NE(parent, nullptr);
    HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD, 25, 15, 20, 20, parent, nullptr, c.hInstance,
                                 nullptr);
    ASSERT_NE(child, nullptr);

    for (POINT start : {POINT{0, 0}, POINT{3, 2}}) {
        SCOPED_TRACE("viewport origin " + std::to_string(start.x) + "," + std::to_string(start.y));
        WindowDc screen(nullptr);
        MemoryDc dc(screen);
        Bitmap pixels(CreateCompatibleBitmap(screen, 40, 40));
        Selection selected(dc, pixels);
        SetViewportOrgEx(dc, start.x, start.y, nullptr);
        PaintParentBackground(child, dc);
        POINT after = {};
        GetViewportOrgEx(dc, &after);
        EXPECT_EQ(after.x, start.x);
        EXPECT_EQ(after.y, start.y);
        SetViewportOrgEx(dc, 0, 0, nullptr);
        const int redX = start.x + kRedColumn - 25;
        const int blueY = start.y + kBlueRow - 15;
        EXPECT_EQ(GetPixel(dc, redX, blueY + 3), RGB(255, 0, 0));
        EXPECT_EQ(GetPixel(dc, redX + 3, blueY), RGB(0, 0, 255));
        EXPECT_EQ(GetPixel(dc, redX - 1, blueY - 1), RGB(255, 255, 255));
        EXPECT_EQ(GetPixel(dc, redX + 1, blueY + 1), RGB(255, 255, 255));
    }
    DestroyWindow(parent);
}

TEST(CommonWin32Child, CreatedWithIdAndFont) {
    RegisterTestClass();
    int deleted = 0;
    HWND parent = CreateCounted(deleted);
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
// What the caller gives is what the class holds; what it leaves out stays empty, but for the
// arrow cursor, which only a window never shown goes without.
TEST(CommonWin32Class, HoldsTheGivenLookAndTheArrowUnlessToldOtherwise) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WindowClassLook look;
    look.style = CS_HREDRAW | CS_DBLCLKS;
    look.icon = LoadIconA(nullptr, IDI_QUESTION);
    look.background = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    look.menu = "SomeMenu";
    look.windowExtra = 10;
    WindowClassLook hidden;
    hidden.arrowCursor = false;
    struct Case {
        const char* name;
        const WindowClassLook& look;
        HCURSOR cursor;
    } cases[] = {{"SuiteKitClassLook", look, LoadCursorA(nullptr, IDC_ARROW)},
                 {"SuiteKitClassHidden", hidden, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(RegisterWindowClass(instance, c.name, DefWindowProcA, c.look));
        WNDCLASSEXA held{};
        held.cbSize = sizeof held;
        ASSERT_TRUE(GetClassInfoExA(instance, c.name, &held));
        EXPECT_EQ(held.style, c.look.style);
        EXPECT_EQ(held.lpfnWndProc, DefWindowProcA);
        EXPECT_EQ(held.cbClsExtra, 0);
        EXPECT_EQ(held.cbWndExtra, c.look.windowExtra);
        EXPECT_EQ(held.hIcon, c.look.icon);
        EXPECT_EQ(held.hCursor, c.cursor);
        EXPECT_EQ(held.hbrBackground, c.look.background);
        EXPECT_STREQ(held.lpszMenuName, c.look.menu);
        // A second registration finds the class there and says so, as a window made twice needs.
        EXPECT_TRUE(RegisterWindowClass(instance, c.name, DefWindowProcA, c.look));
        UnregisterClassA(c.name, instance);
    }
}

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
