#pragma once

namespace platform {
class Engine;
}

namespace gallery {

/// The camera and the sprites: tints, alpha, rotation, flips, sorting and the two-colour material.
void BuildWorld(platform::Engine& engine);

}  // namespace gallery
