// "Sound": sounds on or off.
#include "lexomo/ui/dialogs.h"
#include "lexomo/ui/modal_dialog.h"
#include "lexomo/resources/resource.h"

namespace lexomo {
namespace {

class CSoundDlg : public ModalDialog {
public:
    explicit CSoundDlg(CTrainerApp& trainer) : ModalDialog(IDD_SOUND), trainer_(trainer) {}

private:
    void OnInit() override {
        // Uses the "OK2" and "CANCEL2" bitmap pairs.
        AttachPictureButton(IDOK, "OK2");
        AttachPictureButton(IDCANCEL, "CANCEL2");
        // Any nonzero stored value shows as on.
        Check(IDC_SOUND_ON, trainer_.settings.Sound() != 0);
    }
    bool OnCommand(int id, int /*code*/) override {
        // Cancel reaches the base handling and ends the dialog without saving.
        if (id != IDOK) return false;
        // The setting is stored as 1 or 0.
        trainer_.settings.SetSound(Checked(IDC_SOUND_ON) ? 1 : 0);
        End(IDOK);
        return true;
    }

    CTrainerApp& trainer_;
};

}  // namespace

void RunSoundDialog(HWND owner, CTrainerApp& trainer) {
    CSoundDlg dialog(trainer);
    dialog.Run(owner);
}

}  // namespace lexomo
