// Options page "Witze-/Aufgabenanzahl": the texts are stored as typed; the readers take their
// leading digits.
#include "lexomo/ui/modal_dialog.h"
#include "lexomo/ui/options_pages.h"
#include "lexomo/resources/resource.h"

namespace lexomo {

CMyPropertyPage3::CMyPropertyPage3(LexomoSettings& settings) : OptionsPage(IDD_PAGE_COUNTS, settings) {}

void CMyPropertyPage3::OnInit() {
    SetWindowTextTo(Item(IDC_COUNTS_TASKS), settings_.TaskCountText());
    SetWindowTextTo(Item(IDC_COUNTS_JOKES), settings_.JokeCountText());
}

void CMyPropertyPage3::OnOk() {
    settings_.SetTaskCountText(WindowText(Item(IDC_COUNTS_TASKS)));
    settings_.SetJokeCountText(WindowText(Item(IDC_COUNTS_JOKES)));
}

}  // namespace lexomo
