#pragma once

/// Whether the title plays its music and its click. They are preferences of their own, since the title comes before
/// the save is loaded. Both are on until switched off.
class TitleBgmPlayerPrefs {
public:
    static bool titleBgmOn();
    static bool titleSoundOn();
    static void SetTitleBgmOn(bool on);
    static void SetTitleSoundOn(bool on);
};
