#pragma once
#include <string>
#include <vector>

#include "editor/LevelRow.h"

#include "platform/core/Component.h"
#include "platform/ui/Label.h"

/// MY LEVELS: the player's levels, each a row to play, edit, copy, share or delete (after asking),
/// and the ways to a new level: an empty one, a code's, a copy of a packaged level.
class MyLevelsPage : public platform::Component {
public:
    /// Parent of the rows, inside the page's scroll view.
    platform::Ref<platform::Object> contentArea;
    platform::Ref<platform::Label> emptyNote, message;
    /// Height of a row and the gap after it, in layout units.
    float rowHeight = 330, rowGap = 18;

    /// Builds a row for every level in the folder.
    void Initialize();
    /// Only the pictures of rows in view, or about to come into it, are drawn.
    void Frame() override;

    void Play(const std::string& file);
    void Edit(const std::string& file);
    void Duplicate(const std::string& file);
    void Share(const std::string& file);
    void AskDelete(const std::string& file);
    /// An empty level in the editor (the one before stays a step to undo).
    void New();
    void Import();
    void OpenPackaged();

private:
    void Say(std::string text);
    std::vector<platform::Ref<LevelRow>> rows_;
};
