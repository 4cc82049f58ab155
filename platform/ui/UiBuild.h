#pragma once
#include <string>

#include "platform/core/Vec2.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Object;

/// The least touch area of a button, each way: 44 CSS pixels on a phone 390 CSS pixels wide.
inline constexpr float fingertip = 126;
/// The soft shadow under a label's text.
inline constexpr Color textShadow{0, 0, 0.08f, 0.55f};

/// A new UI object under `parent`: anchored at the parent's centre, its pivot (the
/// centre) `position` layout units from there, `size` layout units large.
RectTransform& CreateUi(Object& parent, std::string name, Vec2 position, Vec2 size);

/// Like `CreateUi`, stretched over the whole parent.
RectTransform& CreateStretchedUi(Object& parent, std::string name);

/// An image on a new UI object (as `CreateUi` places it).
Image& AddImage(Object& parent, std::string name, Vec2 position, Vec2 size, Picture picture, Color tint = Color::White());

/// A label on a new UI object that takes no taps and does not wrap, with a soft shadow.
Label& AddLabel(Object& parent, std::string name, Vec2 position, Vec2 size, std::string text, float fontSize,
                Label::Align align = Label::Align::Center, Color tint = Color::White());

/// A button showing `face`, taking taps on a `fingertip` square at least.
Button& AddButton(Object& parent, std::string name, Vec2 position, Vec2 size, Picture face);

/// A rectangle anchored to the parent between `min` and `max` (fractions of it) with its pivot,
/// offset by `position`, of `size` beyond the anchors' span.
RectTransform& Anchored(Object& parent, std::string name, Vec2 min, Vec2 max, Vec2 pivot, Vec2 position, Vec2 size);

}  // namespace platform
