#pragma once
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/Vec2.h"

/// The template a block drops or spawns (pickups, shatter effects), or nullptr. A missing one
/// is logged the first time only: a level breaks many blocks and each would ask again.
const platform::Template* FindDropTemplate(std::string_view path);

/// Moves a dropped or spawned object under the pool's parent of short-lived objects.
void ToOtherPool(platform::Object& made);

/// Drops the pickup of skill `skill` + 1 (`skill` from 0 to 6) at `at`: it shows the icon of the
/// player's upgrade level of that skill and carries the skill's number as its tag. It is built
/// under `parent`, then goes to the pool's parent of short-lived objects.
void DropSkill(platform::Engine& engine, int skill, platform::Vec2 at, platform::Object* parent = nullptr);
