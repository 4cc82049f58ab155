#include "app/Start.h"

#include "app/Options.h"
#include "editor/EditorSession.h"
#include "platform/random/Random.h"
#include "platform/storage/Storage.h"
#include "profile/Client.h"
#include "scenes/Managers.h"

namespace app {

std::string PrepareStart(const Options& options, platform::Engine& engine) {
    if (!options.dataDir.empty()) platform::SetDataFolder(options.dataDir);
    if (options.seed) platform::SetRandomSeed(*options.seed);
    if (options.levelCode) {
        // A shared level's code (a link in the browser) opens the editor, ready to play or edit it.
        CreateManagers(engine);
        if (EditorSession* session = Session()) session->pendingCode = *options.levelCode;
        return "Editor";
    }
    if (!options.scene.empty() && !options.level) return options.scene;
    CreateManagers(engine);
    if (Client* client = Client::Instance.get()) {
        if (options.level) client->activeLevel = *options.level;
        client->unattended = options.headless || options.autoplay || options.levels.has_value();
        // Auto-play for this run only: the player's allowance is neither spent nor needed, and
        // the file keeps it as it was.
        if (options.autoplay && client->Auto) client->Auto->PlayTheWholeRun();
    }
    return options.level ? "Level" : "Menu";
}

}  // namespace app
