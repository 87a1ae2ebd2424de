// DLG_SUCHEN: finds a proverb by a piece of its English or German text.
#include "common/win32/window_state.h"
#include "provio/ui/dialog_common.h"
#include "provio/ui/dialogs.h"
#include "provio/app/paging.h"
#include "provio/ui/program.h"
#include "provio/app/proverb_text.h"
#include "provio/resources/resource.h"
#include "provio/app/texts.h"

namespace provio {

namespace {

// The search texts are typed up to 30 characters but read with room for 29: a 30th character
// typed is not searched for. The program has always searched so, and the engine would take
// texts of up to 256 characters.
constexpr int kSearchTextLimit = 30;
constexpr int kSearchTextRoom = 29;
constexpr int kSearchDialogOffset = 80;

bool OnOk(HWND dialog, SearchHit& hit) {
    const std::string english = TrimRight(ControlText(dialog, IDC_SEARCH_ENGLISH, kSearchTextRoom));
    const std::string german = TrimRight(ControlText(dialog, IDC_SEARCH_GERMAN, kSearchTextRoom));
    if (english.empty() && german.empty()) return false;
    // The German text counts only when no English text is given.
    const char* field = english.empty() ? kFieldGerman : kFieldEnglish;
    const std::string& text = english.empty() ? german : english;

    LumbraEngine& engine = TheProgram().engine;
    HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    const int32_t found = engine.DbFind(field, text);
    SetCursor(old);
    if (found < 0) {
        ShowNote(dialog, kNoMatch, MB_ICONINFORMATION);
        return false;
    }
    const HitPlace place = PlaceHit(found, engine.DbCount());
    hit.firstShown = place.firstShown;
    hit.line = place.line;
    return true;
}

}  // namespace

INT_PTR CALLBACK DLGSuchen(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (INT_PTR brush = suite::win32::GreyDialogColours(message, wParam)) return brush;
    switch (message) {
    case WM_INITDIALOG:
        suite::win32::AttachDialogState<SearchHit>(dialog, lParam);
        SendDlgItemMessageA(dialog, IDC_SEARCH_ENGLISH, EM_LIMITTEXT, kSearchTextLimit, 0);
        SendDlgItemMessageA(dialog, IDC_SEARCH_GERMAN, EM_LIMITTEXT, kSearchTextLimit, 0);
        PlaceOverMain(dialog, kSearchDialogOffset);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK: {
            auto* hit = suite::win32::StateOf<SearchHit>(dialog);
            if (OnOk(dialog, *hit)) EndDialog(dialog, 1);
            return TRUE;
        }
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case IDC_HELP_BUTTON: HelpTopic(dialog, kHelpSearch); return TRUE;
        }
        break;
    }
    return FALSE;
}

bool RunSearchDialog(HWND owner, SearchHit& hit) {
    return DialogBoxParamA(TheProgram().instance, "DLG_SUCHEN", owner, DLGSuchen,
                           reinterpret_cast<LPARAM>(&hit)) == 1;
}

}  // namespace provio
