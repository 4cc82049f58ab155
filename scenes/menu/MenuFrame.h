#pragma once
#include "menus/Navigator.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {
class Engine;
}

/// The safe area that hosts a menu-like scene's bars and pages, and the scene's navigator.
struct MenuFrame {
    platform::Object& safeArea;
    platform::Ref<Navigator> navigator;
};

/// What the menu and the editor share: the app-wide managers, the camera, the navigator, and a
/// canvas with the back key, the interface sounds, the menu's music and its backdrop. With `quits`
/// the back key, no page being open, ends the game (the menu's) rather than going to the menu.
MenuFrame BuildMenuFrame(platform::Engine& engine, bool quits);
