#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/ui/AlphaGroup.h"

/// Raises the group's alpha by 0.02 every fixed step until it is 1 (50 steps from nothing), as the
/// shops' pages and popups fade in; ends when the group is gone.
platform::Sequence FadeIn(platform::Ref<platform::AlphaGroup> group);
