#include "scenes/level/AutoPlayControl.h"

#include "menus/LevelAutoControl.h"
#include "menus/Navigator.h"
#include "platform/core/Engine.h"
#include "scenes/ui/UiParts.h"

using namespace platform;
using namespace uiparts;

void BuildAutoPlayControl(Object& safeArea, Ref<Navigator> navigator) {
    // Clear of the home button and the lives above it, on the side the skill timer leaves free.
    Object& root = Anchored(safeArea, "autoControl", {0, 1}, {0, 1}, {0.5f, 0.5f}, {78, -262}, {130, 130}).object();
    Button& toggle = AddButton(root, "autoButton", {}, {130, 130}, {});
    toggle.object().GetComponent<Image>()->color = {1, 1, 1, 0};  // the hit area; its children show the state
    toggle.AddClickHandler([navigator] {
        if (Navigator* n = navigator.get()) n->ChangeAutoMode();
    });
    Image& picture = AddImage(toggle.object(), "autoImage", {}, {130, 130}, Pictures::Load("Image/Auto/auto"));
    picture.raycastTarget = false;
    Image& dial = AddImage(toggle.object(), "autoCount", {}, {130, 130}, Pictures::Load("Image/Auto/count"));
    dial.raycastTarget = false;
    Label& count = dial.object().AddComponent<Label>("", 36);
    count.bold = true;
    count.wrap = false;
    count.raycastTarget = false;
    count.shadowColor = textShadow;
    dial.object().SetActive(false);

    // On the toggle's row, its fingertip's touch area just clear of the toggle's.
    Button& more = AddButton(root, "autoAdButton", {130, 0}, {80, 80}, Pictures::Load("Image/Button/Round/ad"));
    more.AddClickHandler([navigator] {
        if (Navigator* n = navigator.get()) n->AddFiveMinutesAuto();
    });

    LevelAutoControl& control = root.AddComponent<LevelAutoControl>();
    control.adsSprite = Pictures::Load("Image/Auto/ads");
    control.auto_ = Pictures::Load("Image/Auto/auto");
    control.count = count;
    control.image = picture;
    control.adButton = more;
}
