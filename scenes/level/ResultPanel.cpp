/*
 * Builds the level-complete page and connects it to `Finish`, which receives the parts that
 * change. The root carries `Finish`, `LevelEnd` and the review controller and stays active, while
 * the content below it starts hidden. Inside the content, the panel holds the stars, a rewards
 * group with the coin sum and the skin offer, a note and a group of buttons. The helpers fill the
 * same `finish`; navigation taps go to the `Navigator`, and the coin-doubling tap goes back to
 * `Finish`.
 */
#include "scenes/level/ResultPanel.h"

#include <string>

#include "level/Finish.h"
#include "level/LevelEnd.h"
#include "level/Star.h"
#include "menus/Navigator.h"
#include "menus/SkinBox.h"
#include "platform/core/Engine.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/ScaleToFit.h"
#include "platform/ui/UiBuild.h"
#include "playfield/AutoDön.h"
#include "scenes/menu/SkinBoxTile.h"
#include "scenes/ui/UiParts.h"
#include "services/ReviewController.h"
#include "shared/SkinCatalogue.h"

using namespace platform;
using namespace uiparts;

namespace {
/// Every ball skin but the one a new profile owns: the offer's order.
std::vector<std::string> OfferedBalls() {
    // The catalogue must contain the "Toplar" category, because the result is used without a
    // check. Names are copied into strings, so the list does not depend on the catalogue's views.
    std::vector<std::string> names;
    for (std::string_view name : FindSkinCategory("Toplar")->skins)
        if (name != "main0") names.emplace_back(name);
    return names;
}

// The middle star is larger, 210 against 170, and sits 40 units higher than its neighbours.
// `Finish` gets only the container, so the slots' order as children, left to right, is how the
// stars are told apart.
void Stars(Finish& finish, Object& panel) {
    Image& shine = AddImage(panel, "shine", {0, 420}, {760, 760}, Pictures::Load("Image/Panel/shine"));
    shine.raycastTarget = false;
    // On the shine alone, which is a sibling of the stars, so they do not move with it.
    shine.object().AddComponent<AutoDön>();
    Object& stars = CreateUi(panel, "stars", {0, 400}, {700, 240}).object();
    const Vec2 places[] = {{-235, -10}, {0, 30}, {235, -10}};
    const float sizes[] = {170, 210, 170};
    for (int k = 0; k < 3; ++k) {
        Object& slot = AddImage(stars, "resultStar " + std::to_string(k + 1), places[k], {sizes[k], sizes[k]},
                                Pictures::Load("Image/Panel/starslot"))
                           .object();
        // The lit star lies over the empty slot at zero alpha. It is 2 % larger, 214.2 over a slot
        // of 210, so that it covers the slot's rim once visible.
        Image& lit = AddImage(slot, "lit", {0, 4}, {sizes[k] * 1.02f, sizes[k] * 1.02f}, Pictures::Load("Image/Icon/star_on"),
                              {1, 1, 1, 0});
        slot.AddComponent<Star>().star = lit;
    }
    finish.stars = stars;
}

/// The coins caught, times the multiplier, make the reward.
void Reckoning(Finish& finish, Object& panel) {
    // The row reads left to right as a sum. Its three numbers start at "0" and are handed to
    // `finish`; the icons and signs between them are fixed.
    Object& box = AddImage(panel, "reckoning", {0, 120}, {820, 150}, Pictures::Load("Image/Panel/inset")).object();
    AddLabel(panel, "reckoningCaption", {0, 222}, {800, 44}, "COINS  ×  STAR BONUS", 30, Label::Align::Center, caption).bold =
        true;
    AddImage(box, "coinIcon", {-330, 0}, {76, 76}, Pictures::Load("Image/Icon/coin"));
    Label& coins = AddLabel(box, "coin", {-190, 0}, {180, 80}, "0", 58, Label::Align::Left);
    coins.bold = true;
    finish.coin = coins;
    AddLabel(box, "times", {-105, 0}, {60, 80}, "×", 54, Label::Align::Center, caption).bold = true;
    AddImage(box, "starIcon", {-35, 2}, {64, 64}, Pictures::Load("Image/Icon/star_on"));
    Label& multiplier = AddLabel(box, "toplamStar", {55, 0}, {110, 80}, "0", 58, Label::Align::Left);
    multiplier.bold = true;
    finish.toplamStar = multiplier;
    AddLabel(box, "equals", {140, 0}, {60, 80}, "=", 54, Label::Align::Center, caption).bold = true;
    Label& reward = AddLabel(box, "sonuc", {290, 0}, {240, 90}, "0", 72, Label::Align::Center, gold);
    reward.bold = true;
    finish.sonuc = reward;
}

// Makes three boxes from one template, at -310, 0 and 310. They go to `finish` in that order and
// start inactive, so an offer with fewer balls can leave some of them hidden.
void SkinOffer(Finish& finish, Object& panel, Engine& engine) {
    AddLabel(panel, "offerCaption", {0, -8}, {800, 50}, "NEW BALLS", 36, Label::Align::Center, caption).bold = true;
    Template tile = SkinBoxTemplate();
    for (int i = 0; i < 3; ++i) {
        Object& made = engine.Instantiate(tile, &panel);
        made.SetName("skinBox " + std::to_string(i + 1));
        made.GetComponent<RectTransform>()->SetAnchoredPosition({-310.f + 310 * i, -215});
        finish.skinBoxs.emplace_back(made.GetComponent<SkinBox>());
        made.SetActive(false);
    }
}

void Buttons(Finish& finish, Object& panel, Ref<Navigator> navigator) {
    // The buttons have a group of their own, hidden at the end, so that the page can appear before
    // they do.
    Object& buttons = CreateStretchedUi(panel, "buttons").object();
    finish.buttons = buttons;

    Button& twice = AddButton(buttons, "doubleCoinButton", {0, -455}, {470, 130}, Pictures::Load("Image/Button/green"));
    AddImage(twice.object(), "coinIcon", {-165, 4}, {70, 70}, Pictures::Load("Image/Icon/coin")).raycastTarget = false;
    Label& reward = AddLabel(twice.object(), "sonuc2", {-30, 4}, {200, 80}, "0", 50, Label::Align::Center);
    reward.bold = true;
    finish.sonuc2 = reward;
    AddLabel(twice.object(), "times2", {95, 4}, {100, 80}, "×2", 50).bold = true;
    AddImage(twice.object(), "adIcon", {180, 4}, {86, 86}, Pictures::Load("Image/Button/Round/ad")).raycastTarget = false;
    // A weak handle to the page's own component: the doubling is done by `Finish`, not by the
    // navigator.
    Ref<Finish> self(&finish);
    twice.AddClickHandler([self] {
        if (Finish* f = self.get()) f->DoubleCoin();
    });
    finish.doubleCoinButton = twice;

    // Attaches a `Navigator` method to a button. Each handler gets its own copy of the `Ref` and
    // tests it before the call, so this local lambda need not outlive the function.
    auto bind = [navigator](Button& button, void (Navigator::*handler)()) {
        button.AddClickHandler([navigator, handler] {
            if (Navigator* n = navigator.get()) (n->*handler)();
        });
    };
    bind(AddButton(buttons, "menuButton", {-315, -600}, {140, 140}, Pictures::Load("Image/Button/Round/home")),
         &Navigator::MainMenu);
    Button& next = AddTextButton(buttons, "nextButton", {0, -600}, {380, 130}, Pictures::Load("Image/Button/green"), "NEXT", 58);
    bind(next, &Navigator::NextLevel);
    finish.nextButton = next.object();
    // NEXT and EDIT take exactly the same place, so only one of them may be visible at a time;
    // `finish` holds both objects for that. The menu and retry buttons are not handed over and
    // appear with the group.
    Button& edit = AddTextButton(buttons, "editButton", {0, -600}, {380, 130}, Pictures::Load("Image/Button/blue"), "EDIT", 58);
    bind(edit, &Navigator::EditOwnLevel);
    finish.editButton = edit.object();
    bind(AddButton(buttons, "retryButton", {315, -600}, {140, 140}, Pictures::Load("Image/Button/Round/retry")),
         &Navigator::Retry);
    buttons.SetActive(false);
}
}  // namespace

void BuildResultPanel(Object& safeArea, Ref<Navigator> navigator) {
    Engine& engine = safeArea.engine();
    Object& root = CreateStretchedUi(safeArea, "resultPanel").object();
    Finish& finish = root.AddComponent<Finish>();
    // The fade group is on the root, so it covers the whole content, the shade included.
    finish.fadeGroup = root.AddComponent<AlphaGroup>();
    finish.ballList = OfferedBalls();
    LevelEnd& end = root.AddComponent<LevelEnd>();
    end.reviewController = root.AddComponent<ReviewController>();

    Object& content = CreateStretchedUi(root, "content").object();
    finish.content = content;
    Image& shade = AddImage(content, "background", {}, {1080, 4000}, Pictures::Load("Image/Panel/shade"));
    finish.background = shade;
    Object& panel = AddImage(content, "panel", {0, 10}, {960, 1320}, Pictures::Load("Image/Panel/result")).object();
    panel.AddComponent<ScaleToFit>(Vec2{60, 200});  // the ribbon above it, and room below
    // The stars come before the ribbon, so the ribbon is drawn over the shine, which reaches up to
    // 800 and passes behind it.
    Stars(finish, panel);
    Object& ribbon = AddImage(panel, "ribbon", {0, 640}, {820, 170}, Pictures::Load("Image/Panel/ribbon")).object();
    AddLabel(ribbon, "title", {0, 6}, {600, 90}, "LEVEL COMPLETE", 54).bold = true;
    // Stretched over the panel, so positions inside it are measured as they are in the panel.
    // Grouping lets the sum and the offer be hidden together.
    Object& rewards = CreateStretchedUi(panel, "rewards").object();
    finish.rewards = rewards;
    Reckoning(finish, rewards);
    SkinOffer(finish, rewards, engine);
    // Centred at the same point as the coin sum, {0, 120}, so the note is meant for when the
    // rewards are hidden.
    Label& note = AddLabel(panel, "ownNote", {0, 120}, {820, 70}, "", 44, Label::Align::Center, caption);
    note.bold = true;
    finish.ownNote = note;
    // The navigator is moved away here, so it must not be used after this call.
    Buttons(finish, panel, std::move(navigator));
    content.SetActive(false);
}
