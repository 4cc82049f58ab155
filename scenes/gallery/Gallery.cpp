#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "scenes/gallery/GalleryUi.h"
#include "scenes/gallery/GalleryWorld.h"

namespace gallery {
namespace {
/// A debug scene that shows every drawing and UI feature at once.
void Build(platform::Engine& engine) {
    BuildWorld(engine);
    BuildUi(engine);
}

platform::SceneRegistration registration{"gallery", &Build};
}  // namespace
}  // namespace gallery
