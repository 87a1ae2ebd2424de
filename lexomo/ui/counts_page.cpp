// Options page "Witze-/Aufgabenanzahl": the texts are stored as typed; the readers take their
// leading digits.
#include "modal_dialog.h"
#include "options_pages.h"
#include "resource.h"

namespace lexomo {

CountsPage::CountsPage(LexomoSettings& settings) : OptionsPage(IDD_PAGE_COUNTS, settings) {}

void CountsPage::OnInit() {
    SetWindowTextTo(Item(IDC_COUNTS_TASKS), settings_.TaskCountText());
    SetWindowTextTo(Item(IDC_COUNTS_JOKES), settings_.JokeCountText());
}

void CountsPage::OnOk() {
    settings_.SetTaskCountText(WindowText(Item(IDC_COUNTS_TASKS)));
    settings_.SetJokeCountText(WindowText(Item(IDC_COUNTS_JOKES)));
}

}  // namespace lexomo
