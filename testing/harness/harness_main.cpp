// Entry point of every Windows test: GoogleTest plus a screenshot of the screen whenever a
// test fails, saved under the artefact directory with the test's name.
#include "harness.h"

#include <gtest/gtest.h>

namespace {

class ScreenshotOnFailure : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (!info.result()->Failed()) return;
        std::string name = std::string(info.test_suite_name()) + "." + info.name();
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)) && c != '.') c = '_';
        std::string path = wt::ArtifactDir() + "\\" + name + ".bmp";
        if (wt::SaveScreenshot(path)) printf("screenshot: %s\n", path.c_str());
    }
};

// Holds the desktop (see main) from a thread of its own that answers its messages: a window
// that does not answer would stall every broadcast, such as a DDE conversation's first call.
DWORD WINAPI HoldDesktop(void* ready) {
    HWND holder = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    SetEvent(static_cast<HANDLE>(ready));
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    if (holder) DestroyWindow(holder);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Under Wine the first process that needs the desktop starts the desktop process as its
    // child, and that process ends once no window uses it. A program under test runs in a job
    // that is ended with it and would take the desktop along, leaving the next program a stale
    // one. A hidden window of the test process holds the desktop for the whole run.
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    DWORD holderThread = 0;
    HANDLE holder = CreateThread(nullptr, 0, HoldDesktop, ready, 0, &holderThread);
    if (holder) WaitForSingleObject(ready, 10000);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScreenshotOnFailure);
    int result = RUN_ALL_TESTS();
    if (holder) {
        PostThreadMessageA(holderThread, WM_QUIT, 0, 0);
        WaitForSingleObject(holder, 5000);
        CloseHandle(holder);
    }
    if (ready) CloseHandle(ready);
    return result;
}
