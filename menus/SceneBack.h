#pragma once
#include "menus/LeaveLevel.h"
#include "platform/ui/BackKey.h"

/// What the back key does in a scene (Escape on a desktop, a phone's back key): closes the page
/// opened last; with none open, leaves a level for the menu (asking first while it is in play), or
/// ends the game from the menu (where the host lets a game end: not in a browser's page).
class SceneBack : public platform::BackKey {
public:
    /// Ends the game instead of loading the menu: the menu's own back key.
    bool quits = false;
    /// Asks before a level in play is left; without it the level is left at once.
    platform::Ref<LeaveLevel> leaveLevel;

    void Created() override;
    /// The menu's key with no page open: a press ends the game, or leaves the browser's page.
    bool LeavesGame() const override;
};
