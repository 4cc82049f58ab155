#pragma once
#include "platform/core/Component.h"
#include "platform/physics/Body.h"

/// Freezes `body` where it is (not simulated, velocity kept) on the game manager's `OnPause`
/// and lets it move on with the same velocity on `OnChange`, for as long as `owner` lives.
/// Without a game manager nothing is subscribed.
void FollowPause(platform::Component& owner, platform::Ref<platform::Body> body);
