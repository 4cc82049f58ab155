/*
 * Builds the upgrade page as a template: a shade over the whole root and a panel that compares a
 * skill before and after the upgrade, with the price button below. The page component is added
 * first, so that each widget can be stored in its fields as it is made. Texts and pictures that
 * depend on the chosen skill start out empty.
 */
#include <string>

#include "menus/Shake.h"
#include "menus/UpgradePage.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScaleToFit.h"
#include "platform/ui/UiBuild.h"
#include "scenes/menu/SkillNames.h"
#include "scenes/menu/StorePages.h"
#include "scenes/ui/UiParts.h"

using namespace platform;
using namespace uiparts;

namespace {
/// One side of the comparison: a caption, the ring with the icon inside, the running time below.
void Side(Object& panel, const char* caption, float x, Ref<Image>& ring, Ref<Image>& icon, Ref<Label>& time) {
    // The colour is written uiparts::caption because the parameter named caption hides it here.
    // The caption text also prefixes the object names, which keeps the two sides' parts distinct.
    AddLabel(panel, std::string(caption) + "Caption", {x, 250}, {300, 50}, caption, 32, Label::Align::Center, uiparts::caption)
        .bold = true;
    Image& r = AddImage(panel, std::string(caption) + "Ring", {x, 70}, {270, 270}, {});
    r.raycastTarget = false;
    ring = r;
    // The icon shares the ring's centre and is 54 smaller, which leaves 27 units of the ring
    // around it.
    Image& i = AddImage(panel, std::string(caption) + "Icon", {x, 70}, {216, 216}, {});
    i.raycastTarget = false;
    icon = i;
    Label& t = AddLabel(panel, std::string(caption) + "Time", {x, -116}, {260, 70}, "", 56, Label::Align::Center, gold);
    t.bold = true;
    time = t;
}

void Build(Object& root) {
    auto& rootRect = root.AddComponent<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    UpgradePage& page = root.AddComponent<UpgradePage>();
    // Names and descriptions are copied under the same index, so the order of kSkillLooks decides
    // which skill each entry belongs to.
    for (std::size_t k = 0; k < kSkillLooks.size(); ++k) {
        page.skillNames[k] = kSkillLooks[k].name;
        page.descriptions[k] = kSkillLooks[k].description;
    }
    CreateStretchedUi(root, "shade").object().AddComponent<Image>(Pictures::Load("Image/Panel/shade"));

    Image& panelFace = AddImage(root, "panel", {0, -20}, {920, 1060}, Pictures::Load("Image/Panel/result"));
    panelFace.type = Image::Type::Sliced;
    panelFace.border = 64;
    Object& panel = panelFace.object();
    // Everything added below is a child of the panel and placed from its centre, so a scale set on
    // the panel applies to its contents as well.
    panel.AddComponent<ScaleToFit>(Vec2{60, 240});
    Object& ribbon = AddImage(panel, "ribbon", {0, 540}, {700, 146}, Pictures::Load("Image/Panel/ribbon_blue")).object();
    AddLabel(ribbon, "title", {0, 14}, {520, 90}, "UPGRADE", 60).bold = true;
    // The panel reaches 460 to the right and 530 up from its centre, so this button keeps 18 units
    // from both edges.
    Button& close = AddButton(panel, "closeButton", {386, 456}, {112, 112}, Pictures::Load("Image/Button/Round/close"));
    // The Ref lets the handler notice that the page is already gone and skip Destroy.
    Ref<UpgradePage> self(&page);
    close.AddClickHandler([self] {
        if (UpgradePage* p = self.get()) p->Destroy();
    });

    Label& name = AddLabel(panel, "skillName", {0, 380}, {700, 80}, "", 56);
    name.bold = true;
    page.skillName = name;
    // The sides mirror each other at -225 and 225. Their rings end 90 units from the centre, which
    // leaves 35 on each side of the 110-wide arrow.
    Side(panel, "NOW", -225, page.beforeRing, page.beforeImage, page.beforeTime);
    AddImage(panel, "arrow", {0, 70}, {110, 88}, Pictures::Load("Image/Icon/arrow")).raycastTarget = false;
    Side(panel, "NEXT", 225, page.afterRing, page.afterImage, page.afterTime);
    page.description = AddLabel(panel, "description", {0, -215}, {800, 50}, "", 34, Label::Align::Center, caption);

    Button& upgrade = AddButton(panel, "upgradeButton", {0, -375}, {520, 150}, Pictures::Load("Image/Button/gold"));
    // The coin and the price are children of the button, so they follow when its object moves.
    AddImage(upgrade.object(), "coinIcon", {-150, 4}, {92, 92}, Pictures::Load("Image/Icon/coin")).raycastTarget = false;
    Label& price = AddLabel(upgrade.object(), "upgradePrice", {40, 4}, {300, 90}, "", 64);
    price.bold = true;
    page.upgradeButton = upgrade;
    upgrade.object().AddComponent<Shake>();  // when tapped out of reach
    page.upgradePrice = price;
}
}  // namespace

Template UpgradePageTemplate() { return {"upgradeStorePage", &Build}; }
