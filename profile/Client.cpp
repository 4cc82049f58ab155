/*
 * Loads the saved records into shared objects when the holder is created, and puts store pages on
 * top of the current scene. Each store opener goes through `OpenPage`, which creates the page
 * under `contentArea`, then initialises the store component found inside it, if there is one. The
 * back key's path runs the other way: `TopPage` searches the same parent for the page to close.
 */
#include "profile/Client.h"

#include "menus/Page.h"
#include "menus/PageOpening.h"
#include "menus/SkillStorePage.h"
#include "menus/SkinStorePage.h"
#include "menus/UpgradePage.h"
#include "platform/Log.h"
#include "platform/core/Engine.h"
#include "platform/storage/Storage.h"
#include "profile/GameSettings.h"
#include "profile/ProfileFiles.h"

void Client::Created() {
    // A holder that fails to claim the instance stops here and loads nothing, so its record
    // pointers stay empty.
    if (!platform::ClaimSingleton(Instance, *this)) return;
    platform::LogDebug("Girdi");
    platform::RemoveStaleTemporaries();
    Player = std::make_shared<::Player>(LoadPlayer());
    Auto = std::make_shared<AutoClass>(LoadAuto());
    bool newProgress = false;
    LevelData = std::make_shared<Levels>(LoadLevels(&newProgress));
    // A profile made anew is a new player: the first level teaches again.
    if (newProgress && FirstLevelHintSeen()) SetFirstLevelHintSeen(false);
}

platform::Object* Client::OpenPage(const platform::Template& page) {
    if (!page) {
        platform::LogWarning("Client: a store page template is not set");
        return nullptr;
    }
    platform::Object& opened = engine().Instantiate(page, contentArea.get());
    // `TopPage` recognises pages by this component; without it `CloseTopPage` would pass over the
    // opened page.
    if (!opened.GetComponent<Page>()) opened.AddComponent<Page>();
    opened.AddComponent<PageOpening>().Play();
    return &opened;
}

Page* Client::TopPage() const {
    platform::Object* area = contentArea.get();
    if (!area) return nullptr;
    // Runs from the last child to the first, so the newest page is found first. The test comes
    // before the decrement, so the unsigned index ends cleanly at 0 and an empty area runs no
    // step.
    for (std::size_t i = area->childCount(); i-- > 0;) {
        platform::Object& child = area->child(i);
        // A page that is hidden or already being destroyed does not count, so a second back press
        // reaches the page beneath it.
        if (auto* page = child.GetComponent<Page>(); page && child.activeSelf() && !child.isDestroying()) return page;
    }
    return nullptr;
}

bool Client::CloseTopPage() {
    Page* page = TopPage();
    if (page) page->Close();
    return page != nullptr;
}

void Client::OpenSkillStore() {
    if (auto* page = OpenPage(skillStorePage))
        if (auto* store = page->GetComponentInChildren<SkillStorePage>(true)) store->Initialize();
}

void Client::OpenSkinStore() {
    if (auto* page = OpenPage(skinStorePage))
        if (auto* store = page->GetComponentInChildren<SkinStorePage>(true)) store->Initialize();
}

void Client::OpenUpdateStore(int i) {
    if (auto* page = OpenPage(upgradeStorePage))
        if (auto* store = page->GetComponentInChildren<UpgradePage>(true)) store->Initialize(i);
}

void Client::OpenCashStore() { OpenPage(cashStorePage); }
