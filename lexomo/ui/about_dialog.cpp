// "Info über Lexomo": name and version.
#include "dialogs.h"
#include "modal_dialog.h"
#include "resource.h"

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
