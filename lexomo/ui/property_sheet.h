// A modal property sheet on the platform's control, with pages that read their settings when
// first shown and write them only when the sheet is confirmed with OK. The Apply button is
// enabled and relabelled "Hilfe": it opens the help of the page on top. Cancel reads "Abbruch".
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace lexomo {

class PropertyPage {
public:
    explicit PropertyPage(int templateId) : templateId_(templateId) {}
    virtual ~PropertyPage() = default;
    PropertyPage(const PropertyPage&) = delete;
    PropertyPage& operator=(const PropertyPage&) = delete;

    int TemplateId() const { return templateId_; }
    bool Shown() const { return window_ != nullptr; }

    virtual void OnInit() {}
    virtual bool OnCommand(int /*id*/, int /*code*/) { return false; }
    // The sheet was confirmed with OK; only pages that were shown are asked.
    virtual void OnOk() {}
    virtual void OnHelp() {}

protected:
    HWND Window() const { return window_; }
    HWND Item(int id) const { return GetDlgItem(window_, id); }
    bool Checked(int id) const { return IsDlgButtonChecked(window_, id) == BST_CHECKED; }
    void Check(int id, bool on) { CheckDlgButton(window_, id, on ? BST_CHECKED : BST_UNCHECKED); }

private:
    friend struct PropertySheetAccess;
    int templateId_;
    HWND window_ = nullptr;
};

// Runs the sheet; true when it was confirmed with OK.
bool RunPropertySheet(HWND owner, const std::string& caption, const std::vector<PropertyPage*>& pages);

}  // namespace lexomo
