/*
 * Ties the menu music to this component's lifetime, doing nothing when no `SoundManager` exists.
 */
#include "services/MenuMusic.h"

#include "services/SoundManager.h"

void MenuMusic::Started() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayMusic();
}

void MenuMusic::Destroyed() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->StopMusic();
}
