// "Fragen und Probleme ?": where help is found.
#include "lexomo/ui/dialogs.h"
#include "lexomo/ui/modal_dialog.h"
#include "lexomo/resources/resource.h"

namespace lexomo {
namespace {

class CContactDlg : public ModalDialog {
public:
    CContactDlg() : ModalDialog(IDD_CONTACT) {}

private:
    void OnInit() override { AttachPictureButton(IDOK, "OK"); }
};

}  // namespace

void RunContactDialog(HWND owner) {
    CContactDlg dialog;
    dialog.Run(owner);
}

}  // namespace lexomo
