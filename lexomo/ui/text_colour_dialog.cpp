// "Textfarbe": the platform's colour choice for the texts of the exercise window, with the 16
// custom colours kept in the settings file.
#include "lexomo/ui/dialogs.h"

#include <commdlg.h>

namespace lexomo {
namespace {

// RGB packs the three 8-bit components and FromColorRef unpacks them, so a colour survives the
// round trip unchanged.
COLORREF ToColorRef(const TextColour& colour) { return RGB(colour.red, colour.green, colour.blue); }
TextColour FromColorRef(COLORREF colour) {
    return TextColour{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

}  // namespace

void RunTextColourDialog(HWND owner, CTrainerApp& trainer) {
    LexomoSettings& settings = trainer.settings;
    // The dialog edits this copy in place through lpCustColors; it reaches the settings only after
    // the user confirms.
    COLORREF custom[LexomoSettings::kCustomColourCount];
    for (int i = 0; i < LexomoSettings::kCustomColourCount; ++i) {
        custom[i] = ToColorRef(settings.CustomColour(i));
    }
    CHOOSECOLORA choice = {};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = owner;
    choice.rgbResult = ToColorRef(settings.TextColourForDialog());
    choice.lpCustColors = custom;
    // CC_RGBINIT makes the dialog open with rgbResult, the current text colour, already selected.
    choice.Flags = CC_RGBINIT;
    using ChooseColorProc = BOOL(WINAPI*)(CHOOSECOLORA*);
    auto chooseColour = reinterpret_cast<ChooseColorProc>(LateProc("comdlg32.dll", "ChooseColorA"));
    // A missing library, a missing function or a cancelled dialog returns here and leaves all
    // settings unchanged.
    if (!chooseColour || !chooseColour(&choice)) return;
    for (int i = 0; i < LexomoSettings::kCustomColourCount; ++i) {
        settings.SetCustomColour(i, FromColorRef(custom[i]));
    }
    settings.SetTextColour(FromColorRef(choice.rgbResult));
}

}  // namespace lexomo
