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
/// apart from the game's interface as a phone service's screens do: pictures from the services'
/// resource folder "Sdk/", bold labels that wrap. Positions are layout units from the parent's
/// centre; the game's `AddImage`, `AddLabel` and `AddButton` (`ui/UiBuild.h`) do the building.
namespace overlay {

/// A new canvas drawn above every other, kept across scene loads, covering the game while it lives.
Object& CoverGame(Engine& engine, std::string name);

/// An image of the picture at `picture` ("" for none).
Image& SdkImage(Object& parent, std::string name, Vec2 position, Vec2 size, std::string_view picture,
                Color tint = Color::White());
/// A bold label that takes no taps and wraps, with a soft shadow.
Label& SdkLabel(Object& parent, std::string name, Vec2 position, Vec2 size, std::string text, float fontSize,
                Color tint = Color::White());
/// A button showing `picture`, with a bold caption when `caption` is not empty.
Button& SdkButton(Object& parent, std::string name, Vec2 position, Vec2 size, std::string_view picture, std::string caption = {},
                  float fontSize = 44);
/// A rectangle of `size` anchored at `anchor` of the parent (pivot there too), `position` from it.
Object& AnchoredAt(Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);

}  // namespace overlay

}  // namespace platform
