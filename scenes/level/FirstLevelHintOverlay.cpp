/*
 * Builds the how-to-play hint in two layers: a root that carries `FirstLevelHint`, and the content
 * it is given to show. The content holds the shade, the card and the text, and starts hidden.
 */
#include "scenes/level/FirstLevelHintOverlay.h"

#include <string>

#include "level/FirstLevelHint.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiBuild.h"
#include "scenes/ui/UiParts.h"

using namespace platform;
using namespace uiparts;

void BuildFirstLevelHint(Object& safeArea) {
    Object& root = CreateStretchedUi(safeArea, "firstLevelHint").object();
    Object& content = CreateStretchedUi(root, "hint").object();
    // The component sits on the root because the content is deactivated below, and it has to stay
    // active to bring the content back.
    root.AddComponent<FirstLevelHint>().content = content;

    // Light: the field, the blocks and the ball on the paddle stay in sight.
    AddImage(content, "hintShade", {}, {1080, 4000}, Pictures::Load("Image/Panel/shade"), {1, 1, 1, 0.45f}).raycastTarget = false;
    Image& card = AddImage(content, "hintCard", {0, -260}, {940, 560}, Pictures::Load("Image/Panel/result"), {1, 1, 1, 0.9f});
    card.type = Image::Type::Sliced;
    card.border = 64;
    card.raycastTarget = false;
    AddLabel(content, "hintTitle", {0, -40}, {860, 80}, "HOW TO PLAY", 60, Label::Align::Center, gold).bold = true;
    const char* steps[] = {"Hold and drag to aim", "Let go to launch the ball", "Lift your finger to slow down",
                           "and open the skill shop"};
    // The rows lie 72 apart at -130, -202, -274 and -346, inside the card, which spans 20 to -540.
    // The last two strings are one sentence broken over two rows.
    for (int i = 0; i < 4; ++i)
        AddLabel(content, "hintStep" + std::to_string(i + 1), {0, -130 - 72 * float(i)}, {860, 60}, steps[i], 42);
    AddLabel(content, "hintStart", {0, -470}, {860, 50}, "Touch to start", 34, Label::Align::Center, caption);
    content.SetActive(false);
}
