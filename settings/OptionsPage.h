/*
 * Declares a settings page that keeps only a reference to the owner of its options, so the owner
 * must outlive the page.
 */
#pragma once

#include "settings/SettingsOwner.h"
#include "settings/TreePropertyPage.h"

// The five option check boxes.
class COptionsPage : public CTreePropertyPage {
public:
    explicit COptionsPage(ISettingsOwner& owner);
    int OnInitDialog() override;
    void OnOK() override;

private:
    ISettingsOwner& m_owner;
};
