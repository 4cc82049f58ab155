#pragma once
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Vec2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace platform {

class Engine;

/// Building blocks of the local services' own screens (ads, the rating prompt), which stand
/// apart from the game's interface as a phone service's screens do. Pictures come from the
/// services' resource folder "Sdk/"; positions are layout units from the parent's centre.
namespace overlay {

/// A new canvas drawn above every other, kept across scene loads, covering the game while it lives.
Object& CoverGame(Engine& engine, std::string name);

Image& AddImage(Object& parent, std::string name, Vec2 position, Vec2 size, std::string_view picture,
                Color tint = Color::White());
/// A label that takes no taps, with a soft shadow.
Label& AddLabel(Object& parent, std::string name, Vec2 position, Vec2 size, std::string text, float fontSize,
                Color tint = Color::White());
/// A button showing `picture`, with a bold caption when `caption` is not empty.
Button& AddButton(Object& parent, std::string name, Vec2 position, Vec2 size, std::string_view picture,
                  std::string caption = {}, float fontSize = 44);
/// A rectangle of `size` anchored at `anchor` of the parent (pivot there too), `position` from it.
Object& Anchored(Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);

}  // namespace overlay

}  // namespace platform
