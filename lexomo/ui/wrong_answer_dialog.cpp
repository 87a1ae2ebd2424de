// "Oh! Oooooh!": after a wrong answer the child chooses to see the solution or to try again.
#include "lexomo/ui/dialogs.h"
#include "lexomo/ui/modal_dialog.h"
#include "lexomo/resources/resource.h"

namespace lexomo {
namespace {

class CWrongAnswerDlg : public ModalDialog {
public:
    CWrongAnswerDlg() : ModalDialog(IDD_WRONG_ANSWER) {}

private:
    void OnInit() override {
        AttachPictureButton(IDOK, "LOESEN");
        AttachPictureButton(IDCANCEL, "NOCHMALS");
    }
};

}  // namespace

bool RunWrongAnswerDialog(HWND owner) {
    CWrongAnswerDlg dialog;
    return dialog.Run(owner) == IDOK;
}

}  // namespace lexomo
