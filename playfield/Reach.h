#pragma once
#include <optional>

#include "platform/core/Object.h"
#include "platform/physics/Body.h"

/// A stretch of world x, from `left` to `right`.
struct Reach {
    float left = 0, right = 0;
};

/// What the level's paddle covers from one wall to the other on this screen; none without a
/// paddle. A falling coin or pickup over it can be caught.
std::optional<Reach> PaddleReach();

/// Keeps a falling coin or pickup over `reach`: beyond it, one moving outwards turns back and one
/// falling straight is put at its edge. A frozen body keeps its velocity as it is.
void KeepInReach(platform::Object& drop, platform::Body& body, Reach reach);
