#pragma once
#include "platform/core/Ref.h"

namespace platform {
class Object;
}
class Navigator;

/// The auto-play control at the safe area's top left, under the HUD's bar: a round button that
/// switches auto-play (or asks for the ad that earns time) and shows the time left while it runs,
/// with a small ad button beside it that earns five more minutes.
void BuildAutoPlayControl(platform::Object& safeArea, platform::Ref<Navigator> navigator);
