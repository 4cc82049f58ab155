/*
 * Flips the colour-blind setting, then reads it back to choose the tint, so the picture follows
 * the setting itself.
 */
#include "menus/ColourBlindButton.h"

#include "platform/core/Object.h"
#include "profile/GameSettings.h"

void ColourBlindButton::Switch() {
    SetColourBlindMode(!ColourBlindMode());
    Check();
}

void ColourBlindButton::Check() {
    if (platform::Image* picture = image.get())
        picture->color = ColourBlindMode() ? platform::Color{1, 1, 1, 1} : platform::Color{0.5f, 0.5f, 0.5f, 1};
}
