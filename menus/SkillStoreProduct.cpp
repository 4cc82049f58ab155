/*
 * Shows one skill and wires both tap areas to one action; `Set` can be called again at each
 * redraw, since it replaces everything it set before.
 */
#include "menus/SkillStoreProduct.h"

#include <string>

#include "platform/core/Object.h"
#include "shared/SkillType.h"

using namespace platform;

void SkillStoreProduct::Set(int skill, int level, int count, std::function<void(int)> action) {
    if (Image* marker = skillStatue.get()) marker->sprite = count > 0 ? isAvaiable : isNotAvailable;
    if (Image* icon = skillImage.get()) icon->sprite = Pictures::Load(SkillIconPath(level, skill));
    if (Label* label = skillCount.get()) label->text = std::to_string(count);
    if (Image* face = image.get()) face->sprite = count > 0 ? isNotBuyable : isBuyable;

    auto tap = [this, action] {
        if (action) action(int(object().siblingIndex()));
    };
    for (Button* b : {button.get(), button2.get()}) {
        if (!b) continue;
        // Without this, each redraw would add a handler and one tap would spend several charges.
        b->RemoveAllClickHandlers();
        b->AddClickHandler(tap);
    }
}
