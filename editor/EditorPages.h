#pragma once
#include <functional>
#include <string>

#include "level/LevelModel.h"

/// The editor's pages, opened over the scene as the stores are (the back key closes the one opened
/// last). Their templates are registered under "Editor/" by the scene assembly; each opener does
/// nothing without the profile holder or the template.
namespace editor_pages {

inline constexpr const char* kPalette = "Editor/Palette";
inline constexpr const char* kMyLevels = "Editor/MyLevels";
inline constexpr const char* kLevelRow = "Editor/LevelRow";
inline constexpr const char* kShare = "Editor/Share";
inline constexpr const char* kImport = "Editor/Import";
inline constexpr const char* kSharedLevel = "Editor/SharedLevel";
inline constexpr const char* kOpenLevel = "Editor/OpenLevel";
inline constexpr const char* kConfirm = "Editor/Confirm";

void OpenPalette();
void OpenMyLevels();
/// The share page of a saved level.
void OpenShare(const std::string& file);
/// The import field, with a sentence under it (why a code was refused).
void OpenImport(const std::string& message = {});
/// A level a code brought, ready to play, edit or save.
void OpenSharedLevel(const LevelModel& level);
/// The packaged levels, to edit a copy of one.
void OpenOpenLevel();
/// A card asking `question`, with `detail` under it; `yes` runs when the player answers `yesCaption`.
void Confirm(const std::string& question, const std::string& detail, const std::string& yesCaption, std::function<void()> yes);
/// Closes the page opened last.
void CloseTop();

}  // namespace editor_pages
