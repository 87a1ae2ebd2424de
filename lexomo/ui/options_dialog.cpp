// "Einstellungen": the four option pages in one sheet.
#include "lexomo/ui/dialogs.h"
#include "lexomo/ui/options_pages.h"
#include "lexomo/resources/resource.h"

namespace lexomo {
namespace {

// The options dialog: the four pages in one property sheet.
class COptionsSheet {
public:
    explicit COptionsSheet(LexomoSettings& settings)
        : page1_(settings), page2_(settings), page3_(settings), page4_(settings) {}

    // True when confirmed with OK; every page that was shown has then written its keys.
    bool Run(HWND owner) {
        return RunPropertySheet(owner, ResourceString(IDS_OPTIONS_CAPTION),
                                {&page1_, &page2_, &page3_, &page4_});
    }

private:
    CMyPropertyPage1 page1_;
    CMyPropertyPage2 page2_;
    CMyPropertyPage3 page3_;
    CMyPropertyPage4 page4_;
};

}  // namespace

void OptionsPage::OnHelp() { ShowHelpContext(Window(), DialogHelpContext(TemplateId())); }

void RunOptionsDialog(HWND owner, CTrainerApp& trainer) {
    COptionsSheet sheet(trainer.settings);
    sheet.Run(owner);
}

}  // namespace lexomo
