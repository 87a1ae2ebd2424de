// Options page "Belohnungsart": pictures, jokes, either at random, or none.
#include "lexomo/ui/modal_dialog.h"
#include "lexomo/ui/options_pages.h"
#include "lexomo/resources/resource.h"

namespace lexomo {
namespace {

// A button's index is the stored reward kind: 0 pictures, 1 jokes, 2 random, 3 none.
constexpr int kKindButtons[] = {IDC_REWARD_PICTURES, IDC_REWARD_JOKES, IDC_REWARD_RANDOM,
                                IDC_REWARD_NONE};

}  // namespace

CMyPropertyPage1::CMyPropertyPage1(LexomoSettings& settings) : OptionsPage(IDD_PAGE_REWARD, settings) {}

void CMyPropertyPage1::OnInit() {
    const int kind = settings_.RewardKindForOptions();
    // A stored kind outside 0 to 3 leaves all four buttons unchecked.
    for (int value = 0; value < 4; ++value) Check(kKindButtons[value], value == kind);
}

void CMyPropertyPage1::OnOk() {
    for (int value = 0; value < 4; ++value) {
        // When no button is checked, nothing is written; when several are checked, the last one
        // wins.
        if (Checked(kKindButtons[value])) settings_.SetRewardKind(value);
    }
}

}  // namespace lexomo
