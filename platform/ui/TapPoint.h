#pragma once
#include <optional>
#include <string_view>

#include "platform/core/Vec2.h"

namespace platform {

class Engine;
class Object;

/// The active object at `path`: a name, or names joined by "/" going down from the first active
/// object of the first name through its active descendants ("skin store/mor/action"). None when
/// any step finds nothing.
Object* FindByPath(const Engine& engine, std::string_view path);

/// Where a finger must go to tap the button of the active object named `name` (or at a path of
/// names, "row 2/buyButton", for one of many buttons of the same name): the centre of its
/// rectangle in screen pixels, after scrolling every scroll view around it until that centre is in
/// view. None when no active object of that name carries a button, or when something else lies
/// on top of it there. For scripted players and tests that press buttons by name.
std::optional<Vec2> TapPoint(Engine& engine, std::string_view name);

}  // namespace platform
