/*
 * Tints an image by the sound switch, which is read only when Check runs; a later toggle needs
 * another call.
 */
#include "menus/SoundButton.h"

#include "platform/core/Object.h"
#include "services/SoundManager.h"

void SoundButton::Check() {
    platform::Image* picture = image.get();
    SoundManager* sound = SoundManager::Instance.get();
    if (!picture || !sound) return;
    picture->color = sound->Sound ? platform::Color{1, 1, 1, 1} : platform::Color{0.5f, 0.5f, 0.5f, 1};
}
