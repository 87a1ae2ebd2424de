// The harness on a program of its own: starting, finding windows and controls, reading texts
// as Windows-1252 bytes, keystrokes, INI, registry, clipboard and exit codes.
#include "testing/harness/harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>

namespace {

const char kProbeTitle[] = "Probe f\xFCr Umlaute";

class HarnessTest : public ::testing::Test {
protected:
    wt::TempDir dir;
    wt::Program StartProbe() {
        return wt::Program::Start(wt::BinPath("harness_probe.exe"), "", dir.Path());
    }
    // Clicks a button of the probe's dialog that opens a modal one; that one once it shows.
    static HWND OpenFromProbe(const wt::Program& probe, HWND dialog, int button, const std::string& title) {
        wt::Click(wt::Control(dialog, button));
        return wt::WaitForDialog(title, probe.Pid());
    }
};

TEST_F(HarnessTest, GermanTextsArriveAsWindows1252Bytes) {
    wt::Program probe = StartProbe();
    HWND dialog = wt::WaitForWindow(kProbeTitle, probe.Pid());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(wt::Text(wt::Control(dialog, 101)),
              "Gr\xF6\xDF"
              "e \xE4ndern: \xDC"
              "bung f\xFCr \xC4pfel, \xD6l und So\xDF"
              "e");
    EXPECT_EQ(wt::Text(wt::Control(dialog, 102)),
              "Gr\xFC\xDF"
              "e aus dem Code: \xE4 \xF6 \xFC \xC4 \xD6 \xDC \xDF");
    EXPECT_EQ(wt::ListItems(wt::Control(dialog, 103)), (std::vector<std::string>{"M\xE4use",
                                                                                 "F\xFC"
                                                                                 "chse"}));
    const std::string shot = wt::ScreenshotOf(probe, "umlauts");
    EXPECT_EQ(shot, wt::ArtifactDir() +
                        "\\harness_probe-HarnessTest-GermanTextsArriveAsWindows1252Bytes-umlauts.bmp");
    EXPECT_TRUE(wt::FileExists(shot));
}

TEST_F(HarnessTest, KeystrokesReachTheProgramAndTheExitCodeIsRead) {
    wt::Program probe = StartProbe();
    HWND dialog = wt::WaitForWindow(kProbeTitle, probe.Pid());
    ASSERT_NE(dialog, nullptr);
    HWND edit = wt::Control(dialog, 102);
    wt::Activate(dialog);
    SetFocus(edit);
    wt::Send(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
    wt::SetText(edit, "");
    wt::TypeText("abc");
    EXPECT_TRUE(wt::WaitUntil([&] { return wt::Text(edit) == "abc"; }, 3000)) << wt::Text(edit);
    wt::PressKey(VK_ESCAPE);
    ASSERT_TRUE(probe.WaitExit());
    EXPECT_EQ(probe.ExitCode(), 7u);
}

// Click and Command return once the program has handled them, however long its handler takes,
// so a test reads the result at once; a handler that opens a modal loop does not hold the test.
TEST_F(HarnessTest, ClickAndCommandReturnOnceTheProgramHandledThem) {
    const struct {
        const char* name;
        void (*press)(HWND dialog);
    } cases[] = {
        {"Click", [](HWND dialog) { wt::Click(wt::Control(dialog, 104)); }},
        {"Command", [](HWND dialog) { wt::Command(dialog, 104); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wt::Program probe = StartProbe();
        HWND dialog = wt::WaitForWindow(kProbeTitle, probe.Pid());
        ASSERT_NE(dialog, nullptr);
        c.press(dialog);
        EXPECT_EQ(wt::Text(wt::Control(dialog, 105)), "erledigt");
    }
}

TEST_F(HarnessTest, AClickThatOpensAModalLoopReturnsWhileItRuns) {
    wt::Program probe = StartProbe();
    HWND dialog = wt::WaitForWindow(kProbeTitle, probe.Pid());
    ASSERT_NE(dialog, nullptr);
    HWND box = OpenFromProbe(probe, dialog, 106, "Probe-Hinweis");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(wt::Text(wt::Control(dialog, 105)), "offen");
    wt::Click(wt::Control(box, IDOK));
    EXPECT_TRUE(wt::WaitUntil([&] { return wt::Text(wt::Control(dialog, 105)) == "Hinweis geschlossen"; }))
        << wt::Text(wt::Control(dialog, 105));
}

// The dialog hides first and is destroyed after; what its caller does with the result comes
// only then. Press returns after that, also when the dialog takes messages while it goes.
TEST_F(HarnessTest, PressReturnsOnceTheCodeAfterAModalDialogRan) {
    wt::Program probe = StartProbe();
    HWND dialog = wt::WaitForWindow(kProbeTitle, probe.Pid());
    ASSERT_NE(dialog, nullptr);
    HWND slow = OpenFromProbe(probe, dialog, 107, "Probe-Ende");
    ASSERT_NE(slow, nullptr);
    wt::Press(slow, IDOK);
    EXPECT_EQ(wt::Text(wt::Control(dialog, 105)), "Ende behandelt");
}

std::atomic<int> g_doubleClicks{0};
std::string g_buttonsSeen;  // the buttons' messages as they came, with their times, to explain a failure

LRESULT CALLBACK CountDoubleClicks(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDBLCLK) ++g_doubleClicks;
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_LBUTTONUP) {
        g_buttonsSeen += message == WM_LBUTTONDOWN ? " down@" : message == WM_LBUTTONUP ? " up@" : " double@";
        g_buttonsSeen += std::to_string(GetMessageTime());
    }
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

// A window of the test's own that counts its double clicks, on a thread of its own that takes
// its input as a program's thread does.
class ClickTarget {
public:
    ClickTarget() {
        thread_ = std::thread([this] {
            WNDCLASSA windowClass = {};
            windowClass.style = CS_DBLCLKS;
            windowClass.lpfnWndProc = CountDoubleClicks;
            windowClass.hInstance = GetModuleHandleA(nullptr);
            windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
            windowClass.lpszClassName = "HarnessClickTarget";
            RegisterClassA(&windowClass);  // fails harmlessly for the second target
            created_.set_value(CreateWindowExA(WS_EX_TOPMOST, "HarnessClickTarget", "",
                                               WS_POPUP | WS_VISIBLE, 100, 100, 120, 80, nullptr,
                                               nullptr, GetModuleHandleA(nullptr), nullptr));
            MSG message;
            while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
        });
        window_ = created_.get_future().get();
    }
    ~ClickTarget() {
        wt::Post(window_, WM_CLOSE);
        thread_.join();
    }
    HWND Window() const { return window_; }

private:
    std::promise<HWND> created_;
    std::thread thread_;
    HWND window_ = nullptr;
};

// The system tells a double click from two clicks by the times the clicks' inputs carry: a
// double-click interval apart they are two clicks, a millisecond less is a double click.
TEST_F(HarnessTest, TheTimesOfClicksDecideADoubleClick) {
    const DWORD interval = GetDoubleClickTime();
    const struct {
        DWORD apart;
        int doubleClicks;
    } cases[] = {{interval - 1, 1}, {interval, 0}};
    for (const auto& c : cases) {
        ClickTarget target;
        ASSERT_NE(target.Window(), nullptr);
        g_doubleClicks = 0;
        g_buttonsSeen.clear();
        const DWORD now = GetTickCount();
        wt::ClickAtTime(target.Window(), 10, 10, now - c.apart);
        wt::ClickAtTime(target.Window(), 10, 10, now);
        EXPECT_EQ(g_doubleClicks, c.doubleClicks)
            << c.apart << " ms apart, clicks at " << now - c.apart << " and " << now << ", seen:"
            << g_buttonsSeen;
    }
}

TEST_F(HarnessTest, ProgramsAreEndedWithTheirObject) {
    HWND dialog;
    {
        wt::Program probe = StartProbe();
        dialog = wt::WaitForWindow(kProbeTitle, probe.Pid());
        ASSERT_NE(dialog, nullptr);
    }
    EXPECT_TRUE(wt::WaitForWindowGone(dialog, 5000));
}

TEST_F(HarnessTest, IniRegistryClipboardAndFilesRoundTrip) {
    std::string ini = dir.File("probe.ini");
    wt::IniWrite(ini, "Sektion",
                 "Schl\xFC"
                 "ssel",
                 "W\xE4rme");
    EXPECT_EQ(wt::IniRead(ini, "Sektion",
                          "Schl\xFC"
                          "ssel"),
              "W\xE4rme");
    EXPECT_EQ(wt::IniRead(ini, "Sektion", "fehlt", "vorgabe"), "vorgabe");

    wt::RegWrite("Software\\SuiteHarnessTest", "Wert", "\xDF");
    std::string value;
    EXPECT_TRUE(wt::RegRead("Software\\SuiteHarnessTest", "Wert", value));
    EXPECT_EQ(value, "\xDF");
    wt::RegDeleteKeyTree("Software\\SuiteHarnessTest");
    EXPECT_FALSE(wt::RegRead("Software\\SuiteHarnessTest", "Wert", value));

    wt::SetClipboardText("Zw\xF6lf");
    EXPECT_EQ(wt::ClipboardText(), "Zw\xF6lf");

    dir.Write("a.bin", std::string("x\0y", 3));
    EXPECT_EQ(dir.Read("a.bin"), std::string("x\0y", 3));
}

TEST_F(HarnessTest, AMessageBoxIsFoundReadAndPhotographed) {
    // A message box of this process, on a thread of its own, stands in for a program's.
    std::thread box([] { MessageBoxA(nullptr, "Datei fehlt: \xE4.txt", "Harness-Hinweis", MB_OK); });
    HWND shown = wt::WaitForDialog("Harness-Hinweis", GetCurrentProcessId());
    EXPECT_EQ(wt::WaitForDialog("Harness-Hinweis", GetCurrentProcessId() + 4, 200), nullptr);
    if (shown) {
        EXPECT_EQ(wt::MessageBoxText(shown), "Datei fehlt: \xE4.txt");
        EXPECT_EQ(wt::CurrentTestName(), "HarnessTest-AMessageBoxIsFoundReadAndPhotographed");
        std::string path = wt::Screenshot("harness-" + wt::CurrentTestName());
        EXPECT_TRUE(wt::FileExists(path)) << path;
        wt::Post(shown, WM_COMMAND, IDOK);
    }
    box.join();
    ASSERT_NE(shown, nullptr);
}

}  // namespace
