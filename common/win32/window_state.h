// Per-window state: one struct per window, kept in the window's GWLP_USERDATA slot.
//
// A window attaches its state at WM_NCCREATE (from CreateWindowExA's creation parameter) or a
// dialog at WM_INITDIALOG (from DialogBoxParamA's parameter), every message handler looks it up
// from the handle, and a window that owns its state deletes it at WM_NCDESTROY, the last message
// it receives. Before the state is attached (the first messages of a window come before
// WM_NCCREATE) the lookup returns nullptr.
//
// A window that owns its state takes it over at WM_NCCREATE: the creator holds it in a
// std::unique_ptr and passes HandOver(state) to CreateWindowExA. Creation can fail before
// WM_NCCREATE (a class not registered, a CBT hook refusing the window, no memory); the state then
// is still the creator's and goes with its owner. Once taken, a failure later in the creation
// still ends in WM_NCDESTROY, where the window deletes it.
#pragma once

#include <windows.h>

#include <memory>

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

// At WM_NCCREATE: the state that CreateWindowExA carried as its last argument, borrowed from a
// creator that outlives the window.
template <class State>
State* AttachCreateState(HWND window, LPARAM lParam) {
    auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    return AttachState(window, static_cast<State*>(create->lpCreateParams));
}

// The creation parameter that hands state to a window taking it with TakeCreateState.
template <class State>
void* HandOver(std::unique_ptr<State>& state) {
    return &state;
}

// At WM_NCCREATE of a window that owns its state: takes it from the creator's owner.
template <class State>
State* TakeCreateState(HWND window, LPARAM lParam) {
    auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    auto* owner = static_cast<std::unique_ptr<State>*>(create->lpCreateParams);
    return AttachState(window, owner->release());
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
