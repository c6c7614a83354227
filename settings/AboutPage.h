#pragma once

#include "settings/HrefStatic.h"
#include "settings/TreePropertyPage.h"

// Name, version, maker, banner and the home-page link.
class CAboutPage : public CTreePropertyPage {
public:
    CAboutPage();
    ~CAboutPage() override = default;
    int OnInitDialog() override;

    CHrefStatic m_href;
};
