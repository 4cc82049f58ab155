#pragma once
#include "platform/core/Ref.h"

namespace platform {
class Object;
}
class Navigator;

/// The death screen over `safeArea`, hidden: what the game manager shows when the last life is
/// spent, with the continue (a rewarded ad) and menu buttons. Returns the object to show.
platform::Object& BuildDeathScreen(platform::Object& safeArea, platform::Ref<Navigator> navigator);
