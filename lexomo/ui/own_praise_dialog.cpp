// "Eigene Lobe eingeben": the praise texts in a sorted list, stored in list order on OK.
#include "lexomo/ui/dialogs.h"
#include "lexomo/ui/modal_dialog.h"
#include "lexomo/resources/resource.h"
#include "lexomo/core/rewards.h"

#include <vector>

namespace lexomo {
namespace {

// Edits the praise list. Nothing is written back unless OK is pressed; Cancel reaches the base
// handling and ends the dialog unchanged.
class COwnPraiseDlg : public ModalDialog {
public:
    explicit COwnPraiseDlg(CTrainerApp& trainer) : ModalDialog(IDD_OWN_PRAISE), trainer_(trainer) {}

private:
    HWND List() const { return Item(IDC_PRAISE_LIST); }

    void OnInit() override {
        // Limits typing in the entry field; Add trims the text to the same length again.
        SendMessageA(Item(IDC_PRAISE_NEW), EM_LIMITTEXT, kPraiseMaxLength, 0);
        for (const std::string& text : ReadPraiseList(trainer_.settings)) {
            SendMessageA(List(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
    }

    bool OnCommand(int id, int /*code*/) override {
        switch (id) {
        case IDC_PRAISE_ADD: {
            std::string text = WindowText(Item(IDC_PRAISE_NEW));
            // With a limit of 40, for example, a 45-character text keeps only its first 40
            // characters.
            if (text.size() > kPraiseMaxLength) text.resize(kPraiseMaxLength);
            SendMessageA(List(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
            const LRESULT count = SendMessageA(List(), LB_GETCOUNT, 0, 0);
            // Selects the last row of the list.
            SendMessageA(List(), LB_SETCURSEL, static_cast<WPARAM>(count - 1), 0);
            SetWindowTextTo(Item(IDC_PRAISE_NEW), "");
            return true;
        }
        case IDC_PRAISE_DELETE: {
            const LRESULT selected = SendMessageA(List(), LB_GETCURSEL, 0, 0);
            // LB_ERR means nothing is selected, so Delete then does nothing.
            if (selected != LB_ERR)
                SendMessageA(List(), LB_DELETESTRING, static_cast<WPARAM>(selected), 0);
            return true;
        }
        case IDOK:
            // The list is read back in its displayed order and replaces the stored praise texts as
            // a whole.
            WritePraiseList(trainer_.settings, ListTexts());
            End(IDOK);
            return true;
        case IDHELP: ShowHelpContext(Window(), DialogHelpContext(IDD_OWN_PRAISE)); return true;
        }
        return false;
    }

    std::vector<std::string> ListTexts() const {
        std::vector<std::string> texts;
        const LRESULT count = SendMessageA(List(), LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            const LRESULT length = SendMessageA(List(), LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
            // One extra byte holds the terminator that LB_GETTEXT writes. For "Super", a length of
            // 5 gives a 6-byte buffer, which is then resized back to 5. A negative LB_ERR length
            // counts as 0.
            std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
            SendMessageA(List(), LB_GETTEXT, static_cast<WPARAM>(i),
                         reinterpret_cast<LPARAM>(text.data()));
            text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
            texts.push_back(text);
        }
        return texts;
    }

    CTrainerApp& trainer_;
};

}  // namespace

void RunOwnPraiseDialog(HWND owner, CTrainerApp& trainer) {
    COwnPraiseDlg dialog(trainer);
    dialog.Run(owner);
}

}  // namespace lexomo
