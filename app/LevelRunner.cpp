#include "app/LevelRunner.h"

#include "app/Options.h"
#include "platform/random/Random.h"
#include "platform/storage/Storage.h"
#include "scenes/Managers.h"

namespace app {

namespace {
bool autoWasActive = false;
}  // namespace

std::string PrepareStart(const Options& options, platform::Engine& engine) {
    if (!options.dataDir.empty()) platform::SetDataFolder(options.dataDir);
    if (options.seed) platform::SetRandomSeed(*options.seed);
    if (!options.scene.empty() && !options.level) return options.scene;
    CreateManagers(engine);
    if (Client* client = Client::Instance.get()) {
        if (options.level) client->activeLevel = *options.level;
        // Auto-play for this run only: RestoreAutoPlay puts the switch back at the end.
        if (options.autoplay && client->Auto) {
            autoWasActive = client->Auto->autoisActive;
            client->Auto->autoisActive = true;
        }
    }
    return options.level ? "Level" : "Menu";
}

void RestoreAutoPlay(const Options& options) {
    Client* client = Client::Instance.get();
    if (!options.autoplay || !client || !client->Auto || client->Auto->autoisActive == autoWasActive) return;
    client->Auto->autoisActive = autoWasActive;
    if (platform::DataFileExists(client->Auto->path)) client->Auto->Update();
}

}  // namespace app
