/*
 * Picks the level to play and the scene to return to by whether Client holds an own level.
 */
#include "level/OwnLevel.h"

#include "profile/Client.h"

OwnLevel* PlayedOwnLevel() { return Client::Instance ? Client::Instance->ownLevel.get() : nullptr; }

std::optional<LevelModel> LevelToPlay(int level) {
    if (OwnLevel* own = PlayedOwnLevel()) return own->level;
    return ReadLevelModel(level);
}

const char* SceneAfterLevel() { return PlayedOwnLevel() ? "Editor" : "Menu"; }
