#pragma once
#include "editor/LevelPicture.h"
#include "level/LevelModel.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

/// A level a code brought (pasted, or in a link): its picture and kind, to play it at once, to edit
/// it as a new level, or to save it among the player's levels.
class SharedLevelPage : public platform::Component {
public:
    platform::Ref<LevelPicture> picture;
    platform::Ref<platform::Label> kind, message;
    platform::Ref<platform::Button> saveButton;

    void Show(const LevelModel& level);
    void Play();
    void Edit();
    void Save();

private:
    LevelModel level_;
};
