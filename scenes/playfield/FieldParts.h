#pragma once
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/render/SpriteRenderer.h"

/// Small building blocks shared by the play field's templates.
namespace fieldparts {

/// Balls and what they meet bounce without friction and without losing speed, however grazing the hit.
inline constexpr platform::PhysicsMaterial lossless{.friction = 0, .bounciness = 1, .bounceThreshold = 0};
/// The collision group of balls, so they pass through each other.
inline constexpr int ballGroup = 1;

/// A renderer showing the picture at `path`, drawn `size` world units large at scale 1.
platform::SpriteRenderer& Sprite(platform::Object& o, std::string_view path, platform::Vec2 size, int order = 0);

/// A child that plays the frames under `folder` once and then removes itself.
platform::Template OneShotEffect(std::string name, std::string folder, platform::Vec2 size);

}  // namespace fieldparts
