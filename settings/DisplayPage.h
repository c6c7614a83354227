#pragma once

#include "settings/TreePropertyPage.h"

// The two row text forms and the list font size.
class CDisplayPage : public CTreePropertyPage {
public:
    CDisplayPage();
    int OnInitDialog() override;
    void OnOK() override;
};
