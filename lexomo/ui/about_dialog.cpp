// "Info über Lexomo": name and version.
#include "dialogs.h"
#include "modal_dialog.h"
#include "resource.h"

namespace lexomo {

void RunAboutDialog(HWND owner) {
    ModalDialog dialog(IDD_ABOUT);
    dialog.Run(owner);
}

}  // namespace lexomo
