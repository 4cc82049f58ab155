/*
 * Builds the out-of-lives page and returns the part of it that is shown and hidden. The outer
 * object carries `DeathModal`, and the inner `screen` holds the shade, the panel and its two
 * buttons. A tap is passed straight to the `Navigator`, which continues the level or opens the
 * main menu; no state is kept here.
 */
#include "scenes/level/DeathScreen.h"

#include "level/DeathModal.h"
#include "menus/Navigator.h"
#include "menus/PageOpening.h"
#include "platform/core/Engine.h"
#include "platform/ui/ScaleToFit.h"
#include "platform/ui/UiBuild.h"
#include "scenes/ui/UiParts.h"

using namespace platform;
using namespace uiparts;

Object& BuildDeathScreen(Object& safeArea, Ref<Navigator> navigator) {
    // The modal stays active to hear each level's start; its content is the screen itself.
    Object& modal = CreateStretchedUi(safeArea, "deathModal").object();
    Object& screen = CreateStretchedUi(modal, "deathScreen").object();
    modal.AddComponent<DeathModal>().content = screen;

    AddImage(screen, "shade", {}, {1080, 4000}, Pictures::Load("Image/Panel/shade"));
    Object& panel = AddImage(screen, "panel", {0, 40}, {900, 1060}, Pictures::Load("Image/Panel/result")).object();
    panel.AddComponent<ScaleToFit>(Vec2{60, 200});
    Object& ribbon = AddImage(panel, "ribbon", {0, 520}, {820, 170}, Pictures::Load("Image/Panel/ribbon_red")).object();
    AddLabel(ribbon, "title", {0, 6}, {600, 90}, "OUT OF LIVES", 54).bold = true;
    AddImage(panel, "heart", {0, 250}, {280, 280}, Pictures::Load("Image/Icon/heart_broken")).raycastTarget = false;
    Label& offer = AddLabel(panel, "offer", {0, 20}, {720, 140}, "Watch a short video to refill\nyour lives and play on", 40,
                            Label::Align::Center, caption);
    offer.wrap = true;

    Button& next =
        AddTextButton(panel, "continueButton", {0, -175}, {560, 150}, Pictures::Load("Image/Button/green"), "CONTINUE", 56);
    // The caption moves 40 units left to make room for the ad icon. On a button 560 wide, the icon
    // at 205 spans 157 to 253, which leaves 27 units to the right edge.
    next.object().FindChild("caption")->GetComponent<RectTransform>()->SetAnchoredPosition({-40, 4});
    AddImage(next.object(), "adIcon", {205, 4}, {96, 96}, Pictures::Load("Image/Button/Round/ad")).raycastTarget = false;
    // The handler keeps a `Ref` and tests it at the tap, so a navigator that is gone makes the tap
    // do nothing.
    next.AddClickHandler([navigator] {
        if (Navigator* n = navigator.get()) n->Continue();
    });
    Button& menu = AddTextButton(panel, "menuButton", {0, -370}, {360, 120}, Pictures::Load("Image/Button/red"), "MENU", 48);
    menu.AddClickHandler([navigator] {
        if (Navigator* n = navigator.get()) n->MainMenu();
    });
    screen.AddComponent<PageOpening>();
    // Hides the inner screen, not the modal: deactivating the modal would stop the component that
    // listens for the level's start.
    screen.SetActive(false);
    return screen;
}
