#pragma once

namespace platform {
class Engine;
}

namespace gallery {

/// The canvas: fills, labels, buttons, an alpha group, a scroll view and a drag area.
void BuildUi(platform::Engine& engine);

}  // namespace gallery
