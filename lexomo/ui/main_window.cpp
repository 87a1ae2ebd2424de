/*
 * Runs the main window. A heap CMainFrame is handed over at creation, attached at WM_NCCREATE and
 * deleted at WM_NCDESTROY. WM_CREATE makes the status bar and starts a one-second clock timer.
 * Menu commands that map to a set key load that set, run the exercise dialog and then the reward
 * check. Other commands open option, info or help windows. Paints fill the client area grey and
 * centre the background picture named by the settings.
 */
#include "lexomo/ui/main_window.h"

#include "lexomo/ui/dialogs.h"
#include "lexomo/ui/picture.h"
#include "lexomo/resources/resource.h"
#include "lexomo/ui/status_bar.h"
#include "lexomo/core/vocabulary.h"
#include "lexomo/core/vocabulary_commands.h"

#include "common/win32/gdi.h"
#include "common/win32/window_class.h"
#include "common/win32/window_state.h"

namespace lexomo {
namespace {

// Fires every 1000 ms to refresh the status bar clock.
constexpr UINT_PTR kClockTimer = 1;

// The main window's state: the trainer, the set being exercised and the status bar.
struct CMainFrame {
    CTrainerApp* trainer = nullptr;
    WordList words;  // the set being exercised
    // Created in OnCreate. Its visibility drives the menu check mark and the toggle command.
    StatusBar statusBar;
};

// The title is the first line of the frame's resource string.
std::string FrameTitle(HINSTANCE instance) {
    // If the string cannot be loaded, the zeroed buffer gives an empty title.
    char text[256] = {};
    LoadStringA(instance, IDR_MAINFRAME, text, sizeof text);
    std::string title(text);
    // "Lexomo\nRest" gives "Lexomo". Without a newline, find returns npos and the whole string is
    // kept.
    return title.substr(0, title.find('\n'));
}

LRESULT OnCreate(HWND window, CMainFrame& frame) {
    // Returning -1 makes CreateWindowExA fail, so CreateMainWindow returns null and WinMain exits
    // with 1.
    if (!frame.statusBar.Create(window, IDC_MAIN_STATUS_BAR)) return -1;
    // The clock is filled at once instead of a second later.
    frame.statusBar.UpdateClock();
    SetTimer(window, kClockTimer, 1000, nullptr);
    return 0;
}

// Grey, then the background picture of the settings centred; loaded anew every time.
LRESULT OnPaint(HWND window, CMainFrame& frame) {
    suite::win32::PaintDc paint(window);
    RECT client;
    GetClientRect(window, &client);
    suite::win32::Brush grey(CreateSolidBrush(RGB(128, 128, 128)));
    FillRect(paint.Get(), &client, grey.Get());
    Picture background(LoadBmpOrGif(frame.trainer->settings.BackgroundForMainWindow()));
    DrawCentred(paint.Get(), client, background);
    return 0;
}

// The body of every vocabulary command: load, exercise, reward check.
void StartExercise(HWND window, CMainFrame& frame, const std::string& setKey, unsigned commandId) {
    CTrainerApp& trainer = *frame.trainer;
    // The layout is read before loading and is passed to the exercise dialog.
    const int layout = trainer.settings.SetLayout(setKey);
    // The set is loaded into frame.words, which the dialog keeps by reference while it runs.
    if (LoadVocabularySet(trainer.settings, setKey, frame.words)) {
        RunExerciseDialog(window, trainer, frame.words, commandId, layout, setKey);
    } else {
        ShowMessage(window, kCannotReadSetMessage);
    }
    // The reward check runs even when the set could not be read.
    GiveReward(window, trainer);
}

void ToggleStatusBar(HWND window, CMainFrame& frame) {
    ShowWindow(frame.statusBar.Window(), frame.statusBar.Visible() ? SW_HIDE : SW_SHOW);
    // Repaints the client area so that the strip the bar covered or uncovered is redrawn.
    InvalidateRect(window, nullptr, TRUE);
}

void RunSettings(HWND window, CMainFrame& frame) {
    LexomoSettings& settings = frame.trainer->settings;
    RunOptionsDialog(window, *frame.trainer);
    // The options dialog raises this flag. The window repaints only then and lowers the flag
    // again.
    if (settings.BackgroundChanged() != 0) {
        InvalidateRect(window, nullptr, TRUE);
        settings.SetBackgroundChanged(0);
    }
}

LRESULT OnCommand(HWND window, CMainFrame& frame, unsigned id) {
    // Any id with a set key is a vocabulary command. Ids that match neither that nor the switch
    // are ignored.
    const std::string setKey = SetKeyOfCommand(id);
    if (!setKey.empty()) {
        StartExercise(window, frame, setKey, id);
        return 0;
    }
    CTrainerApp& trainer = *frame.trainer;
    switch (id) {
    case IDM_SETTINGS: RunSettings(window, frame); break;
    case IDM_TEXT_COLOUR: RunTextColourDialog(window, trainer); break;
    case IDM_SOUND: RunSoundDialog(window, trainer); break;
    case IDM_CHOOSE_SPELLING: RunVocabularyChoiceDialog(window, trainer); break;
    case IDM_OWN_PRAISE: RunOwnPraiseDialog(window, trainer); break;
    case IDM_CONTACT: RunContactDialog(window); break;
    case ID_APP_ABOUT: RunAboutDialog(window); break;
    case ID_VIEW_STATUS_BAR: ToggleStatusBar(window, frame); break;
    case IDM_REFORM_RULES:
    case IDM_WORD_LIST:
    case IDM_INTERNET:
    // These four menu items open help topics chosen by their command id.
    case IDM_LETTER: ShowHelpContext(window, CommandHelpContext(id)); break;
    case ID_HELP_FINDER: ShowHelpContents(window); break;
    // Goes through WM_CLOSE, so the default handling destroys the window and WM_DESTROY posts the
    // quit.
    case ID_APP_EXIT: SendMessageA(window, WM_CLOSE, 0, 0); break;
    }
    return 0;
}

LRESULT OnInitMenuPopup(CMainFrame& frame, HMENU popup) {
    // The check mark is refreshed each time a menu opens, so it follows the toggle.
    CheckMenuItem(popup, ID_VIEW_STATUS_BAR,
                  MF_BYCOMMAND | (frame.statusBar.Visible() ? MF_CHECKED : MF_UNCHECKED));
    frame.statusBar.OnInitMenuPopup();
    return 0;
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Attaches the CMainFrame handed over by CreateMainWindow. Messages before WM_NCCREATE, such
    // as WM_GETMINMAXINFO, find no state and go to DefWindowProcA.
    if (message == WM_NCCREATE) suite::win32::TakeCreateState<CMainFrame>(window, lParam);
    CMainFrame* frame = suite::win32::StateOf<CMainFrame>(window);
    if (!frame) return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_CREATE: return OnCreate(window, *frame);
    case WM_ERASEBKGND: return 1;  // the paint fills everything
    case WM_PAINT: return OnPaint(window, *frame);
    case WM_SIZE: frame->statusBar.Resize(); return 0;
    case WM_TIMER:
        if (wParam == kClockTimer) frame->statusBar.UpdateClock();
        return 0;
    // The low word is the command id, from the menu or from an accelerator such as F1.
    case WM_COMMAND: return OnCommand(window, *frame, LOWORD(wParam));
    case WM_INITMENUPOPUP: return OnInitMenuPopup(*frame, reinterpret_cast<HMENU>(wParam));
    case WM_MENUSELECT:
        frame->statusBar.OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
        return 0;
    case WM_DESTROY:
        // The clock timer is stopped before the window goes. The quit message ends the loop in
        // WinMain.
        KillTimer(window, kClockTimer);
        PostQuitMessage(0);
        return 0;
    // WM_NCDESTROY is the last message. The state is freed here and the message still reaches
    // DefWindowProcA.
    case WM_NCDESTROY: suite::win32::DeleteState<CMainFrame>(window); break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

bool RegisterMainClass(HINSTANCE instance) {
    suite::win32::WindowClassLook frame;
    // Redrawing on any size change keeps the background picture centred.
    frame.style = CS_HREDRAW | CS_VREDRAW;
    frame.icon = LoadIconA(instance, MAKEINTRESOURCEA(IDR_MAINFRAME));
    frame.menu = MAKEINTRESOURCEA(IDR_MAINFRAME);
    return suite::win32::RegisterWindowClass(instance, kMainWindowClass, MainWindowProc, frame);
}

HWND CreateMainWindow(HINSTANCE instance, CTrainerApp& trainer) {
    // The window owns its state from WM_NCCREATE on and deletes it at WM_NCDESTROY.
    auto frame = std::make_unique<CMainFrame>();
    frame->trainer = &trainer;
    // FrameTitle supplies the caption. HandOver passes the state as the creation parameter that
    // WM_NCCREATE takes over.
    return CreateWindowExA(0, kMainWindowClass, FrameTitle(instance).c_str(),
                           WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
                           suite::win32::HandOver(frame));
}

}  // namespace lexomo
