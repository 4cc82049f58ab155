#pragma once
#include "platform/ui/BackKey.h"

/// What the back key does in a scene (Escape on a desktop, a phone's back key): closes the page
/// opened last; with none open, leaves a level for the menu, or ends the game from the menu
/// (where the host lets a game end: not in a browser's page).
class SceneBack : public platform::BackKey {
public:
    /// Ends the game instead of loading the menu: the menu's own back key.
    bool quits = false;

    void Created() override;
    /// The menu's key with no page open: a press ends the game, or leaves the browser's page.
    bool LeavesGame() const override;
};
