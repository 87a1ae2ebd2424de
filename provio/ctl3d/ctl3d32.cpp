// CTL3D32.DLL: gives the dialogs of a registered program and the controls of chosen windows a
// light-grey, sunken 3D look. A CBT hook on the thread that switched on auto-subclassing
// subclasses every dialog as it is created; the subclass answers the colour requests the
// dialog leaves open with light grey and paints a sunken edge around bordered edits, lists
// and combo boxes.
#include "common/win32/gdi.h"
#include "provio/ctl3d/ctl3d.h"

#include <vector>

#include "provio/ctl3d/ctl3d_core.h"

static_assert(CTL3D_BUTTONS == ctl3d::kButtons && CTL3D_LISTBOXES == ctl3d::kListBoxes &&
                  CTL3D_EDITS == ctl3d::kEdits && CTL3D_COMBOS == ctl3d::kCombos &&
                  CTL3D_STATICTEXTS == ctl3d::kStaticTexts && CTL3D_STATICFRAMES == ctl3d::kStaticFrames,
              "ctl3d.h and ctl3d_core.h disagree");

namespace {

// Set at creation on edits, lists and combo boxes that asked for a plain border: some systems'
// controls drop WS_BORDER from their style and draw the line themselves.
const char kBorderProp[] = "Ctl3dBorder";
const int kMaxModules = 8;

HINSTANCE g_modules[kMaxModules];  // registered modules
bool g_autoSubclass[kMaxModules];
HHOOK g_hook = nullptr;

// The subclassed windows with the procedure they had and the control types they asked for.
// Kept here rather than in window properties: the subclass looks its window up on every
// message, and a property read is a trip to the window manager on some systems.
struct Subclassed {
    HWND window;
    WNDPROC old;
    unsigned types;
};
std::vector<Subclassed> g_subclassed;

// The list is shared by every thread of the program that calls the library. A critical section,
// not a slim reader/writer lock: Windows XP has no such lock.
class ListLock {
public:
    ListLock() { InitializeCriticalSection(&section_); }
    ~ListLock() { DeleteCriticalSection(&section_); }
    ListLock(const ListLock&) = delete;
    ListLock& operator=(const ListLock&) = delete;
    CRITICAL_SECTION* Section() { return &section_; }

private:
    CRITICAL_SECTION section_;
};
ListLock g_subclassedLock;

class Locked {
public:
    explicit Locked(ListLock& lock) : section_(lock.Section()) { EnterCriticalSection(section_); }
    ~Locked() { LeaveCriticalSection(section_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    CRITICAL_SECTION* section_;
};

bool FindSubclassed(HWND window, Subclassed* found) {
    Locked locked(g_subclassedLock);
    for (const Subclassed& s : g_subclassed) {
        if (s.window == window) {
            *found = s;
            return true;
        }
    }
    return false;
}

// Adds the window, or changes its types when it is already there.
void StoreSubclassed(const Subclassed& entry) {
    Locked locked(g_subclassedLock);
    bool known = false;
    for (Subclassed& s : g_subclassed) {
        if (s.window == entry.window) {
            s.types = entry.types;
            known = true;
        }
    }
    if (!known) g_subclassed.push_back(entry);
}

void ForgetSubclassed(HWND window) {
    Locked locked(g_subclassedLock);
    for (size_t i = 0; i < g_subclassed.size(); ++i) {
        if (g_subclassed[i].window == window) {
            g_subclassed.erase(g_subclassed.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
}

// The program's fixed palette: its dialogs are light grey whatever the system's colours.
const COLORREF kShadow = RGB(128, 128, 128);
const COLORREF kLight = RGB(255, 255, 255);

int ModuleSlot(HINSTANCE instance) {
    for (int i = 0; i < kMaxModules; ++i) {
        if (g_modules[i] && g_modules[i] == instance) return i;
    }
    return -1;
}

bool AnyAutoSubclass() {
    for (int i = 0; i < kMaxModules; ++i) {
        if (g_modules[i] && g_autoSubclass[i]) return true;
    }
    return false;
}

bool IsDialog(HWND window) {
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    return lstrcmpA(name, "#32770") == 0;
}

void DrawLine(HDC dc, const ctl3d::Line& l) {
    MoveToEx(dc, l.x1, l.y1, nullptr);
    LineTo(dc, l.x2, l.y2);
}

struct PaintContext {
    HWND parent;
    HDC dc;
    unsigned types;
};

BOOL CALLBACK PaintChildFrame(HWND child, LPARAM param) {
    const PaintContext& pc = *reinterpret_cast<const PaintContext*>(param);
    if (GetParent(child) != pc.parent || !IsWindowVisible(child)) return TRUE;
    char name[32] = "";
    GetClassNameA(child, name, sizeof name);
    const unsigned type = ctl3d::ControlType(name);
    const bool clientEdge = (GetWindowLongPtrA(child, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
    // The note of a border asked for at creation is read only for a control that could use it.
    if (!ctl3d::WantsSunkenFrame(type, pc.types, true, clientEdge)) return TRUE;
    const bool border = (GetWindowLongPtrA(child, GWL_STYLE) & WS_BORDER) != 0 ||
                        GetPropA(child, kBorderProp) != nullptr;
    if (!border) return TRUE;
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, pc.parent, reinterpret_cast<POINT*>(&r), 2);
    ctl3d::SunkenFrame f = ctl3d::FrameAround(r.left, r.top, r.right, r.bottom);
    HPEN shadow = CreatePen(PS_SOLID, 1, kShadow);
    HPEN light = CreatePen(PS_SOLID, 1, kLight);
    HGDIOBJ old = SelectObject(pc.dc, shadow);
    DrawLine(pc.dc, f.shadowTop);
    DrawLine(pc.dc, f.shadowLeft);
    SelectObject(pc.dc, light);
    DrawLine(pc.dc, f.lightBottom);
    DrawLine(pc.dc, f.lightRight);
    SelectObject(pc.dc, old);
    DeleteObject(shadow);
    DeleteObject(light);
    return TRUE;
}

void PaintFrames(HWND window, unsigned types) {
    suite::win32::WindowDc dc(window);
    PaintContext pc{window, dc, types};
    EnumChildWindows(window, PaintChildFrame, reinterpret_cast<LPARAM>(&pc));
}

INT_PTR GreyColours(WPARAM wParam) {
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetBkColor(dc, RGB(192, 192, 192));
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<INT_PTR>(GetStockObject(LTGRAY_BRUSH));
}

LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Subclassed entry;
    if (!FindSubclassed(window, &entry)) return DefWindowProcA(window, message, wParam, lParam);
    const WNDPROC old = entry.old;
    switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORMSGBOX:
        // A dialog's own procedure has the first word; what it leaves open becomes grey.
        if (IsDialog(window)) {
            DLGPROC proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(window, DWLP_DLGPROC));
            if (proc) {
                INT_PTR answer =
                    CallWindowProcA(reinterpret_cast<WNDPROC>(proc), window, message, wParam, lParam);
                if (answer) return answer;
            }
            return GreyColours(wParam);
        }
        break;
    case WM_PAINT: {
        LRESULT result = CallWindowProcA(old, window, message, wParam, lParam);
        PaintFrames(window, entry.types);
        return result;
    }
    case WM_NCDESTROY:
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
        ForgetSubclassed(window);
        return CallWindowProcA(old, window, message, wParam, lParam);
    default: break;
    }
    return CallWindowProcA(old, window, message, wParam, lParam);
}

bool Subclass(HWND window, unsigned types) {
    if (!window || !IsWindow(window)) return false;
    Subclassed entry;
    if (FindSubclassed(window, &entry)) {  // already ours: only the types change
        entry.types = types;
        StoreSubclassed(entry);
        return true;
    }
    LONG_PTR old = SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc));
    if (!old) return false;
    StoreSubclassed({window, reinterpret_cast<WNDPROC>(old), types});
    return true;
}

void NoteBorder(HWND window, const CREATESTRUCTA& cs) {
    char name[32] = "";
    GetClassNameA(window, name, sizeof name);
    if (ctl3d::WantsSunkenFrame(ctl3d::ControlType(name), CTL3D_ALL, (cs.style & WS_BORDER) != 0,
                                (cs.dwExStyle & WS_EX_CLIENTEDGE) != 0))
        SetPropA(window, kBorderProp, reinterpret_cast<HANDLE>(1));
}

LRESULT CALLBACK CbtHook(int code, WPARAM wParam, LPARAM lParam) {
    HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND) {
        const CBT_CREATEWNDA* create = reinterpret_cast<const CBT_CREATEWNDA*>(lParam);
        if (create->lpcs) {
            // Every dialog of the program's thread, its message boxes and common dialogs too,
            // whichever module's template they come from.
            if (IsDialog(window)) Subclass(window, CTL3D_ALL);
            if (create->lpcs->style & WS_CHILD) NoteBorder(window, *create->lpcs);
        }
    } else if (code == HCBT_DESTROYWND) {
        RemovePropA(window, kBorderProp);
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}

void UpdateHook() {
    if (AnyAutoSubclass() && !g_hook) {
        g_hook = SetWindowsHookExA(WH_CBT, CbtHook, nullptr, GetCurrentThreadId());
    } else if (!AnyAutoSubclass() && g_hook) {
        UnhookWindowsHookEx(g_hook);
        g_hook = nullptr;
    }
}

}  // namespace

extern "C" {

BOOL WINAPI Ctl3dRegister(HINSTANCE instance) {
    if (!instance) return FALSE;
    if (ModuleSlot(instance) >= 0) return TRUE;
    for (int i = 0; i < kMaxModules; ++i) {
        if (!g_modules[i]) {
            g_modules[i] = instance;
            g_autoSubclass[i] = false;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL WINAPI Ctl3dAutoSubclass(HINSTANCE instance) {
    int slot = ModuleSlot(instance);
    if (slot < 0) return FALSE;
    g_autoSubclass[slot] = true;
    UpdateHook();
    return g_hook != nullptr;
}

BOOL WINAPI Ctl3dSubclassDlg(HWND window, WORD types) {
    if (!Subclass(window, types)) return FALSE;
    // A window not on screen yet is painted whole when it shows.
    if (IsWindowVisible(window)) InvalidateRect(window, nullptr, FALSE);
    return TRUE;
}

// The look uses fixed colours, so a change of the system's colours needs nothing rebuilt.
BOOL WINAPI Ctl3dColorChange(void) { return TRUE; }

BOOL WINAPI Ctl3dUnregister(HINSTANCE instance) {
    int slot = ModuleSlot(instance);
    if (slot < 0) return FALSE;
    g_modules[slot] = nullptr;
    g_autoSubclass[slot] = false;
    UpdateHook();
    return TRUE;
}

}  // extern "C"
