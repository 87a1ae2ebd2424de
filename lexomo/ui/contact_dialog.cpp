// "Fragen und Probleme ?": where help is found.
#include "dialogs.h"
#include "modal_dialog.h"
#include "resource.h"

namespace lexomo {
namespace {

class ContactDialog : public ModalDialog {
public:
    ContactDialog() : ModalDialog(IDD_CONTACT) {}

private:
    void OnInit() override { AttachPictureButton(IDOK, "OK"); }
};

}  // namespace

void RunContactDialog(HWND owner) {
    ContactDialog dialog;
    dialog.Run(owner);
}

}  // namespace lexomo
