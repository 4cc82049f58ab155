/*
 * Describes the card that asks before a level is left, as a template: nothing is created until the
 * lambda is run on a root object. The lambda gives that root its own canvas and sounds, draws a
 * shade and a panel, and hands the two buttons to `LeaveCard`, as no click handler is attached
 * here.
 */
#include "scenes/level/LeaveCard.h"

#include "menus/LeaveLevel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScaleToFit.h"
#include "scenes/ui/UiParts.h"
#include "services/InterfaceSounds.h"

using namespace platform;
using namespace uiparts;

Template LeaveCardTemplate() {
    return {"leaveCard", [](Object& root) {
                root.AddComponent<RectTransform>();
                root.AddComponent<Canvas>().sortingOrder = 500;  // over the level, under the services' screens
                root.AddComponent<InterfaceSounds>();
                LeaveCard& card = root.AddComponent<LeaveCard>();
                AddImage(root, "shade", {}, {1080, 4000}, Pictures::Load("Image/Panel/shade"));
                Image& face = AddImage(root, "leavePanel", {0, 0}, {860, 520}, Pictures::Load("Image/Panel/result"));
                // Slicing keeps the 64-unit corners undistorted while the middle stretches to 860
                // by 520.
                face.type = Image::Type::Sliced;
                face.border = 64;
                Object& panel = face.object();
                // Scaling applies to the panel alone; the shade is its sibling and keeps its full
                // size.
                panel.AddComponent<ScaleToFit>(Vec2{60, 200});
                AddLabel(panel, "title", {0, 150}, {760, 90}, "Leave the level?", 60).bold = true;
                AddLabel(panel, "detail", {0, 60}, {760, 50}, "This level's progress will be lost", 36, Label::Align::Center,
                         caption);
                // The buttons mirror each other: 330 wide at -190 and 190, they leave a gap of 50
                // between them.
                card.stayButton = AddTextButton(panel, "stayButton", {-190, -120}, {330, 130},
                                                Pictures::Load("Image/Button/green"), "STAY", 50);
                card.leaveButton =
                    AddTextButton(panel, "leaveButton", {190, -120}, {330, 130}, Pictures::Load("Image/Button/red"), "LEAVE", 50);
            }};
}
