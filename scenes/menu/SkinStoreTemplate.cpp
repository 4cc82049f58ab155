/*
 * Assembles the skin store page as a template. Build adds the page component and the shared store
 * frame to the root, then the tab row and a scrolling grid for the tiles. The tab pictures must be
 * loaded before Tabs runs, because each tab starts with the idle one. Last, the page receives its
 * tile template and a list of skins for each category.
 */
#include <string>

#include "menus/SkinStorePage.h"
#include "platform/core/Object.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/ScrollView.h"
#include "scenes/menu/SkinBoxTile.h"
#include "scenes/menu/StoreFrame.h"
#include "scenes/menu/StorePages.h"
#include "scenes/ui/UiParts.h"
#include "shared/SkinCatalogue.h"

using namespace platform;
using namespace uiparts;

namespace {
constexpr Vec2 tileSize{300, 470};

struct TabLook {
    const char* category;
    const char* caption;
    const char* icon;  ///< a skin's store picture stands for its category
    Vec2 iconSize;
};
constexpr TabLook tabs[] = {
    {"Toplar", "BALLS", "Toplar/main0/store", {74, 74}},
    {"Tahtalar", "PADDLES", "Tahtalar/main/store", {140, 38}},
    {"Tuslar", "CONTROLS", "Tuslar/amain/store", {78, 78}},
    {"Arkaplanlar", "SCENES", "Arkaplanlar/ArkaEski/store", {46, 82}},
};

// Copies the skins into strings that the page owns. The category must be one that FindSkinCategory
// finds, since its result is dereferenced straight away.
std::vector<std::string> Catalogue(std::string_view category) {
    const auto& skins = FindSkinCategory(category)->skins;
    return {skins.begin(), skins.end()};
}

void Tabs(SkinStorePage& store, Object& panel) {
    Ref<SkinStorePage> page(&store);
    for (int k = 0; k < 4; ++k) {
        const TabLook& look = tabs[k];
        // Centres fall at -351, -117, 117 and 351, so the row is symmetrical, and 226-wide tabs at
        // steps of 234 leave gaps of 8.
        Object& face = Anchored(panel, std::string(look.category) + " tab", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f},
                                {-351.f + 234 * k, -250}, {226, 136})
                           .object();
        face.AddComponent<Image>(store.idleTab);
        Button& tab = face.AddComponent<Button>();
        AddImage(tab.object(), "icon", {0, 22}, look.iconSize, Pictures::Load(look.icon)).raycastTarget = false;
        AddLabel(tab.object(), "caption", {0, -38}, {210, 40}, look.caption, 28).bold = true;
        // The handler owns its copy of the category and holds the page by Ref, so a tap after the
        // page is gone does nothing.
        tab.AddClickHandler([page, category = std::string(look.category)] {
            if (SkinStorePage* p = page.get()) p->Change(category);
        });
        store.tabFaces.emplace(look.category, tab.object().GetComponent<Image>());
    }
}

void Build(Object& root) {
    auto [store, frame] = BuildStorePage(root, "SKINS", &SkinStorePage::Close);

    store.activeTab = Pictures::Load("Image/Store/tab_on");
    store.idleTab = Pictures::Load("Image/Store/tab");
    Tabs(store, *frame.panel);

    // The tabs end 318 below the panel's top (250 + 136 / 2), so a well at 336 clears them by 18.
    Object& tiles = BuildStoreWell(*frame.panel, 336);
    auto& grid = tiles.AddComponent<GridLayout>();
    grid.columns = 3;
    grid.cellSize = tileSize;
    grid.spacing = {14, 18};
    grid.padding = 18;
    store.contentArea = tiles;
    // The content's parent is the viewport object, which carries the ScrollView; this line relies
    // on that nesting in BuildStoreWell.
    store.scroll = tiles.parent()->GetComponent<ScrollView>();

    store.skinBox = SkinBoxTemplate(tileSize);
    store.ballList = Catalogue("Toplar");
    store.platformList = Catalogue("Tahtalar");
    store.buttonList = Catalogue("Tuslar");
    store.backgroundList = Catalogue("Arkaplanlar");
}
}  // namespace

Template SkinStorePageTemplate() { return {"skinStorePage", &Build}; }
