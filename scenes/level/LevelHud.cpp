/*
 * Builds the level's canvas and fills a `LevelHud` with references to the parts that change during
 * play. The pictures are loaded first, then the canvas with its way out of the level, then the
 * safe area and the top bar, whose contents are added by one helper per group. The helpers write
 * their references into the same `hud`, which is returned at the end. Texts and images begin with
 * placeholder values, to be updated through those references.
 */
#include "scenes/level/LevelHud.h"

#include <string>

#include "level/SafeArea.h"
#include "level/Timer.h"
#include "menus/SceneBack.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiBuild.h"
#include "scenes/level/LeaveCard.h"
#include "scenes/ui/UiParts.h"
#include "services/InterfaceSounds.h"
#include "shared/Tags.h"

using namespace platform;
using namespace uiparts;

namespace {
// Zero alpha hides an image that has no picture yet, which would otherwise risk showing as a plain
// white square.
const Color transparent{1, 1, 1, 0};
// The top bar's centre lies 150 layout units below the safe top; rows sit 55 and 145 below it.
constexpr float rowA = 95, rowB = 5;

// `side` sets the drawn size only; the touch area is set apart from it, to `fingertip`, so the
// icon can be sized without changing how easy it is to hit.
Button& AddHomeButton(Object& parent, Vec2 position, float side, Ref<LeaveLevel> leave) {
    Image& face = AddImage(parent, "homeButton", position, {side, side}, Pictures::Load("Image/Button/Round/home"));
    Button& button = face.object().AddComponent<Button>();
    button.touchSize = {fingertip, fingertip};
    button.AddClickHandler([leave] {
        if (LeaveLevel* l = leave.get()) l->Ask();
    });
    return button;
}

// The anchors span the parent's top edge, so a width of 0 means the parent's full width. With the
// pivot at the top, the 300 units of height hang down from the safe top.
RectTransform& TopBar(Object& safeArea) {
    RectTransform& bar = CreateUi(safeArea, "topBar", {}, {0, 300});
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetAnchoredPosition({0, 0});
    return bar;
}

// The hearts sit at -65, 0 and 65 around -315, so the group spans -409 to -221. That keeps it
// clear of the home button, whose right edge is at -430.
void Lives(LevelHud& hud, Object& bar) {
    RectTransform& health = CreateUi(bar, "health", {-315, rowA}, {200, 64});
    Picture heart = Pictures::Load("Image/Icon/heart");
    for (int i = 0; i < 3; ++i) AddImage(health.object(), "life " + std::to_string(i + 1), {-65.f + 65 * i, 0}, {58, 58}, heart);
    hud.health = health.object();
}

// The stars divide the 454-unit fill into quarters: 113.5, 0 and -113.5 from the centre are three
// quarters, half and one quarter of the way along. `hud.stars` therefore runs from right to left,
// and code that indexes it depends on that order.
void StarBar(LevelHud& hud, Object& bar) {
    Object& frame = AddImage(bar, "starBar", {0, rowB}, {487, 44}, Pictures::Load("Image/Panel/starbar")).object();
    Image& fill = AddImage(frame, "starsBackground", {}, {454, 28}, Pictures::Load("Image/Panel/starbar_fill"));
    fill.type = Image::Type::Filled;
    hud.starsBackground = fill;
    // A sheen along the top of the fill, narrowing with the star time.
    Image& sheen = AddImage(frame, "starMask", {-227, 6}, {454, 6}, {}, {1, 1, 1, 0.22f});
    // With the pivot at its left end, the sheen keeps that end in place when its width changes.
    // The position -227 is half of 454, the left edge of the fill; with a centred pivot the sheen
    // would shrink from both sides.
    RectTransform& mask = *sheen.object().GetComponent<RectTransform>();
    mask.SetPivot({0, 0.5f});
    mask.SetAnchoredPosition({-227, 6});
    hud.starMask = mask;
    // Star 0 greys first, at 135 s of 180 left: it sits at three quarters of the bar.
    for (int i = 0; i < 3; ++i)
        hud.stars.emplace_back(
            AddImage(frame, "star " + std::to_string(i + 1), {113.5f - 113.5f * i, 2}, {76, 76}, hud.activeStar));
}

void Counters(LevelHud& hud, Object& bar) {
    AddLabel(bar, "levelCaption", {0, 124}, {300, 40}, "LEVEL", 28, Label::Align::Center, caption);
    hud.levelText = AddLabel(bar, "levelText", {0, 78}, {300, 70}, "", 58);
    hud.levelText->bold = true;

    AddLabel(bar, "scoreCaption", {-400, 36}, {220, 36}, "SCORE", 26, Label::Align::Left, caption);
    hud.scoreText = AddLabel(bar, "scoreText", {-400, -6}, {220, 56}, "0", 44, Label::Align::Left);
    hud.scoreText->bold = true;

    // The coin row and the goal row share two columns: icons centred at 292, and labels 200 wide
    // centred at 432, which span 332 to 532.
    AddImage(bar, "coinIcon", {292, rowA}, {60, 60}, Pictures::Load("Image/Icon/coin"));
    hud.coinText = AddLabel(bar, "coinText", {432, rowA}, {200, 60}, "0", 40, Label::Align::Left);
    hud.coinText->bold = true;

    Image& goal = AddImage(bar, "targetImage", {292, rowB}, {68, 68}, hud.goalIcons[0]);
    goal.object().SetTag(tags::goal);
    hud.targetImage = goal;
    // Room for "999/999" inside the right edge.
    hud.targetStatue = AddLabel(bar, "targetStatue", {432, rowB}, {200, 60}, "", 40, Label::Align::Left);
    hud.targetStatue->bold = true;
}

// Neither image shows at first, having no picture and no alpha; `Timer` receives both. The skill
// image fills radially from the top, over a background of the same size. At -95 the 96-unit square
// ends at -143, just inside the bar's lower edge at -150.
void SkillTimer(LevelHud& hud, Object& bar) {
    Image& back = AddImage(bar, "timerBackground", {470, -95}, {96, 96}, {}, transparent);
    Image& skill = AddImage(back.object(), "skillImage", {}, {96, 96}, {}, transparent);
    skill.type = Image::Type::Filled;
    skill.fillMethod = Image::FillMethod::Radial360;
    skill.fillOrigin = Image::FillOrigin::Top;
    Timer& timer = back.object().AddComponent<Timer>();
    timer.background = back;
    timer.skillImage = skill;
    hud.timer = timer;
}

}  // namespace

LevelHud BuildLevelHud(Engine& engine) {
    LevelHud hud;
    // These must be loaded before the helpers run: `StarBar` puts `activeStar` on its three stars,
    // and `Counters` uses `goalIcons[0]` as the first goal image.
    hud.activeStar = Pictures::Load("Image/Icon/star_on");
    hud.deActiveStar = Pictures::Load("Image/Icon/star_off");
    hud.goalIcons[0] = Pictures::Load("Image/Goal/blok");
    hud.goalIcons[1] = Pictures::Load("Image/Goal/altigen");
    hud.goalIcons[2] = Pictures::Load("Image/Goal/boss");

    Object& canvas = Canvas::Create(engine).object();
    // Back closes an open page, else leaves as the home button does, asking first in play.
    LeaveLevel& leave = canvas.AddComponent<LeaveLevel>();
    // One `LeaveLevel` serves both `SceneBack` and the home button, so the card is set in a single
    // place.
    leave.card = LeaveCardTemplate();
    canvas.AddComponent<SceneBack>().leaveLevel = leave;
    canvas.AddComponent<InterfaceSounds>();
    RectTransform& safeArea = CreateStretchedUi(canvas, "SafeArea");
    safeArea.object().AddComponent<SafeArea>();
    Object& bar = TopBar(safeArea.object()).object();
    // The band is the bar's first child, so the parts added after it are drawn on top.
    AddImage(bar, "hudBand", {0, 50}, {1080, 200}, Pictures::Load("Image/Panel/hud"));
    // Low enough that its touch area stays whole below the safe top.
    AddHomeButton(bar, {-476, rowA - 10}, 92, leave);
    Lives(hud, bar);
    StarBar(hud, bar);
    Counters(hud, bar);
    SkillTimer(hud, bar);
    hud.safeArea = safeArea.object();
    return hud;
}
