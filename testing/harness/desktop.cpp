// Holding Wine's desktop for the whole test run.
#include "testing/harness/harness.h"

namespace wt {

namespace {

// The holder window lives in a thread of its own that answers its messages: a top-level window
// that does not answer would stall every broadcast, such as a DDE conversation's first call,
// while the test thread waits for a program.
DWORD WINAPI HoldDesktop(void* ready) {
    CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleA(nullptr),
                    nullptr);
    SetEvent(static_cast<HANDLE>(ready));
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}

}  // namespace

void ClaimDesktop() {
    static const bool claimed = [] {
        HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        HANDLE thread = CreateThread(nullptr, 0, HoldDesktop, ready, 0, nullptr);
        if (thread) {
            WaitForSingleObject(ready, 10000);
            CloseHandle(thread);
        }
        if (ready) CloseHandle(ready);
        return thread != nullptr;
    }();
    (void)claimed;
}

}  // namespace wt
