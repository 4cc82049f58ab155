#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuild.h"

/// Small building blocks shared by the scenes' interfaces, on top of the engine's (`AddImage`,
/// `AddLabel`, `AddButton`, `Anchored`). Positions and sizes are layout units, positions from the
/// parent's centre unless anchored otherwise.
namespace uiparts {

using platform::AddButton;
using platform::AddImage;
using platform::AddLabel;
using platform::Anchored;
using platform::fingertip;
using platform::textShadow;

/// The shared text colours.
inline constexpr platform::Color caption{0.62f, 0.8f, 1, 1};
inline constexpr platform::Color gold{1, 0.84f, 0.3f, 1};

/// A button showing `face` with a bold caption over it.
platform::Button& AddTextButton(platform::Object& parent, std::string name, platform::Vec2 position, platform::Vec2 size,
                                platform::Picture face, std::string text, float fontSize);

}  // namespace uiparts
