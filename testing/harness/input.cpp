// Messages and input sent to a program, each waited for until the program has handled it.
#include "testing/harness/harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace wt {

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, 15000, &result);
    return static_cast<LRESULT>(result);
}

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PostMessageA(window, message, wParam, lParam);
}

bool Handled(HWND window, int timeoutMs) {
    DWORD_PTR result = 0;
    if (SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(timeoutMs), &result))
        return true;
    // A window destroyed on the way (a dialog that ended) or a program that ended has handled
    // all it will; only a thread that stopped answering is a failure.
    if (GetLastError() != ERROR_TIMEOUT || !IsWindow(window)) return true;
    ADD_FAILURE() << "the program did not handle its messages within " << timeoutMs << " ms (window "
                  << ClassOf(window) << " \"" << Text(window) << "\")";
    return false;
}

void Painted(HWND window) {
    Handled(window);
    // Paints at once, through WM_PAINT sent to each window that waits for it.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // The first answer comes before the thread runs out of messages, the second after it did
    // and flushed its drawing.
    Handled(window);
    Handled(window);
}

void ProgramPainted(DWORD pid) {
    WindowQuery query;
    query.pid = pid;
    for (HWND window : FindWindows(query)) Painted(window);
}

// Sent, not posted: a thread takes the messages sent to it in order, before anything posted, so
// the WM_NULL of Handled() behind it is answered once this one was handled or its loop runs.
void Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    SendNotifyMessageA(window, message, wParam, lParam);
    Handled(window);
}

bool InputHandled(HWND window, int events) {
    // One turn more than events: a key typed also posts its character.
    for (int turn = 0; turn <= events; ++turn)
        if (!Handled(window)) return false;
    return true;
}

void Click(HWND button) { Deliver(button, BM_CLICK); }

void Press(HWND dialog, int buttonId, int timeoutMs) {
    HWND button = Control(dialog, buttonId);
    if (!button) {
        ADD_FAILURE() << "no button " << buttonId << " in \"" << Text(dialog) << "\"";
        return;
    }
    const std::string title = Text(dialog);
    const DialogEnd end(dialog);
    Click(button);
    if (!end.Wait(timeoutMs))
        ADD_FAILURE() << "\"" << title << "\" stayed open after button " << buttonId;
}

void Command(HWND window, int commandId) { Deliver(window, WM_COMMAND, MAKEWPARAM(commandId, 0)); }

void SetText(HWND control, const std::string& text) {
    SendMessageTimeoutA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL,
                        5000, nullptr);
}

void Activate(HWND window) {
    SetForegroundWindow(window);
    if (!WaitUntil([&] { return GetForegroundWindow() == window; }, 5000))
        ADD_FAILURE() << "window \"" << Text(window) << "\" did not come to the foreground";
    // The activation reaches the window's thread as messages sent behind the switch.
    Handled(window);
}

namespace {
INPUT KeyInput(WORD vk, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}
}  // namespace

void PressKey(WORD virtualKey, bool ctrl, bool shift, bool alt) {
    // The keys and their modifiers in one input: Wine brings the keyboard state in line with the
    // X server's when a window gets the X focus, and a modifier sent alone may be let go by that
    // before the key behind it arrives (a "}" came as "]" on a loaded machine).
    std::vector<INPUT> inputs;
    if (ctrl) inputs.push_back(KeyInput(VK_CONTROL, false));
    if (shift) inputs.push_back(KeyInput(VK_SHIFT, false));
    if (alt) inputs.push_back(KeyInput(VK_MENU, false));
    inputs.push_back(KeyInput(virtualKey, false));
    inputs.push_back(KeyInput(virtualKey, true));
    if (alt) inputs.push_back(KeyInput(VK_MENU, true));
    if (shift) inputs.push_back(KeyInput(VK_SHIFT, true));
    if (ctrl) inputs.push_back(KeyInput(VK_CONTROL, true));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof inputs[0]);
    if (HWND target = GetForegroundWindow()) InputHandled(target, static_cast<int>(inputs.size()));
}

void TypeText(const std::string& text) {
    for (char c : text) {
        SHORT scan = VkKeyScanA(c);
        if (scan == -1) continue;
        PressKey(LOBYTE(scan), HIBYTE(scan) & 2, HIBYTE(scan) & 1, HIBYTE(scan) & 4);
    }
}

namespace {
// A mouse input that moves the pointer to a screen point; time 0: the moment it is taken.
INPUT MoveInput(POINT screen, DWORD time = 0) {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = (screen.x * 65535 + width / 2) / (width - 1);
    input.mi.dy = (screen.y * 65535 + height / 2) / (height - 1);
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    input.mi.time = time;
    return input;
}

void MouseClick(HWND window, int x, int y, bool right, DWORD time) {
    // Move and click in one absolute input: under Wine a separate SetCursorPos may not have
    // reached the input queue when the button goes down.
    POINT point{x, y};
    ClientToScreen(window, &point);
    INPUT input[3] = {MoveInput(point, time), MoveInput(point, time), MoveInput(point, time)};
    input[1].mi.dwFlags |= right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    input[2].mi.dwFlags |= right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    SendInput(3, input, sizeof input[0]);
    InputHandled(window, 3);
}
}  // namespace

void ClickAt(HWND window, int x, int y, bool right) { MouseClick(window, x, y, right, 0); }

void ClickAtTime(HWND window, int x, int y, DWORD time) { MouseClick(window, x, y, false, time); }

void MoveMouseTo(HWND window, int x, int y) {
    for (int dx : {-2, 0}) {
        POINT point{x + dx, y};
        if (window) ClientToScreen(window, &point);
        INPUT input = MoveInput(point);
        SendInput(1, &input, sizeof input);
        WaitUntil(
            [&] {
                POINT now{};
                return GetCursorPos(&now) && now.x == point.x && now.y == point.y;
            },
            5000);
    }
}

bool WaitUntil(const std::function<bool()>& pred, int timeoutMs) {
    DWORD start = GetTickCount();
    for (;;) {
        if (pred()) return true;
        if (static_cast<int>(GetTickCount() - start) > timeoutMs) return false;
        ::Sleep(25);
    }
}

void LetTimePass(int ms) { ::Sleep(ms); }

}  // namespace wt
