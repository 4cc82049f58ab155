#pragma once
#include "editor/LevelPicture.h"
#include "platform/core/Component.h"
#include "platform/ui/Label.h"

/// The packaged levels, one at a time with its picture: the editor takes a copy of the one chosen
/// (the packaged file itself never changes).
class OpenLevelPage : public platform::Component {
public:
    platform::Ref<LevelPicture> picture;
    platform::Ref<platform::Label> number;

    void Show(int level);
    /// Moves on by `levels` (back when negative), within the packaged levels.
    void Step(int levels);
    void EditCopy();
    int level() const { return level_; }

private:
    int level_ = 1;
};
