/*
 * Shows one icon in the notification area and passes the shell's mouse notifications back as
 * events. The constructor creates a message-only window that carries this object as its state. The
 * shell posts kCallbackMessage to that window, and WindowProc hands the mouse message to OnNotify,
 * which fires the click events or opens the menu. Every shell call first rebuilds record_ through
 * FillRecord, and the icon and tip setters reach the shell only while Active is true.
 */
#include "jabster/ui/tray_icon.h"

#include <cstring>

#include "common/win32/window_class.h"
#include "common/win32/window_state.h"

namespace jabster::ui {

// The notification record in its first form: the shells of every Windows version accept it.
static_assert(NOTIFYICONDATAA_V1_SIZE <= sizeof(NOTIFYICONDATAA), "record size");
#ifndef _WIN64
// On 64-bit builds the pointer fields make the first form larger, so the exact size is checked
// only for 32-bit builds.
static_assert(NOTIFYICONDATAA_V1_SIZE == 88, "the first form has 88 bytes");
#endif

TTrayIcon::TTrayIcon(HINSTANCE instance) {
    // A message-only window: never shown, so no cursor.
    suite::win32::WindowClassLook hidden;
    hidden.arrowCursor = false;
    suite::win32::RegisterWindowClass(instance, kWindowClass, WindowProc, hidden);
    window_ =
        CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    // Messages sent during creation find no state and go straight to DefWindowProcA.
    suite::win32::AttachState(window_, this);
}

TTrayIcon::~TTrayIcon() {
    if (active_) Remove();
    if (icon_) DestroyIcon(icon_);
    suite::win32::DetachState(window_);
    DestroyWindow(window_);
}

void TTrayIcon::SetActive(bool value) {
    // Setting the current value again does nothing, so the icon is never added or deleted twice.
    if (value == active_) return;
    active_ = value;
    if (value)
        Add();
    else
        Remove();
}

void TTrayIcon::SetIcon(HICON icon) {
    // The old icon is freed only after the copy succeeds, so a failed copy keeps it.
    HICON copy = CopyIcon(icon);
    if (!copy) return;
    if (icon_) DestroyIcon(icon_);
    icon_ = copy;
    Update();
}

void TTrayIcon::SetToolTip(const std::string& text) {
    // Cutting the tip to 62 characters keeps the copy of size + 1 bytes in FillRecord within the
    // 64-byte field.
    toolTip_ = text.substr(0, kMaxToolTip);
    Update();
}

void TTrayIcon::SetPopupMenu(HMENU menu, HWND commandWindow) {
    popupMenu_ = menu;
    commandWindow_ = commandWindow;
}

void TTrayIcon::FillRecord() {
    record_ = {};
    record_.cbSize = NOTIFYICONDATAA_V1_SIZE;
    record_.hWnd = window_;
    // The window and uID 0 together name the one icon in every add, modify and delete.
    record_.uID = 0;
    record_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record_.uCallbackMessage = kCallbackMessage;
    record_.hIcon = icon_;
    std::memcpy(record_.szTip, toolTip_.c_str(), toolTip_.size() + 1);
}

void TTrayIcon::Add() {
    FillRecord();
    Shell_NotifyIconA(NIM_ADD, &record_);
    // The posted message later calls SetToolTip with the same text, which sends the record again
    // once the icon exists.
    if (toolTip_.empty()) PostMessageA(window_, kRefreshTipMessage, 0, 0);
}

void TTrayIcon::Update() {
    // While inactive, changes are only stored, and Add sends them when the icon is shown.
    if (!active_) return;
    FillRecord();
    Shell_NotifyIconA(NIM_MODIFY, &record_);
}

void TTrayIcon::Remove() {
    FillRecord();
    Shell_NotifyIconA(NIM_DELETE, &record_);
}

void TTrayIcon::OnNotify(LPARAM mouseMessage) {
    switch (mouseMessage) {
    case WM_LBUTTONUP:
        if (OnClick) OnClick(*this);
        break;
    case WM_LBUTTONDBLCLK:
        if (OnDblClick) OnDblClick(*this);
        break;
    case WM_RBUTTONUP: RightClick(); break;
    default: break;
    }
}

void TTrayIcon::RightClick() {
    POINT at = {};
    GetCursorPos(&at);
    if (popupMenu_) {
        // The menu only closes on a click elsewhere when our program is in the foreground.
        SetForegroundWindow(commandWindow_);
        MSG message;
        // Pending messages are handled before the menu opens, and a WM_QUIT is posted again so
        // that the main loop still sees it.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {  // leave it for the main loop
                PostQuitMessage(static_cast<int>(message.wParam));
                break;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        TrackPopupMenu(popupMenu_, TPM_RIGHTALIGN | TPM_LEFTBUTTON | TPM_RIGHTBUTTON, at.x, at.y, 0,
                       commandWindow_, nullptr);
        // Posting WM_NULL after the menu closes makes the owner process a message, which lets the
        // next menu close properly.
        PostMessageA(commandWindow_, WM_NULL, 0, 0);
    }
    // OnRightClick fires after any menu has closed, with the cursor position and shift 0, and it
    // fires even when no menu is set.
    if (OnRightClick) OnRightClick(*this, TMouseButton::Right, 0, at.x, at.y);
}

LRESULT CALLBACK TTrayIcon::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = suite::win32::StateOf<TTrayIcon>(window);
    if (self) {
        switch (message) {
        case kRefreshTipMessage: self->SetToolTip(self->toolTip_); return 0;
        case kCallbackMessage: self->OnNotify(lParam); return 0;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace jabster::ui
