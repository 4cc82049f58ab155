/*
 * Presents a level that came from a code and hands the copy kept by Show to a game scene, the
 * editor or the player's level files. Editing and a successful save also clear the session's
 * shared level, while playing leaves it set.
 */
#include "editor/SharedLevelPage.h"

#include "editor/EditorSession.h"
#include "editor/PlayerLevels.h"
#include "level/LevelPlan.h"
#include "platform/core/Engine.h"
#include "profile/Client.h"

void SharedLevelPage::Show(const LevelModel& level) {
    level_ = level;
    if (LevelPicture* p = picture.get()) p->Show(level);
    LevelGoal goal = GoalOf(level, PlanBoxes(level.kutulars.value_or(std::vector<Box>{}), ColumnsOf(level)));
    // Indexed by the goal's type as a number, so the order has to match that enum, and a new type
    // needs an entry here.
    static const char* const kinds[] = {"", "BLOCK LEVEL", "BOSS LEVEL", "HEXAGON LEVEL"};
    if (auto* l = kind.get())
        l->text = std::string(kinds[int(goal.type)]) + "  ·  " + std::to_string(ColumnsOf(level)) + " COLUMNS";
}

void SharedLevelPage::Play() {
    Client* client = Client::Instance.get();
    if (!client) return;
    auto own = std::make_shared<OwnLevel>();
    own->level = level_;
    own->source = OwnLevel::Source::Shared;
    own->label = "SHARED";
    client->ownLevel = std::move(own);
    engine().LoadScene("Level");
}

void SharedLevelPage::Edit() {
    EditorSession* session = Session();
    if (!session) return;
    session->Open(LevelDraft::FromModel(level_, "the shared level"), "");
    session->shared.reset();
    engine().Destroy(object());
}

void SharedLevelPage::Save() {
    player_levels::Saved saved = player_levels::Save(level_);
    if (auto* l = message.get()) l->text = saved ? "Saved in MY LEVELS as " + player_levels::Title(saved.file) : saved.refusal;
    if (saved) {
        // Save without a file name writes under a new name each time, so a second press would
        // store the same level twice.
        if (platform::Button* b = saveButton.get()) b->interactable = false;
        if (EditorSession* session = Session()) session->shared.reset();
    }
}
