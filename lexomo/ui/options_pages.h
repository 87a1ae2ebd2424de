// The four pages of the options sheet, each in its own file. A page reads its keys when first
// shown and writes them when the sheet is confirmed.
#pragma once

#include "lexomo/ui/property_sheet.h"
#include "lexomo/ui/trainer.h"

namespace lexomo {

class OptionsPage : public PropertyPage {
public:
    OptionsPage(int templateId, LexomoSettings& settings)
        : PropertyPage(templateId), settings_(settings) {}
    void OnHelp() override;

protected:
    LexomoSettings& settings_;
};

// Page "Belohnungsart": which reward follows a perfect exercise.
class CMyPropertyPage1 : public OptionsPage {
public:
    explicit CMyPropertyPage1(LexomoSettings& settings);
    void OnInit() override;
    void OnOk() override;
};

// Page "Lernmethode": method, task selection, centring and display time.
class CMyPropertyPage2 : public OptionsPage {
public:
    explicit CMyPropertyPage2(LexomoSettings& settings);
    void OnInit() override;
    bool OnCommand(int id, int code) override;
    void OnOk() override;
};

// Page "Witze-/Aufgabenanzahl": the numbers of jokes and of tasks.
class CMyPropertyPage3 : public OptionsPage {
public:
    explicit CMyPropertyPage3(LexomoSettings& settings);
    void OnInit() override;
    void OnOk() override;
};

// Page "Hintergrundbild": the main window's background picture.
class CMyPropertyPage4 : public OptionsPage {
public:
    explicit CMyPropertyPage4(LexomoSettings& settings);
    void OnInit() override;
    bool OnCommand(int id, int code) override;
    void OnOk() override;
};

}  // namespace lexomo
