#pragma once
#include "platform/core/Template.h"
#include "platform/core/Vec2.h"

/// One skin tile carrying a `SkinBox`, `size` layout units large: a panel that is the tile's second
/// tap area, the skin's store picture, the selected marker and the action button with its text.
platform::Template SkinBoxTemplate(platform::Vec2 size = {300, 350});
