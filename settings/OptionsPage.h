#pragma once

#include "settings/TreePropertyPage.h"

// The five option check boxes.
class COptionsPage : public CTreePropertyPage {
public:
    COptionsPage();
    int OnInitDialog() override;
    void OnOK() override;
};
