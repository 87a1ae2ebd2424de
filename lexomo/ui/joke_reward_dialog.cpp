// The joke reward: a random joke file drawn line by line over "joke.bmp", with laughter.
#include "lexomo/ui/dialogs.h"
#include "lexomo/ui/modal_dialog.h"
#include "lexomo/ui/picture.h"
#include "lexomo/resources/resource.h"
#include "lexomo/core/rewards.h"

#include "common/win32/gdi.h"

namespace lexomo {
namespace {

class CJokeRewardDlg : public ModalDialog {
public:
    explicit CJokeRewardDlg(CTrainerApp& trainer) : ModalDialog(IDD_JOKE_REWARD), trainer_(trainer) {}

private:
    void OnInit() override {
        // The window is resized before it is centred, so the centring uses the final 630 by 440
        // size.
        SetWindowPos(Window(), nullptr, 0, 0, 630, 440, SWP_NOZORDER | SWP_NOACTIVATE);
        CentreOverOwner(Window());
        font_.Reset(CreateFontA(25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
        PictureButton& ok = AttachPictureButton(IDOK, "OK");
        // The OK button is centred on a width of 640 at y 350. A button 100 pixels wide lands at x
        // 270.
        SetWindowPos(ok.Window(), nullptr, (640 - ok.Size().cx) / 2, 350, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        const int count = trainer_.settings.JokeCount();
        SeedWithClock(trainer_.random);
        // With no jokes configured, the window shows only the picture and OK. The generator has
        // already been seeded at this point.
        if (count == 0) return;
        const int number = JokeNumber(trainer_.random, count);
        // If the joke file cannot be read, the laughter is skipped.
        if (!ReadLineFile(JokeFileName(number), lines_)) return;
        if (trainer_.settings.Sound()) PlaySoundFile("Lachen.wav");
    }

    bool OnMessage(UINT message, WPARAM, LPARAM, INT_PTR&) override {
        if (message != WM_PAINT) return false;
        suite::win32::PaintDc paint(Window());
        HDC dc = paint.Get();
        Picture background(LoadBmp("joke.bmp"));
        DrawAt(dc, 0, 0, background);
        suite::win32::Selection font(dc, font_.Get());
        SetBkMode(dc, TRANSPARENT);
        SIZE letter{};
        // The line spacing is the height of "W" plus 3 pixels, starting at (75, 100). An extent of
        // 29 puts the lines at y 100, 132 and 164.
        GetTextExtentPoint32A(dc, "W", 1, &letter);
        int y = 100;
        for (const std::string& line : lines_) {
            TextOutA(dc, 75, y, line.data(), static_cast<int>(line.size()));
            y += letter.cy + 3;
        }
        return true;
    }

    CTrainerApp& trainer_;
    suite::win32::Font font_;
    WordList lines_;
};

}  // namespace

void RunJokeRewardDialog(HWND owner, CTrainerApp& trainer) {
    CJokeRewardDlg dialog(trainer);
    dialog.Run(owner);
}

}  // namespace lexomo
