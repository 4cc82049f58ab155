#include "app/LevelRunner.h"

#include "app/Options.h"
#include "platform/random/Random.h"
#include "platform/storage/Storage.h"
#include "scenes/Managers.h"

namespace app {

namespace {
bool autoWasActive = false;
float autoTimeBefore = 0;
/// Auto-play seconds a run with --autoplay has: the player's allowance is neither spent nor needed.
constexpr float runAllowance = 1e7f;
}  // namespace

std::string PrepareStart(const Options& options, platform::Engine& engine) {
    if (!options.dataDir.empty()) platform::SetDataFolder(options.dataDir);
    if (options.seed) platform::SetRandomSeed(*options.seed);
    if (!options.scene.empty() && !options.level) return options.scene;
    CreateManagers(engine);
    if (Client* client = Client::Instance.get()) {
        if (options.level) client->activeLevel = *options.level;
        client->unattended = options.headless || options.autoplay || options.levels.has_value();
        // Auto-play for this run only: RestoreAutoPlay puts the switch back at the end.
        if (options.autoplay && client->Auto) {
            autoWasActive = client->Auto->autoisActive;
            autoTimeBefore = client->Auto->autotime;
            client->Auto->autoisActive = true;
            client->Auto->autotime = runAllowance;
        }
    }
    return options.level ? "Level" : "Menu";
}

void RestoreAutoPlay(const Options& options) {
    Client* client = Client::Instance.get();
    if (!options.autoplay || !client || !client->Auto) return;
    client->Auto->autoisActive = autoWasActive;
    client->Auto->autotime = autoTimeBefore;
    if (platform::DataFileExists(client->Auto->path)) client->Auto->Update();
}

}  // namespace app
