#pragma once

namespace platform {
class Object;
}

/// The first level's hint over `safeArea`: a light shade over the field and a card that says
/// how to play, taking no touch, hidden until `FirstLevelHint` shows it.
void BuildFirstLevelHint(platform::Object& safeArea);
