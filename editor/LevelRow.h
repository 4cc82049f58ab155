#pragma once
#include <string>

#include "editor/LevelPicture.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

/// One row of MY LEVELS: a level's picture, its title and best result, and its buttons (the page
/// binds them to the row's level).
class LevelRow : public platform::Component {
public:
    platform::Ref<LevelPicture> picture;
    platform::Ref<platform::Label> title, result;
    platform::Ref<platform::Button> playButton, editButton, copyButton, shareButton, deleteButton;

    /// Shows `file`'s level, or that it cannot be read (then only deleting is offered).
    void Show(const std::string& file, const std::optional<LevelModel>& level);
};
