#pragma once

namespace platform {
class Engine;
class Object;
}  // namespace platform

/// The drifting background of the selected background skin, behind everything in the field.
void BuildBackground(platform::Engine& engine);

/// The touch control under the finger, in a band along the bottom of `safeArea`: the selected
/// control skin's knob with five pieces that spin and swell while the game slows down.
void BuildTouchControl(platform::Object& safeArea);
