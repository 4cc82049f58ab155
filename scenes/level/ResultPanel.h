#pragma once
#include "platform/core/Ref.h"

namespace platform {
class Object;
}
class Navigator;

/// The result panel of a won level over `safeArea`: the stars, the coin reckoning, the ball offer
/// and the double-coin, menu, next and retry buttons, with the level end that records the win.
void BuildResultPanel(platform::Object& safeArea, platform::Ref<Navigator> navigator);
