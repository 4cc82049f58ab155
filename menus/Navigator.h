#pragma once
#include "platform/core/Component.h"

/// The menu's and the level's button handlers that move the player between the scenes and reach
/// the services: the stores, the menu, the next level, a retry, continuing after death, auto-play,
/// the cloud copy, the ad-free purchase and the sound switch. It keeps no state.
class Navigator : public platform::Component {
public:
    void OpenSkillStore();
    void OpenSkinStore();
    void OpenCashStore();
    void MainMenu();
    /// Opens the level editor.
    void OpenEditor();
    /// The next level, built in the running level scene if there is one.
    void NextLevel();
    /// The same level again.
    void Retry();
    /// Leaves a level of the player's own for the editor, to edit it.
    void EditOwnLevel();
    /// Asks for the rewarded ad whose reward refills three lives and resumes the level.
    void Continue();
    void CloudSaveInit();
    /// Switches auto-play on or off; with no time left, asks for the ad that earns five minutes.
    void ChangeAutoMode();
    void AddFiveMinutesAuto();
    /// Buys the ad-free product through the store, as the cash page does.
    void NoAds();
    /// Flips the sound switch, kept for the next launch; the sound button's tint follows when it
    /// checks again.
    void CloseSound();
    /// Flips the menu music's switch, kept for the next launch.
    void SwitchMusic();
};
