// The four pages of the options sheet, each in its own file. A page reads its keys when first
// shown and writes them when the sheet is confirmed.
#pragma once

#include "property_sheet.h"
#include "trainer.h"

namespace lexomo {

class OptionsPage : public PropertyPage {
public:
    OptionsPage(int templateId, LexomoSettings& settings)
        : PropertyPage(templateId), settings_(settings) {}
    void OnHelp() override;

protected:
    LexomoSettings& settings_;
};

class RewardPage : public OptionsPage {
public:
    explicit RewardPage(LexomoSettings& settings);
    void OnInit() override;
    void OnOk() override;
};

class MethodPage : public OptionsPage {
public:
    explicit MethodPage(LexomoSettings& settings);
    void OnInit() override;
    bool OnCommand(int id, int code) override;
    void OnOk() override;
};

class CountsPage : public OptionsPage {
public:
    explicit CountsPage(LexomoSettings& settings);
    void OnInit() override;
    void OnOk() override;
};

class BackgroundPage : public OptionsPage {
public:
    explicit BackgroundPage(LexomoSettings& settings);
    void OnInit() override;
    bool OnCommand(int id, int code) override;
    void OnOk() override;
};

}  // namespace lexomo
