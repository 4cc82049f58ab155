/*
 * Builds the shop that appears when play slows down, and wires it to `PauseStore`. The root holds
 * two siblings: a backdrop that starts clear, and a panel with the card, three skill tiles and the
 * buy popup. Tiles and popup carry their own components, `SkillStoreProduct` and `Buy`, which are
 * given their images, labels and buttons here. A drag on the panel is passed on to the store.
 */
#include "scenes/level/PauseShop.h"

#include <string>

#include "menus/Buy.h"
#include "menus/PauseStore.h"
#include "menus/SkillStoreProduct.h"
#include "platform/core/Object.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "scenes/menu/SkillNames.h"
#include "scenes/ui/UiParts.h"

using namespace platform;
using namespace uiparts;

namespace {
// Tiles are 220 wide, so this leaves 30 between neighbours.
constexpr float tileGap = 250;

// `k` runs from 0 to 2 and does double duty: it places the tile, at -250, 0 or 250, and picks its
// name from `kSkillLooks`. The order of that table is therefore the order on screen.
void Tile(Object& skills, int k) {
    Image& face = AddImage(skills, "skill " + std::to_string(k + 1), {tileGap * (k - 1.f), 0}, {220, 260}, {});
    SkillStoreProduct& tile = face.object().AddComponent<SkillStoreProduct>();
    tile.image = face;
    tile.button = face.object().AddComponent<Button>();
    tile.isBuyable = Pictures::Load("Image/Shop/buyable");
    tile.isNotBuyable = Pictures::Load("Image/Shop/notbuyable");
    tile.isAvaiable = Pictures::Load("Image/Shop/available");
    tile.isNotAvailable = Pictures::Load("Image/Shop/notavailable");

    Image& icon = AddImage(face.object(), "skillImage", {0, 30}, {150, 150}, {});
    tile.skillImage = icon;
    // The tile has two buttons, one on its face and this one on the icon lying over it; the
    // component needs both, as a tap on the icon does not land on the face itself.
    tile.button2 = icon.object().AddComponent<Button>();
    Image& marker = AddImage(face.object(), "skillStatue", {-76, 96}, {52, 52}, {});
    // Lets a tap on the corner marker through to the tile's face.
    marker.raycastTarget = false;
    tile.skillStatue = marker;
    Label& count = AddLabel(face.object(), "skillCount", {0, -86}, {180, 60}, "", 46);
    count.bold = true;
    tile.skillCount = count;
    // Sits below the tile: the face ends at -130 and this label spans -144 to -184.
    AddLabel(face.object(), "name", {0, -164}, {240, 40}, kSkillLooks[std::size_t(k)].name, 26, Label::Align::Center, caption)
        .bold = true;
}

/// The popup: the skill's icon beside a coin button and an ad button, each for three charges.
Object& Popup(Object& panel) {
    // The popup spans 270 to 670, so it opens 40 units above the card's top edge at 230 and leaves
    // the tiles in sight.
    Image& face = AddImage(panel, "buyInStore", {0, 470}, {820, 400}, Pictures::Load("Image/Panel/result"));
    face.type = Image::Type::Sliced;
    face.border = 64;
    Object& popup = face.object();
    Buy& buy = popup.AddComponent<Buy>();
    // The popup starts both at zero alpha and inactive, so showing it takes activating the object
    // as well as raising the alpha.
    buy._fadeGroup = popup.AddComponent<AlphaGroup>(0.f);
    AddLabel(popup, "title", {0, 132}, {700, 70}, "GET 3 CHARGES", 46).bold = true;
    Image& icon = AddImage(popup, "skillImage", {-230, -40}, {190, 190}, {});
    icon.raycastTarget = false;
    buy.skillImage = icon;
    Button& coins = AddButton(popup, "buyButton", {150, 10}, {300, 100}, Pictures::Load("Image/Button/coin"));
    Label& price = AddLabel(coins.object(), "price", {24, 2}, {200, 70}, "", 44);
    price.bold = true;
    buy.buyButton = coins;
    buy.price = price;
    Button& ad = AddButton(popup, "adsButton", {150, -106}, {300, 100}, Pictures::Load("Image/Button/ad"));
    AddLabel(ad.object(), "caption", {-44, 2}, {180, 70}, "FREE", 44).bold = true;
    buy.adsButton = ad;
    popup.SetActive(false);
    return popup;
}
}  // namespace

void BuildPauseShop(Object& safeArea) {
    Object& root = CreateStretchedUi(safeArea, "pauseStore").object();
    // Under the HUD: the bar stays readable and its buttons reachable while paused.
    root.SetSiblingIndex(0);
    PauseStore& store = root.AddComponent<PauseStore>();

    // A sibling of the panel, not a child, so it can darken while the panel is still inactive and
    // is not affected by the panel's fade group.
    Image& backdrop = AddImage(root, "shopBackdrop", {}, {1080, 4000}, Pictures::Load("Image/Panel/shade"), {1, 1, 1, 0});
    backdrop.raycastTarget = false;
    store.background = backdrop;

    Object& panel = CreateStretchedUi(root, "shopPanel").object();
    store.fadeGroup = panel.AddComponent<AlphaGroup>(0.f);
    // The drag handler outlives this function, so it holds a `Ref` and checks it on each drag.
    Ref<PauseStore> self(&store);
    panel.AddComponent<DragArea>().onDrag = [self](const PointerEvent& e) {
        if (PauseStore* s = self.get()) s->OnDrag(e);
    };

    // "DRAG TO PLAY" sits inside the card, under the tiles: clear of the paddle and the control
    // below it on every shape down to 3:4, where the paddle comes up to 30 % of the height under the middle.
    Image& card = AddImage(panel, "card", {0, -76}, {900, 612}, Pictures::Load("Image/Panel/result"));
    card.type = Image::Type::Sliced;
    card.border = 64;
    // Keeps the card from catching a drag that is meant for the panel's `DragArea`.
    card.raycastTarget = false;
    AddLabel(panel, "title", {0, 160}, {800, 90}, "PAUSED", 68).bold = true;
    AddLabel(panel, "hint", {0, 96}, {860, 50}, "Tap a skill to use it", 34, Label::Align::Center, caption);
    Object& skills = CreateUi(panel, "skills", {0, -80}, {760, 260}).object();
    for (int k = 0; k < 3; ++k) Tile(skills, k);
    store.skills = skills;
    store.buyInStore = Popup(panel);
    AddLabel(panel, "resume", {0, -318}, {800, 60}, "DRAG TO PLAY", 44, Label::Align::Center, gold).bold = true;
    // Only the panel is hidden; the root stays active so that `PauseStore` can open it.
    panel.SetActive(false);
}
