#pragma once
#include "platform/core/Component.h"

/// Fits its panel (a layout rectangle under the canvas) to the screen's safe area when it is
/// created, and makes it the profile holder's parent for store pages.
class SafeArea : public platform::Component {
public:
    void Created() override;
};
