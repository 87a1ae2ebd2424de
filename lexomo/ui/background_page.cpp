// Options page "Hintergrundbild": the main window's picture, chosen from the listed ones.
#include "lexomo/ui/modal_dialog.h"
#include "lexomo/ui/options_pages.h"
#include "lexomo/resources/resource.h"
#include "lexomo/core/rewards.h"

namespace lexomo {

// Hands the page's dialog id and the shared settings to OptionsPage.
CMyPropertyPage4::CMyPropertyPage4(LexomoSettings& settings)
    : OptionsPage(IDD_PAGE_BACKGROUND, settings) {}

// Fills the name field with the current picture and the list with the names from
// BackgroundPictureNames.
void CMyPropertyPage4::OnInit() {
    SetWindowTextTo(Item(IDC_BACKGROUND_NAME), settings_.BackgroundForOptions());
    for (const std::string& name : BackgroundPictureNames(settings_)) {
        SendMessageA(Item(IDC_BACKGROUND_LIST), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
}

// Only the Set button is handled here; any other id returns false. With nothing selected it still
// reports the command as handled and changes nothing.
bool CMyPropertyPage4::OnCommand(int id, int /*code*/) {
    if (id != IDC_BACKGROUND_SET) return false;
    HWND list = Item(IDC_BACKGROUND_LIST);
    const LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR) return true;
    const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(selected), 0);
    // The buffer is one longer so LB_GETTEXT has room for its terminating NUL. A negative length,
    // such as LB_ERR, counts as 0. The resize afterwards drops the NUL.
    std::string name(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(name.data()));
    name.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    SetWindowTextTo(Item(IDC_BACKGROUND_NAME), name);
    return true;
}

// Runs only when the sheet is confirmed. It stores whatever the name field shows and sets the
// changed flag to 1, even when the name is the same as before.
void CMyPropertyPage4::OnOk() {
    settings_.SetBackground(WindowText(Item(IDC_BACKGROUND_NAME)));
    settings_.SetBackgroundChanged(1);
}

}  // namespace lexomo
