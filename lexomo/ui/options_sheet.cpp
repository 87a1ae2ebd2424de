// "Einstellungen": the four option pages in one sheet.
#include "dialogs.h"
#include "options_pages.h"
#include "resource.h"

namespace lexomo {

void OptionsPage::OnHelp() { ShowHelpContext(Window(), DialogHelpContext(TemplateId())); }

// The four pages live on this stack frame for the whole modal run of the sheet.
void RunOptionsSheet(HWND owner, Trainer& trainer) {
    RewardPage reward(trainer.settings);
    MethodPage method(trainer.settings);
    CountsPage counts(trainer.settings);
    BackgroundPage background(trainer.settings);
    // LoadStringA cuts a longer caption to 63 characters; the zeroed buffer leaves the caption
    // empty when the string resource is missing.
    char caption[64] = {};
    LoadStringA(GetModuleHandleA(nullptr), IDS_OPTIONS_CAPTION, caption, sizeof caption);
    RunPropertySheet(owner, caption, {&reward, &method, &counts, &background});
}

}  // namespace lexomo
