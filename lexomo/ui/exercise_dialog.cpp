// The exercise window: one set worked through task by task, the verdict written on the way out
// through the close request.
#include "lexomo/ui/dialogs.h"
#include "lexomo/core/exercise.h"
#include "lexomo/ui/modal_dialog.h"
#include "lexomo/ui/picture.h"
#include "lexomo/resources/resource.h"

#include "common/win32/gdi.h"
#include "common/win32/subclass.h"

namespace lexomo {
namespace {

// The timer id of the Blitz display time. OnMessage handles only this id and leaves every other
// timer to the default handling.
constexpr UINT_PTR kFlashTimer = 20;
// The same blue is the text background that FieldColours sets and the colour of the blue_ brush,
// so the text cells and the filled field match.
constexpr COLORREF kFieldBlue = RGB(0, 0, 255);
constexpr const char* kBackground = "BackGround.bmp";
// The three sounds play only when options_.sound is set (see Play).
constexpr const char* kWrongSound = "ohoh.wav";
constexpr const char* kTryAgainSound = "gemein.wav";
constexpr const char* kSolvedSound = "drum.wav";
// Picture pairs of button 1: an answer is awaited, or the task is settled.
constexpr const char* kCheckPictures = "OK";
constexpr const char* kNextPictures = "NEXT";

// Escape in the multi-line answer field would close the window through a close request,
// which writes the verdict; it leaves the exercise like the Escape key elsewhere.
LRESULT AnswerField(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                    const suite::win32::PreviousProc& previous) {
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
        // Posting instead of sending lets this keystroke handler return before the dialog starts
        // to end.
        PostMessageA(GetParent(edit), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    }
    // The WM_CHAR that TranslateMessage makes from the same Escape is eaten too, so it never
    // reaches the edit control.
    if (message == WM_CHAR && wParam == VK_ESCAPE) return 0;
    return previous(message, wParam, lParam);
}

class CExerciseDlg : public ModalDialog {
public:
    // The set's title and comment are read once here, by set key, and are reused for every task of
    // this exercise.
    CExerciseDlg(CTrainerApp& trainer, WordList& words, unsigned commandId, int layout,
                 const std::string& setKey)
        : ModalDialog(IDD_EXERCISE),
          trainer_(trainer),
          words_(words),
          commandId_(commandId),
          layout_(layout),
          title_(trainer.settings.SetTitle(setKey)),
          comment_(trainer.settings.SetComment(setKey)) {}

private:
    void OnInit() override;
    bool OnCommand(int id, int code) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

    void NewTask();
    void CheckAnswer();
    void AdvanceTask();
    void ShowPraise();
    void OnFlashTimer();
    void Paint();
    HBRUSH FieldColours(HDC dc);
    void Play(const char* sound) const {
        if (options_.sound) PlaySoundFile(sound);
    }

    CTrainerApp& trainer_;
    WordList& words_;
    unsigned commandId_;
    int layout_;
    std::string title_;
    std::string comment_;
    // Filled by ReadExerciseOptions in OnInit. Until then it holds default values, which Play also
    // reads.
    ExerciseOptions options_;
    std::unique_ptr<Exercise> exercise_;
    // The IDOK picture button. Its pictures switch between the OK pair (answer awaited) and the
    // NEXT pair (task settled).
    PictureButton* button1_ = nullptr;
    // Whichever of the two answer fields is shown, chosen by options_.centred.
    HWND answer_ = nullptr;
    bool showing_ = false;  // the Blitz question is on the screen, the answer field locked
    // Held as members because WM_SETFONT does not take ownership, so a font must outlive the
    // controls that use it.
    suite::win32::Font exerciseFont_;
    suite::win32::Font praiseFont_;
    suite::win32::Font inputFont_;
    suite::win32::Brush blue_;
};

void CExerciseDlg::OnInit() {
    // If this brush cannot be created, FieldColours falls back to the stock white brush.
    blue_.Reset(CreateSolidBrush(kFieldBlue));
    const LexomoSettings& settings = trainer_.settings;
    // The question and answer fonts share a height derived from the longest entry and the big and
    // small font settings. The praise font has the fixed height kPraiseFontHeight.
    const int height =
        ExerciseFontHeight(settings.LongestEntry(), settings.FontBig(), settings.FontSmall());
    // Every attribute except the height and the face is left at zero.
    auto makeFont = [](int pixels, const std::string& face) {
        return CreateFontA(pixels, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, face.c_str());
    };
    exerciseFont_.Reset(makeFont(height, settings.ExerciseFont()));
    inputFont_.Reset(makeFont(height, settings.InputFont()));
    praiseFont_.Reset(makeFont(kPraiseFontHeight, settings.PraiseFont()));
    SetWindowTextTo(Window(), title_);
    button1_ = &AttachPictureButton(IDOK, kCheckPictures);
    AttachPictureButton(IDCANCEL, "CANCEL");
    AttachPictureButton(IDHELP, "HELPBUTTON");

    // Must come before answer_ is chosen, because the choice depends on options_.centred.
    options_ = ReadExerciseOptions(settings, layout_);
    answer_ = Item(options_.centred ? IDC_EXERCISE_ANSWER : IDC_EXERCISE_ANSWER_LEFT);
    SendMessageA(Item(IDC_EXERCISE_QUESTION), WM_SETFONT, reinterpret_cast<WPARAM>(exerciseFont_.Get()),
                 FALSE);
    SendMessageA(Item(IDC_EXERCISE_COMMENT), WM_SETFONT, reinterpret_cast<WPARAM>(praiseFont_.Get()),
                 FALSE);
    SendMessageA(answer_, WM_SETFONT, reinterpret_cast<WPARAM>(inputFont_.Get()), FALSE);
    // Both fields get the limit, whichever of them is shown.
    for (int id : {IDC_EXERCISE_ANSWER, IDC_EXERCISE_ANSWER_LEFT}) {
        // No entry is longer than one piece of the file, so a longer text can never be right.
        SendMessageA(Item(id), EM_LIMITTEXT, kPieceBytes, 0);
    }
    if (options_.centred) {
        ShowWindow(Item(IDC_EXERCISE_ANSWER_LEFT), SW_HIDE);
        ShowWindow(Item(IDC_EXERCISE_ANSWER), SW_SHOW);
    } else {
        // In the left layout, SS_CENTER is cleared from the question and comment texts so that
        // they line up with the left answer field.
        for (int id : {IDC_EXERCISE_QUESTION, IDC_EXERCISE_COMMENT}) {
            HWND text = Item(id);
            SetWindowLongPtrA(text, GWL_STYLE,
                              GetWindowLongPtrA(text, GWL_STYLE) & ~static_cast<LONG_PTR>(SS_CENTER));
        }
        ShowWindow(Item(IDC_EXERCISE_ANSWER_LEFT), SW_SHOW);
        ShowWindow(Item(IDC_EXERCISE_ANSWER), SW_HIDE);
    }
    suite::win32::Subclass(Item(IDC_EXERCISE_ANSWER), AnswerField);

    // The generator is reseeded for each exercise before the Exercise takes it by reference.
    SeedWithClock(trainer_.random);
    exercise_ = std::make_unique<Exercise>(options_, words_, trainer_.random);
    // NewTask fills the question, clears and focuses answer_, and under Blitz starts the display
    // timer.
    NewTask();
    SetWindowTextTo(Item(IDC_EXERCISE_ANSWER), "");
}

bool CExerciseDlg::OnCommand(int id, int /*code*/) {
    switch (id) {
    case IDOK:
        // IDOK does nothing while the Blitz question is on the screen.
        if (!showing_) CheckAnswer();
        return true;
    // Cancel ends the dialog without writing a verdict. Only the WM_CLOSE path stores one.
    case IDCANCEL: End(IDCANCEL); return true;
    // The help topic follows the menu command that started this exercise.
    case IDHELP: ShowHelpContext(Window(), CommandHelpContext(commandId_)); return true;
    }
    return false;
}

bool CExerciseDlg::OnMessage(UINT message, WPARAM wParam, LPARAM, INT_PTR& result) {
    switch (message) {
    case WM_CLOSE:
        // The close request: the verdict, then out like Cancel.
        trainer_.settings.SetVerdict(exercise_->Verdict());
        End(IDCANCEL);
        return true;
    case WM_TIMER:
        if (wParam != kFlashTimer) return false;
        OnFlashTimer();
        return true;
    case WM_PAINT: Paint(); return true;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        // The same text and background colours apply to the answer field and to every static text
        // of the dialog.
        result = reinterpret_cast<INT_PTR>(FieldColours(reinterpret_cast<HDC>(wParam)));
        return true;
    }
    return false;
}

// If the Exercise takes no task, only the failure message appears and the window keeps its
// previous contents.
void CExerciseDlg::NewTask() {
    const TaskResult taken = exercise_->NewTask();
    if (taken != TaskResult::TaskTaken) {
        ShowMessage(Window(), TaskFailureMessage(taken));
        return;
    }
    // Under Blitz the answer field, OK and Cancel stay disabled until OnFlashTimer enables them.
    // For example, a displayTimeMs of 1500 shows the question for 1.5 seconds.
    if (options_.method == kMethodFlash) {
        EnableWindow(answer_, FALSE);
        EnableWindow(Item(IDOK), FALSE);
        EnableWindow(Item(IDCANCEL), FALSE);
        showing_ = true;
        SetTimer(Window(), kFlashTimer, static_cast<UINT>(options_.displayTimeMs), nullptr);
    }
    SetWindowTextTo(Item(IDC_EXERCISE_QUESTION), exercise_->ShownQuestion());
    SetWindowTextTo(Item(IDC_EXERCISE_COMMENT), comment_);
    SetWindowTextTo(answer_, "");
    SetFocus(answer_);
}

void CExerciseDlg::OnFlashTimer() {
    // SetTimer repeats, so the timer is killed first to make this run once per task.
    KillTimer(Window(), kFlashTimer);
    showing_ = false;
    EnableWindow(answer_, TRUE);
    SetFocus(answer_);
    // The question is wiped so that the answer must be typed from memory.
    SetWindowTextTo(Item(IDC_EXERCISE_QUESTION), "");
    EnableWindow(Item(IDOK), TRUE);
    EnableWindow(Item(IDCANCEL), TRUE);
}

void CExerciseDlg::CheckAnswer() {
    // Advance moves on to the next task. Right keeps the task on screen, turns button 1 to NEXT
    // and shows praise. Wrong falls through to the handling below.
    switch (exercise_->CheckAnswer(WindowText(answer_))) {
    case Exercise::Check::Advance: AdvanceTask(); return;
    case Exercise::Check::Right:
        button1_->SetPictures(kNextPictures);
        ShowPraise();
        return;
    case Exercise::Check::Wrong: break;
    }
    Play(kWrongSound);
    // True means LOESEN: the answer is filled in and the task is marked solved. False means
    // NOCHMALS: the field is emptied for another attempt.
    if (RunWrongAnswerDialog(Window())) {
        SetWindowTextTo(answer_, exercise_->Answer());
        Play(kSolvedSound);
        button1_->SetPictures(kNextPictures);
        exercise_->Solve();
    } else {
        SetWindowTextTo(answer_, "");
        SetFocus(answer_);
        Play(kTryAgainSound);
    }
}

void CExerciseDlg::AdvanceTask() {
    // When no task is due, the close request is sent synchronously. It stores the verdict and ends
    // the dialog, so it is the normal way out.
    if (!exercise_->MoreTasksDue()) {
        SendMessageA(Window(), WM_CLOSE, 0, 0);
        return;
    }
    // Button 1 returns to its OK pictures before the next task appears. ResetAnswered is called
    // only after NewTask.
    button1_->SetPictures(kCheckPictures);
    NewTask();
    exercise_->ResetAnswered();
}

void CExerciseDlg::ShowPraise() {
    // The praise text is drawn from trainer_.random among options_.praiseCount numbered texts of
    // the settings.
    const int number = PraiseNumber(trainer_.random, options_.praiseCount);
    SetWindowTextTo(Item(IDC_EXERCISE_COMMENT), trainer_.settings.PraiseText(number));
}

void CExerciseDlg::Paint() {
    {
        suite::win32::PaintDc paint(Window());
        RECT client;
        GetClientRect(Window(), &client);
        Picture background(LoadBmp(kBackground));
        DrawStretched(paint.Get(), client, background);
    }
    // Not while a message box or the wrong-answer dialog is up over this window.
    if (IsWindowEnabled(Window())) SetFocus(answer_);
}

// The text colour comes from the settings on each call, so a changed colour shows at the next
// repaint.
HBRUSH CExerciseDlg::FieldColours(HDC dc) {
    const TextColour colour = trainer_.settings.TextColourForExercise();
    SetTextColor(dc, RGB(colour.red, colour.green, colour.blue));
    SetBkColor(dc, kFieldBlue);
    return blue_ ? blue_.Get() : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

}  // namespace

// Blocks until the exercise window closes. The dialog keeps a reference to words, so the caller's
// list must live until this function returns.
void RunExerciseDialog(HWND owner, CTrainerApp& trainer, WordList& words, unsigned commandId, int layout,
                       const std::string& setKey) {
    CExerciseDlg dialog(trainer, words, commandId, layout, setKey);
    dialog.Run(owner);
}

}  // namespace lexomo
