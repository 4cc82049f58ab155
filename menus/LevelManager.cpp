/*
 * Walks the map's tiles in order, setting each up from the profile's level list, then scrolls to
 * the player's furthest level. It runs at the start and again when a cloud copy is taken, as that
 * can change the progress.
 */
#include "menus/LevelManager.h"

#include <algorithm>

#include "menus/LevelBox.h"
#include "platform/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "profile/Client.h"
#include "profile/CloudSaveManager.h"

using namespace platform;

void LevelManager::Started() {
    if (CloudSaveManager* cloud = CloudSaveManager::Instance.get()) Listen(cloud->OnCloudCopyTaken, [this] { Initialize(); });
    Initialize();
}

void LevelManager::Initialize() {
    _levelData = Client::Instance ? Client::Instance->LevelData : nullptr;
    _totalLevel = 200;
    Object* tiles = contentArea.get();
    if (!tiles) return;
    if (int(tiles->childCount()) < _totalLevel)
        LogWarning("level map: " + std::to_string(tiles->childCount()) + " tiles for " + std::to_string(_totalLevel) + " levels");
    const std::vector<Level>* levels = _levelData && _levelData->levels ? &*_levelData->levels : nullptr;
    // The list's length is the progress: with 5 entries, tiles 1 to 4 are open, 5 is the last
    // stand and the rest are locked. No list counts as 0.
    const int n = levels ? int(levels->size()) : 0;
    // Cleared first, or a tile from the previous run could still draw the scroll.
    _lastStand = nullptr;
    for (int L = 1; L <= _totalLevel && L <= int(tiles->childCount()); ++L) {
        Object& tile = tiles->child(std::size_t(L - 1));
        auto* box = tile.GetComponent<LevelBox>();
        if (!box) continue;
        if (n >= L) {
            box->Initialize((*levels)[std::size_t(L - 1)].Stars, L, L == n, true);
            if (L == n) _lastStand = &tile;
        } else {
            box->Initialize(0, L, false, false);
        }
    }
    ScrollView* scroll = scrollView.get();
    if (!scroll) return;
    // The last stand, else the highest tile reached (a list longer than the map), else the first.
    Object* focus = _lastStand.get();
    if (!focus && n > 0 && tiles->childCount() > 0)
        focus = &tiles->child(std::min<std::size_t>(std::size_t(n), tiles->childCount()) - 1);
    if (!focus && tiles->childCount() > 0) focus = &tiles->child(0);
    if (focus)
        if (auto* rect = focus->GetComponent<RectTransform>()) scroll->CentreOn(*rect);
}
