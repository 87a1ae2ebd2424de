// TTrayIcon: one icon with a tool tip in the notification area. It turns the shell's mouse
// notifications into events and pops up its menu on a right click; the shell talks to it
// through a hidden message window of its own.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>

namespace jabster::ui {

enum class TMouseButton { Left, Right, Middle };

class TTrayIcon {
public:
    using TNotifyEvent = std::function<void(TTrayIcon& sender)>;
    using TMouseEvent =
        std::function<void(TTrayIcon& sender, TMouseButton button, unsigned shift, int x, int y)>;

    static constexpr UINT kCallbackMessage = WM_USER + 1;    // the shell's notifications
    static constexpr UINT kRefreshTipMessage = WM_USER + 2;  // re-send the tool tip later
    // Characters of tool tip kept; the record's 64-character field holds them and the zero.
    static constexpr size_t kMaxToolTip = 62;
    static constexpr char kWindowClass[] = "TTrayIcon";

    explicit TTrayIcon(HINSTANCE instance);
    ~TTrayIcon();
    TTrayIcon(const TTrayIcon&) = delete;
    TTrayIcon& operator=(const TTrayIcon&) = delete;

    bool Active() const { return active_; }
    void SetActive(bool value);
    // Kept with the component's other properties; nothing reads it while the program runs.
    bool ShowDesigning() const { return showDesigning_; }
    void SetShowDesigning(bool value) { showDesigning_ = value; }
    // The component keeps its own copy of the icon.
    void SetIcon(HICON icon);
    const std::string& ToolTip() const { return toolTip_; }
    void SetToolTip(const std::string& text);
    // The menu of a right click; its commands go to commandWindow as WM_COMMAND.
    void SetPopupMenu(HMENU menu, HWND commandWindow);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnRightClick;

    HWND Handle() const { return window_; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnNotify(LPARAM mouseMessage);
    void RightClick();
    void FillRecord();
    void Add();
    void Update();
    void Remove();

    HWND window_ = nullptr;
    HICON icon_ = nullptr;
    bool active_ = false;
    bool showDesigning_ = false;
    std::string toolTip_;
    HMENU popupMenu_ = nullptr;
    HWND commandWindow_ = nullptr;
    NOTIFYICONDATAA record_{};
};

}  // namespace jabster::ui
