// The picture reward: a random picture of [Bilder], drawn anew (and drawn again at random) on
// every repaint, with applause.
#include "lexomo/ui/dialogs.h"
#include "lexomo/ui/modal_dialog.h"
#include "common/win32/gdi.h"
#include "lexomo/ui/picture.h"
#include "lexomo/resources/resource.h"
#include "lexomo/core/rewards.h"

namespace lexomo {
namespace {

class CPictureRewardDlg : public ModalDialog {
public:
    explicit CPictureRewardDlg(CTrainerApp& trainer)
        : ModalDialog(IDD_PICTURE_REWARD), trainer_(trainer) {}

private:
    void OnInit() override {
        // The size is set before centring, because CentreOverOwner centres the window's current
        // rectangle.
        SetWindowPos(Window(), nullptr, 0, 0, 620, 435, SWP_NOZORDER | SWP_NOACTIVATE);
        CentreOverOwner(Window());
        PictureButton& ok = AttachPictureButton(IDOK, "OK");
        // Centres the button within 600 pixels; a button 100 wide, for example, lands at x 250.
        SetWindowPos(ok.Window(), nullptr, (600 - ok.Size().cx) / 2, 350, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (trainer_.settings.Sound()) PlaySoundFile("applaus.wav");
    }

    bool OnMessage(UINT message, WPARAM, LPARAM, INT_PTR&) override {
        // All other messages take the base handling, so OK ends the dialog.
        if (message != WM_PAINT) return false;
        suite::win32::PaintDc paint(Window());
        const int count = trainer_.settings.PictureCount();
        // The generator is reseeded on every repaint, so each repaint may draw a different
        // picture.
        SeedWithClock(trainer_.random);
        const int number = PictureKeyNumber(trainer_.random, count);
        // The loaded picture is freed when this handler returns.
        Picture picture(LoadBmpOrGif(trainer_.settings.PictureName(number)));
        RECT client;
        GetClientRect(Window(), &client);
        DrawCentred(paint.Get(), client, picture);
        return true;
    }

    CTrainerApp& trainer_;
};

}  // namespace

void RunPictureRewardDialog(HWND owner, CTrainerApp& trainer) {
    CPictureRewardDlg dialog(trainer);
    dialog.Run(owner);
}

}  // namespace lexomo
