// Per-window state: one struct per window, kept in the window's GWLP_USERDATA slot.
//
// A window attaches its state at WM_NCCREATE (from CreateWindowExA's creation parameter) or a
// dialog at WM_INITDIALOG (from DialogBoxParamA's parameter), every message handler looks it up
// from the handle, and a window that owns its state deletes it at WM_NCDESTROY, the last message
// it receives. Before the state is attached (the first messages of a window come before
// WM_NCCREATE) the lookup returns nullptr.
#pragma once

#include <windows.h>

namespace suite::win32 {

template <class State>
State* StateOf(HWND window) {
    return reinterpret_cast<State*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

template <class State>
State* AttachState(HWND window, State* state) {
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    return state;
}

// At WM_NCCREATE: the state that CreateWindowExA carried as its last argument.
template <class State>
State* AttachCreateState(HWND window, LPARAM lParam) {
    auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    return AttachState(window, static_cast<State*>(create->lpCreateParams));
}

// At WM_INITDIALOG: the state that DialogBoxParamA or CreateDialogParamA carried.
template <class State>
State* AttachDialogState(HWND dialog, LPARAM lParam) {
    return AttachState(dialog, reinterpret_cast<State*>(lParam));
}

// For state the window does not own (a modal dialog's caller keeps it on its stack).
inline void DetachState(HWND window) { SetWindowLongPtrA(window, GWLP_USERDATA, 0); }

// At WM_NCDESTROY: detaches the state the window owns and deletes it.
template <class State>
void DeleteState(HWND window) {
    State* state = StateOf<State>(window);
    DetachState(window);
    delete state;
}

}  // namespace suite::win32
