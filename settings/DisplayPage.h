#pragma once

#include "settings/SettingsOwner.h"
#include "settings/TreePropertyPage.h"

// The two row text forms and the list font size.
class CDisplayPage : public CTreePropertyPage {
public:
    explicit CDisplayPage(ISettingsOwner& owner);
    int OnInitDialog() override;
    void OnOK() override;

    // The font sizes list 1007 offers, in list order.
    static constexpr int kFontSizes[] = {10, 12, 14, 18, 22};
    static constexpr int kFontSizeCount = 5;
    // The list position that shows `size`: sizes the list does not offer
    // show as "小" (12), the default.
    static int FontSizePosition(int size);

private:
    ISettingsOwner& m_owner;
};
