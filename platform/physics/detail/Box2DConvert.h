/*
 * Converts vectors and angles between the engine's types, with angles in degrees, and Box2D's,
 * with angles in radians.
 */
#pragma once
#include <box2d/box2d.h>

#include "platform/core/Vec2.h"

namespace platform::detail {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline float ToRadians(float degrees) { return degrees * (b2_pi / 180.f); }
inline float ToDegrees(float radians) { return radians * (180.f / b2_pi); }

}  // namespace platform::detail
