#include "playfield/BackgroundAnim.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "playfield/SelectedSkin.h"

// Shown as the level is built, so that its picture is readied with the scene and not in the
// first frame; chosen again before the first step, which is what counts.
void BackgroundAnim::Created() { ShowSelected(); }

void BackgroundAnim::Started() { ShowSelected(); }

void BackgroundAnim::ShowSelected() {
    auto* renderer = object().GetComponent<platform::SpriteRenderer>();
    std::optional<std::string> skin = SelectedSkinOrFirst(SkinSlot::Background, _warned);
    if (renderer && skin) renderer->sprite = platform::Pictures::Load("Arkaplanlar/" + *skin + "/" + *skin);
}

void BackgroundAnim::FixedStep() {
    object().SetLocalPosition(object().localPosition() + _deltaPos);
    // One reversed step brings x back within 5, so the direction does not flip again at once.
    if (std::fabs(object().localPosition().x) > 5) _deltaPos = -_deltaPos;
}
