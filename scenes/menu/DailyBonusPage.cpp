/*
 * Builds the daily bonus page as a root that holds the `DailyBonus` and `Page` components and a
 * separate content object that holds what the player sees. The content is switched off at the end
 * while the root stays as it is, so the components do not sit on the hidden object. The builder
 * hands `DailyBonus` its pictures, content, tile list and take button, and the two buttons call
 * back into the root's components.
 */
#include "scenes/menu/DailyBonusPage.h"

#include <string>

#include "menus/Page.h"
#include "menus/PageOpening.h"
#include "platform/core/Engine.h"
#include "platform/ui/ScaleToFit.h"
#include "platform/ui/UiBuild.h"
#include "profile/DailyBonus.h"
#include "scenes/ui/UiParts.h"

using namespace platform;
using namespace uiparts;

namespace {
constexpr Vec2 tileSize{220, 280};
constexpr float tileGap = 30;

/// A day tile: [0] the coin amount, [1] the reward's picture, [2] the day.
void DayTile(Object& list, int k) {
    // Column and row are centred on the middle tile. For k = 5 the column is 2 - 1 = 1 and the row
    // 1 - 1 = 0, which puts day 6 at (250, 0); k = 0 lands at the top left, (-250, 310).
    Vec2 place{(k % 3 - 1) * (tileSize.x + tileGap), (1 - k / 3) * (tileSize.y + tileGap)};
    Object& tile = AddImage(list, "day " + std::to_string(k + 1), place, tileSize, Pictures::Load("Image/Daily/tile")).object();
    // The children must be added in the order amount, reward, day, because their positions are the
    // tile's layout. Another child has to go after these three.
    Label& amount = AddLabel(tile, "amount", {0, -88}, {200, 50}, "", 38, Label::Align::Center, gold);
    amount.bold = true;
    AddImage(tile, "reward", {0, 10}, {140, 140}, Pictures::Load("Image/Daily/coins")).raycastTarget = false;
    AddLabel(tile, "day", {0, 106}, {200, 44}, "", 32, Label::Align::Center, caption).bold = true;
}
}  // namespace

void BuildDailyBonusPage(Object& safeArea) {
    Object& root = CreateStretchedUi(safeArea, "dailyBonus").object();
    DailyBonus& bonus = root.AddComponent<DailyBonus>();
    root.AddComponent<Page>();
    bonus.first9day = Pictures::Load("Image/Daily/button");
    bonus.selectedSprite = Pictures::Load("Image/Daily/selected");

    Object& content = CreateStretchedUi(root, "dailyContent").object();
    bonus.content = content;
    AddImage(content, "shade", {}, {1080, 4000}, Pictures::Load("Image/Panel/shade"));
    Object& panel = AddImage(content, "panel", {0, -20}, {960, 1380}, Pictures::Load("Image/Panel/result")).object();
    panel.AddComponent<ScaleToFit>(Vec2{60, 200});
    Object& ribbon = AddImage(panel, "ribbon", {0, 670}, {820, 170}, Pictures::Load("Image/Panel/ribbon")).object();
    AddLabel(ribbon, "title", {0, 6}, {600, 90}, "DAILY BONUS", 54).bold = true;
    AddLabel(panel, "subtitle", {0, 545}, {840, 50}, "A new gift every day you play", 36, Label::Align::Center, caption);

    // Three tiles and two gaps each way make 720 by 900, which the tile centres fill exactly.
    Object& list = CreateUi(panel, "list", {0, 70}, {3 * tileSize.x + 2 * tileGap, 3 * tileSize.y + 2 * tileGap}).object();
    for (int k = 0; k < 9; ++k) DayTile(list, k);
    bonus.list = list;

    Button& take = AddTextButton(panel, "dailyTakeButton", {0, -555}, {420, 136}, Pictures::Load("Image/Button/coin"), "", 56);
    // The field takes the button's `Image`, not its `Button`.
    bonus.button = take.object().GetComponent<Image>();
    take.AddClickHandler([target = Ref<DailyBonus>(&bonus)] {
        if (DailyBonus* b = target.get()) b->TakeReward();
    });
    Button& close = AddButton(panel, "dailyCloseButton", {420, 640}, {110, 110}, Pictures::Load("Image/Button/Round/close"));
    // This lookup relies on the `Page` having been added to the root above.
    close.AddClickHandler([page = Ref<Page>(root.GetComponent<Page>())] {
        if (Page* p = page.get()) p->Close();
    });
    content.AddComponent<PageOpening>();
    content.SetActive(false);
}
