// "Auswahl des Wortschatzes": old or reformed spelling for the next exercises.
#include "lexomo/ui/dialogs.h"
#include "lexomo/ui/modal_dialog.h"
#include "lexomo/resources/resource.h"

namespace lexomo {
namespace {

class CVocabularyChoiceDlg : public ModalDialog {
public:
    explicit CVocabularyChoiceDlg(CTrainerApp& trainer)
        : ModalDialog(IDD_CHOOSE_SPELLING), trainer_(trainer) {}

private:
    // Spelling 0 is old and 1 is reformed; any other stored value leaves both buttons unchecked.
    void OnInit() override {
        const int spelling = trainer_.settings.Spelling();
        Check(IDC_SPELLING_OLD, spelling == 0);
        Check(IDC_SPELLING_REFORMED, spelling == 1);
    }
    bool OnCommand(int id, int /*code*/) override {
        if (id == IDHELP) {
            ShowHelpContext(Window(), DialogHelpContext(IDD_CHOOSE_SPELLING));
            return true;
        }
        // Returning false passes every other id, IDCANCEL included, on to the ModalDialog base.
        if (id != IDOK) return false;
        // With neither button checked the stored spelling stays as it was, but the dialog still
        // ends with IDOK.
        if (Checked(IDC_SPELLING_OLD))
            trainer_.settings.SetSpelling(0);
        else if (Checked(IDC_SPELLING_REFORMED))
            trainer_.settings.SetSpelling(1);
        End(IDOK);
        return true;
    }

    CTrainerApp& trainer_;
};

}  // namespace

void RunVocabularyChoiceDialog(HWND owner, CTrainerApp& trainer) {
    CVocabularyChoiceDlg dialog(trainer);
    dialog.Run(owner);
}

}  // namespace lexomo
