/*
 * Shows one skin category at a time and rebuilds its tiles from scratch on each player update.
 * Initialize does the drawing, from the active list and category word that Change sets; ownership
 * and selection are looked up in the profile for each tile rather than kept here. Tiles change the
 * profile themselves, and the resulting update brings control back to Initialize.
 */
#include "menus/SkinStorePage.h"

#include <algorithm>
#include <set>

#include "menus/OwnedSkins.h"
#include "menus/SkinBox.h"
#include "platform/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/records/RecordWrite.h"
#include "profile/Client.h"

using namespace platform;

// Prices are copied into a map for lookup by name; if a name stood twice in the table, emplace
// would keep the first price.
SkinStorePage::SkinStorePage() {
    for (const auto& [name, price] : SkinPrices()) _fiyatlar.emplace(std::string(name), price);
}

void SkinStorePage::Started() {
    Initialize();
    if (Player* player = Client::CurrentPlayer()) Listen(player->OnUpdate, [this] { Initialize(); });
}

void SkinStorePage::Initialize() {
    // An empty optional marks the first run: it opens the ball tab and reports profile faults once
    // per page, not on each rebuild.
    if (!_activeList) {
        _activeList = ballList;
        _type = "Toplar";
        ReportProfileFaults();
    }
    Player* player = Client::CurrentPlayer();
    if (Label* label = ignot.get(); label && player) label->text = std::to_string(player->Ignot);
    ShowTabFaces();

    Object* area = contentArea.get();
    if (!area) return;
    for (auto& tile : area->children()) engine().Destroy(*tile);
    for (const std::string& name : *_activeList) {
        // The price decides the tile's action while the skin is unowned: main7 costs 500 coins,
        // main0 is offered for an ad.
        auto price = _fiyatlar.find(name);
        if (price == _fiyatlar.end()) {
            // Our own data is at fault; the catalogue test keeps this from shipping.
            LogError("skin store: \"" + name + "\" of " + _type + " has no price and is not shown");
            continue;
        }
        Object& tile = engine().Instantiate(skinBox, area);
        tile.SetName(name);
        // The last argument is false because this page already rebuilds the tiles on updates; they
        // need no subscription of their own.
        if (auto* box = tile.GetComponent<SkinBox>())
            box->Initialize(name, price->second, isAvaiable(name, _type), isSelected(name, _type), _type, false);
    }
}

void SkinStorePage::Change(const std::string& typ) {
    const std::pair<const char*, const std::vector<std::string>*> tabs[] = {
        {"Toplar", &ballList}, {"Tuslar", &buttonList}, {"Tahtalar", &platformList}, {"Arkaplanlar", &backgroundList}};
    for (const auto& [category, list] : tabs)
        if (typ == category) {
            // Scrolls back to the top only when the category really changes; tapping the open tab
            // keeps the place.
            if (typ != _type)
                if (ScrollView* view = scroll.get()) view->SetNormalizedPosition(1);
            // The list is copied, so later edits to the public list show only after another
            // Change.
            _activeList = *list;
            _type = typ;
        }
    Initialize();
}

bool SkinStorePage::isSelected(const std::string& skinName, const std::string& typ) const {
    Player* player = Client::CurrentPlayer();
    const SkinCategory* category = FindSkinCategory(typ);
    // Compares names, not indices, since the profile's index counts owned skins while the tiles
    // follow the catalogue.
    return player && category && SelectedSkinName(*player, *category) == skinName;
}

bool SkinStorePage::isAvaiable(const std::string& skinName, const std::string& typ) const {
    Player* player = Client::CurrentPlayer();
    const SkinCategory* category = FindSkinCategory(typ);
    if (!player || !category) return false;
    const auto& owned = player->OwnedSkins(category->slot);
    return std::find(owned.begin(), owned.end(), skinName) != owned.end();
}

void SkinStorePage::Close() { engine().Destroy(object()); }

void SkinStorePage::ShowTabFaces() {
    for (auto& [category, face] : tabFaces)
        if (Image* image = face.get()) image->sprite = category == _type ? activeTab : idleTab;
}

void SkinStorePage::ReportProfileFaults() const {
    Player* player = Client::CurrentPlayer();
    if (!player) return;
    for (const SkinCategory& category : SkinCategories()) {
        const std::string word(category.name);
        const auto& owned = player->OwnedSkins(category.slot);
        // A fresh set for each category, so the same name in two categories is no duplicate. A
        // name owned three times is logged twice.
        std::set<std::string> seen;
        // Skins the store does not sell were logged when the profile was read; they are not shown.
        for (const std::string& name : owned)
            if (!seen.insert(name).second)
                LogWarning("skin store: the profile owns " + word + " skin " + StringText(name) + " more than once");
        int index = player->selectedobject[std::size_t(category.slot)];
        // With two skins owned, 0 and 1 are valid; with an empty list every index is reported.
        if (index < 0 || index >= int(owned.size()))
            LogWarning("skin store: the selected " + word + " skin " + std::to_string(index) + " is not among the " +
                       std::to_string(owned.size()) + " owned ones; none shows as selected");
    }
}
