// What the settings pages see of the plug-in: the options they show and
// change. The plug-in's controller implements it; the pages hold a reference
// to it, so they never reach the controller itself.
#pragma once

// The options the Display and Options pages edit.
enum class SettingsOption : int {
    WinampButtonHook,
    AutoShowWindow,
    ShowPicture,
    WinampTime,
    WinampCursor,
    PrintForm,
    PrintForm2,
    FontSize,
};

class ISettingsOwner {
public:
    virtual int GetOption(SettingsOption option) const = 0;
    virtual void SetOption(SettingsOption option, int value) = 0;
    // A new list font size: the list panel rebuilds its font from it. The
    // Display page hands the size on at every OK.
    virtual void ChangeFontSize(int height) = 0;

protected:
    ~ISettingsOwner() = default;
};
