#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

/// What the stores' pages share: a shade that keeps taps off the scene below, a glass panel
/// filling the safe area under a title ribbon, a coin counter and a close button.
struct StoreFrame {
    platform::Object* panel = nullptr;
    platform::Label* coins = nullptr;
    platform::Button* close = nullptr;
};

/// Dresses `page` (a store page's root) as a full-height store page titled `title`.
StoreFrame BuildStoreFrame(platform::Object& page, std::string title);

/// A well sunk into the panel, `top` layout units below the panel's top, holding a vertical scroll
/// view; returns the scroll view's content, anchored at its top and as wide as the view.
platform::Object& BuildStoreWell(platform::Object& panel, float top);
