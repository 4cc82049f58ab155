#pragma once
#include "platform/core/Component.h"

namespace platform {

/// Multiplies the alpha of every graphic in its object's subtree (groups nest).
class AlphaGroup : public Component {
public:
    AlphaGroup() = default;
    explicit AlphaGroup(float a) : alpha(a) {}
    float alpha = 1;
};

}  // namespace platform
