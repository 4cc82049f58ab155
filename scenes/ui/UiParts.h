#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

/// Small building blocks shared by the scenes' interfaces. Positions and sizes are layout units,
/// positions from the parent's centre unless anchored otherwise.
namespace uiparts {

/// The shared text colours.
inline constexpr platform::Color caption{0.62f, 0.8f, 1, 1};
inline constexpr platform::Color gold{1, 0.84f, 0.3f, 1};
inline constexpr platform::Color textShadow{0, 0, 0.08f, 0.55f};
/// The least touch area of a button, each way: 44 CSS pixels on a phone 390 CSS pixels wide.
inline constexpr float fingertip = 126;

platform::Image& AddImage(platform::Object& parent, std::string name, platform::Vec2 position, platform::Vec2 size,
                          platform::Picture picture, platform::Color tint = platform::Color::White());

/// A label that takes no taps and does not wrap, with a soft shadow.
platform::Label& AddLabel(platform::Object& parent, std::string name, platform::Vec2 position, platform::Vec2 size,
                          std::string text, float fontSize, platform::Label::Align align = platform::Label::Align::Center,
                          platform::Color tint = platform::Color::White());

/// A button showing `face`, taking taps on a `fingertip` square at least.
platform::Button& AddButton(platform::Object& parent, std::string name, platform::Vec2 position, platform::Vec2 size,
                            platform::Picture face);

/// A button showing `face` with a bold caption over it.
platform::Button& AddTextButton(platform::Object& parent, std::string name, platform::Vec2 position, platform::Vec2 size,
                                platform::Picture face, std::string text, float fontSize);

/// A rectangle anchored to the parent between `min` and `max` (fractions of it) with its pivot,
/// offset by `position`, of `size` beyond the anchors' span.
platform::RectTransform& Anchored(platform::Object& parent, std::string name, platform::Vec2 min, platform::Vec2 max,
                                  platform::Vec2 pivot, platform::Vec2 position, platform::Vec2 size);

}  // namespace uiparts
