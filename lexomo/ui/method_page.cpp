// Options page "Lernmethode": the method, the selection of the tasks, centring and the display
// time of the Blitz method.
#include "lexomo/ui/digit_edit.h"
#include "lexomo/ui/modal_dialog.h"
#include "lexomo/ui/options_pages.h"
#include "lexomo/core/options_rules.h"
#include "lexomo/resources/resource.h"

namespace lexomo {
namespace {

// A button's index is the stored method value, so the array order must match the values that
// Method and SetMethod use.
constexpr int kMethodButtons[] = {IDC_METHOD_NORMAL, IDC_METHOD_FLASH, IDC_METHOD_BACKWARDS};

}  // namespace

CMyPropertyPage2::CMyPropertyPage2(LexomoSettings& settings) : OptionsPage(IDD_PAGE_METHOD, settings) {}

void CMyPropertyPage2::OnInit() {
    Check(IDC_METHOD_RANDOM, settings_.RandomSelection() != 0);
    Check(IDC_METHOD_CENTRED, settings_.CentredForOptions() != 0);
    Check(IDC_METHOD_REPETITIONS, settings_.Repetitions() != 0);
    // The display-time field accepts typed digits only. Its text is stored as typed in OnOk.
    CDigitEdit::Attach(Item(IDC_METHOD_DISPLAY_TIME));
    const int method = settings_.Method();
    // A stored method outside 0 to 2 leaves all three buttons unchecked.
    for (int value = 0; value < 3; ++value) Check(kMethodButtons[value], value == method);
    SetWindowTextTo(Item(IDC_METHOD_DISPLAY_TIME), settings_.DisplayTimeText());
}

bool CMyPropertyPage2::OnCommand(int id, int code) {
    // Only clicks on the random and repetitions boxes are handled. Everything else goes to the
    // default handling.
    if (code != BN_CLICKED || (id != IDC_METHOD_RANDOM && id != IDC_METHOD_REPETITIONS)) return false;
    SelectionBoxes boxes{Checked(IDC_METHOD_RANDOM), Checked(IDC_METHOD_REPETITIONS)};
    bool refused = false;
    if (id == IDC_METHOD_RANDOM)
        AfterRandomClicked(boxes);
    else
        refused = AfterRepetitionsClicked(boxes);
    // The rules may change the repetitions box. The random box is left as the user clicked it.
    Check(IDC_METHOD_REPETITIONS, boxes.repetitions);
    // When AfterRepetitionsClicked refuses, the box has already been set back from boxes, and the
    // message explains why.
    if (refused) ShowMessage(Window(), kRepetitionsStayOnMessage);
    return true;
}

void CMyPropertyPage2::OnOk() {
    settings_.SetRandomSelection(Checked(IDC_METHOD_RANDOM) ? 1 : 0);
    settings_.SetRepetitions(Checked(IDC_METHOD_REPETITIONS) ? 1 : 0);
    settings_.SetCentred(Checked(IDC_METHOD_CENTRED) ? 1 : 0);
    // If no method button is checked, the stored method stays unchanged.
    for (int value = 0; value < 3; ++value) {
        if (Checked(kMethodButtons[value])) settings_.SetMethod(value);
    }
    settings_.SetDisplayTimeText(WindowText(Item(IDC_METHOD_DISPLAY_TIME)));
}

}  // namespace lexomo
