// "Info über Lexomo": name and version.
#include "lexomo/ui/dialogs.h"
#include "lexomo/ui/modal_dialog.h"
#include "lexomo/resources/resource.h"

namespace lexomo {
namespace {

class CAboutDlg : public ModalDialog {
public:
    CAboutDlg() : ModalDialog(IDD_ABOUT) {}
};

}  // namespace

void RunAboutDialog(HWND owner) {
    CAboutDlg dialog;
    dialog.Run(owner);
}

}  // namespace lexomo
