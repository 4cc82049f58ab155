/*
 * Shows a colour's symbol while colour-blind mode is on. The mode is read at each call, so a
 * change takes effect with the next Show.
 */
#include "playfield/ColourSymbol.h"

#include <string>

#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "profile/GameSettings.h"

void ColourSymbol::Show(std::string_view renk) {
    auto* renderer = object().GetComponent<platform::SpriteRenderer>();
    if (!renderer) return;
    renderer->enabled = ColourBlindMode();
    if (renderer->enabled) renderer->sprite = platform::Pictures::Load("Blocks/Symbols/" + std::string(renk));
}
