#pragma once
#include <cstdint>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/render/SpriteRenderer.h"

/// Small building blocks shared by the play field's templates.
namespace fieldparts {

/// Balls and what they meet bounce without friction and without losing speed, however grazing the hit.
inline constexpr platform::PhysicsMaterial lossless{.friction = 0, .bounciness = 1, .bounceThreshold = 0};
/// The collision group of balls, so they pass through each other; bullets and beams share it,
/// and none of them meets a ball or another of them.
inline constexpr int ballGroup = 1;

/// Collision layers of the field: a pair of shapes that never meet costs the physics nothing,
/// which matters with hundreds of coins and shots in flight. Shapes not named here stay on
/// `solid` and meet every layer.
namespace layers {
inline constexpr int solid = 0;
inline constexpr int catcher = 1;      ///< the paddle and the death area: all that coins and pickups meet
inline constexpr int laserTarget = 2;  ///< the blocks' "kutu" areas: only beams meet them
inline constexpr int beam = 3;         ///< laser beams
inline constexpr int drop = 4;         ///< coins and skill pickups
inline constexpr int mob = 5;          ///< mobs
inline constexpr int mobFloor = 6;     ///< the mobs' floor at the paddle's line: only mobs meet it
constexpr std::uint16_t Only(int layer) { return std::uint16_t(1u << layer); }
}  // namespace layers

/// Half the height of the paddle's solid part: its top edge is the line mobs stay above.
inline constexpr float paddleHalfHeight = 0.15f;

/// Dresses `area` as the death area (tag "death", a static trigger box): balls, coins and
/// pickups that enter it are removed.
void DeathArea(platform::Object& area, platform::Vec2 size);

/// A renderer showing the picture at `path`, drawn `size` world units large at scale 1.
platform::SpriteRenderer& Sprite(platform::Object& o, std::string_view path, platform::Vec2 size, int order = 0);

/// A child that plays the frames under `folder` once and then removes itself.
platform::Template OneShotEffect(std::string name, std::string folder, platform::Vec2 size);

}  // namespace fieldparts
