#pragma once

namespace platform {
class Engine;
}

/// Creates the app-wide managers, each on its own root object: the profile holder (with the store
/// pages it opens), the ads, cloud-save, analytics and sound managers. Every scene calls it; a
/// manager that already exists makes its newcomer destroy itself, so the first ones live on
/// across scene loads.
void CreateManagers(platform::Engine& engine);
