// The base of the trainer's modal dialogs: a dialog template run with DialogBoxParamA, the
// object attached at WM_INITDIALOG, one virtual per concern, and the picture buttons drawn for
// the derived dialog. OK and Cancel end the dialog unless the derived class handles them.
#pragma once

#include "common/win32/window_text.h"
#include "lexomo/ui/picture_button.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace lexomo {

using suite::win32::WindowText;
void SetWindowTextTo(HWND window, const std::string& text);
// Centres a window over its owner (or the screen when it has none).
void CentreOverOwner(HWND window);

class ModalDialog {
public:
    explicit ModalDialog(int templateId) : templateId_(templateId) {}
    virtual ~ModalDialog() = default;
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    INT_PTR Run(HWND owner);
    int TemplateId() const { return templateId_; }

protected:
    HWND Window() const { return window_; }
    HWND Item(int id) const { return GetDlgItem(window_, id); }
    bool Checked(int id) const { return IsDlgButtonChecked(window_, id) == BST_CHECKED; }
    void Check(int id, bool on) { CheckDlgButton(window_, id, on ? BST_CHECKED : BST_UNCHECKED); }
    void End(INT_PTR result) { EndDialog(window_, result); }

    // Makes a control a picture button of the pair "<name>U"/"<name>D".
    PictureButton& AttachPictureButton(int id, const std::string& name);

    virtual void OnInit() {}
    // True when handled; OK and Cancel otherwise end the dialog with their id.
    virtual bool OnCommand(int /*id*/, int /*code*/) { return false; }
    // Any other message; true when handled, with the dialog procedure's result.
    virtual bool OnMessage(UINT /*message*/, WPARAM, LPARAM, INT_PTR& /*result*/) { return false; }

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    int templateId_;
    HWND window_ = nullptr;
    std::vector<std::unique_ptr<PictureButton>> buttons_;
};

}  // namespace lexomo
