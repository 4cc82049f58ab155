/*
 * Steps through the packaged levels by number and opens the chosen one as a draft. Show is the
 * only place that sets the number, so its clamp also bounds Step.
 */
#include "editor/OpenLevelPage.h"

#include <algorithm>

#include "editor/EditorPages.h"
#include "editor/EditorSession.h"
#include "platform/core/Engine.h"

namespace {
constexpr int kPackagedLevels = 200;
}

void OpenLevelPage::Show(int level) {
    // From level 3 a step of -5 ends at 1, and from 200 any step forward stays at 200.
    level_ = std::clamp(level, 1, kPackagedLevels);
    if (auto* l = number.get()) l->text = "LEVEL " + std::to_string(level_);
    std::optional<LevelModel> model = ReadLevelModel(level_);
    // An unreadable level is drawn as an empty one, so the previous picture does not stay under
    // the new number.
    if (LevelPicture* p = picture.get()) p->Show(model.value_or(LevelModel()));
}

void OpenLevelPage::Step(int levels) { Show(level_ + levels); }

void OpenLevelPage::EditCopy() {
    EditorSession* session = Session();
    std::optional<LevelModel> model = ReadLevelModel(level_);
    if (!session || !model) return;
    // The empty file name keeps the draft from being tied to any saved level.
    session->Open(LevelDraft::FromModel(*model, "level " + std::to_string(level_)), "");
    engine().Destroy(object());
    editor_pages::CloseTop();  // MY LEVELS, under it
}
