/*
 * Connects the editor's screen to the session's LevelEditing: it feeds in touches and button
 * presses and shows the resulting draft. Most actions only change the session; Frame then notices
 * that the revision, tool or pieces differ from what was last shown and calls Refresh. Try hands a
 * copy of the level to the client and loads the level scene, and TakeBackFromLevel picks up the
 * result when the editor starts again. Without a session the methods do nothing.
 */
#include "editor/LevelEditor.h"

#include <algorithm>
#include <cmath>

#include "editor/EditorPages.h"
#include "editor/LevelCode.h"
#include "editor/PlayerLevels.h"
#include "level/LevelPlan.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiTree.h"
#include "profile/Client.h"

using namespace platform;

namespace {
// Walks up the parents from o, which itself counts as within. A null o, as when nothing was hit,
// gives false.
bool Within(const Object* o, const Object& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

std::string Clock(float seconds) {
    // Rounded to whole seconds before splitting, so 59.6 gives "1:00" and not "0:60"; 125.4 gives
    // "2:05".
    int s = int(std::lround(seconds));
    return std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + std::to_string(s % 60);
}
}  // namespace

void LevelEditor::Started() {
    // Comes first because it may open another level in the session, which Refresh then shows.
    TakeBackFromLevel();
    Refresh();
}

void LevelEditor::TakeBackFromLevel() {
    EditorSession* session = Session();
    Client* client = Client::Instance.get();
    if (!session || !client) return;
    // The exchange takes the level out of the client, so its outcome is handled once and not again
    // at the next start.
    if (std::shared_ptr<OwnLevel> own = std::exchange(client->ownLevel, nullptr)) {
        // A try leaves the session's draft alone, since the client was given only a copy; all that
        // is left to do is report how it ended.
        if (own->source == OwnLevel::Source::Try) {
            if (!own->outcome)
                Say("Try left before its end");
            else if (own->outcome->won)
                Say("Try won in " + Clock(own->outcome->seconds) + " with " + std::to_string(own->outcome->stars) +
                    (own->outcome->stars == 1 ? " star" : " stars"));
            else
                Say("Try lost after " + Clock(own->outcome->seconds));
        } else if (own->editNext) {
            // Only a saved level brings its file along, so that a later Save passes that file on;
            // levels from elsewhere are opened without one.
            session->Open(LevelDraft::FromModel(own->level, own->label), own->source == OwnLevel::Source::Saved ? own->file : "");
            // The shared level is now in the editor; left set, it would open its page again at the
            // end of this method.
            if (own->source == OwnLevel::Source::Shared) session->shared.reset();
        } else if (own->source == OwnLevel::Source::Saved) {
            editor_pages::OpenMyLevels();
        }
    }
    if (!session->pendingCode.empty()) {
        // The pending code is emptied as it is read, so a refused code is reported once.
        level_code::Decoded read = level_code::Decode(std::exchange(session->pendingCode, {}));
        if (read)
            session->shared = read.level;
        else
            editor_pages::OpenImport(read.refusal);
    }
    // Also reached with a shared level still set from earlier, not just one decoded above.
    if (session->shared) editor_pages::OpenSharedLevel(*session->shared);
}

void LevelEditor::Frame() {
    // Touches are handled before the comparison, so a cell painted in this frame is also drawn in
    // it.
    FollowFinger();
    EditorSession* session = Session();
    if (session && !Shown(*session)) Refresh();
}

// shownPieces_ holds the piece in hand first and the recent ones after it. It is empty until the
// first Refresh, so the emptiness test must stand before front() and begin() + 1. The tool and
// pieces are compared separately because changing them does not raise the revision.
bool LevelEditor::Shown(const EditorSession& session) const {
    return session.editing.revision() == shownRevision_ && session.editing.tool == shownTool_ && !shownPieces_.empty() &&
           shownPieces_.front() == session.editing.piece &&
           std::equal(shownPieces_.begin() + 1, shownPieces_.end(), session.recent.begin(), session.recent.end());
}

// One finger that goes down on the field draws a stroke until it lifts; a second finger ends it,
// and a finger that went down elsewhere (a button, a page) never draws.
void LevelEditor::FollowFinger() {
    EditorSession* session = Session();
    LevelPicture* picture = field.get();
    if (!session || !picture) return;
    Input& input = engine().input();
    LevelEditing& editing = session->editing;
    if (input.touchCount() != 1) {
        if (stroking_) editing.StrokeEnd();
        stroking_ = false;
        // Stays true while fingers remain, so when two fingers become one, the one left does not
        // start a new stroke. All must lift first.
        fingerDown_ = input.touchCount() > 0;
        return;
    }
    Vec2 at = input.touchPosition();
    std::optional<LevelPicture::Cell> cell = picture->CellAt(at);
    if (!fingerDown_) {
        // Set wherever the finger landed, so one that went down on a button and slides onto the
        // field finds this already true and draws nothing.
        fingerDown_ = true;
        // Being over a cell is not enough: the topmost object hit must belong to the picture, so a
        // page lying over the field keeps the touch.
        if (cell && Within(HitTest(engine(), at), picture->object())) {
            editing.StrokeBegin(*cell);
            stroking_ = true;
        }
    } else if (stroking_ && cell) {
        // A finger that leaves the picture gives no cell and the stroke waits; on its return the
        // line runs from the last cell passed. If another command has ended the stroke meanwhile,
        // StrokeMove ignores the call.
        editing.StrokeMove(*cell);
    }
}

void LevelEditor::Refresh() {
    EditorSession* session = Session();
    if (!session) return;
    const LevelEditing& editing = session->editing;
    // What is about to be shown is noted here for Shown; a value drawn below but not noted would
    // not trigger a redraw when it changes.
    shownRevision_ = editing.revision();
    shownTool_ = editing.tool;
    shownPieces_ = {editing.piece};
    shownPieces_.insert(shownPieces_.end(), session->recent.begin(), session->recent.end());
    LevelModel level = editing.draft().ToModel();
    if (LevelPicture* picture = field.get()) picture->Show(level);

    // The goal is worked out from the same model the picture shows, so the caption follows every
    // edit.
    LevelGoal goal = GoalOf(level, PlanBoxes(*level.kutulars, editing.draft().scale()));
    std::string kind;
    int icon = 0;
    switch (goal.type) {
        case LevelType::Blok:
            kind = goal.count == 0 ? "BLOCK LEVEL  ·  NOTHING TO BREAK YET"
                                   : "BLOCK LEVEL  ·  " + std::to_string(goal.count) + " TO BREAK";
            break;
        case LevelType::Altıgen: kind = "HEXAGON LEVEL  ·  " + std::to_string(goal.count) + " HITS", icon = 1; break;
        case LevelType::Boss: kind = "BOSS LEVEL  ·  BEAT THE BOSSES", icon = 2; break;
    }
    if (Label* label = kindLabel.get()) label->text = kind;
    if (Image* image = kindIcon.get()) image->sprite = kindIcons[std::size_t(icon)];
    // Faces are matched to tools by number, so toolFaces must keep the order of the Tool enum:
    // Place, Erase, Row.
    for (std::size_t t = 0; t < toolFaces.size(); ++t)
        if (Image* face = toolFaces[t].get()) face->sprite = int(t) == int(editing.tool) ? toolOn : toolOff;
    if (Image* image = pieceImage.get()) image->sprite = Pictures::Load(LookOf(editing.piece).picture);
    if (Label* label = pieceCaption.get()) label->text = editing.piece.Caption();
    for (std::size_t i = 0; i < recentFaces.size(); ++i)
        if (Image* face = recentFaces[i].get()) {
            // Tiles beyond the number of recent pieces are hidden through their parent, so the
            // frame goes with the picture.
            bool shown = i < session->recent.size();
            if (Object* tile = face->object().parent()) tile->SetActive(shown);
            if (shown) face->sprite = Pictures::Load(LookOf(session->recent[i]).picture);
        }
    if (Button* b = undoButton.get()) b->interactable = editing.canUndo();
    if (Button* b = redoButton.get()) b->interactable = editing.canRedo();
    const int columns = editing.draft().scale();
    // The buttons go dead at the limits, where SetColumns would refuse the step anyway.
    if (Button* b = lessColumns.get()) b->interactable = columns > level_grid::kFewestColumns;
    if (Button* b = moreColumns.get()) b->interactable = columns < level_grid::kMostColumns;
    if (Label* label = columnsLabel.get()) label->text = std::to_string(columns);
}

// The text stays until the next Say, since Refresh does not touch this label.
void LevelEditor::Say(std::string text) {
    if (Label* label = statusLabel.get()) label->text = std::move(text);
}

// No redraw is asked for here; the next Frame sees the new tool. An open stroke carries on with
// it.
void LevelEditor::SelectTool(LevelEditing::Tool tool) {
    if (EditorSession* session = Session()) session->editing.tool = tool;
}

void LevelEditor::Mirror() {
    if (EditorSession* session = Session()) session->editing.Mirror();
}

void LevelEditor::Undo() {
    if (EditorSession* session = Session()) session->editing.Undo();
}

void LevelEditor::Redo() {
    if (EditorSession* session = Session()) session->editing.Redo();
}

// change is added to the present count; a result out of range leaves the draft as it is.
void LevelEditor::Columns(int change) {
    if (EditorSession* session = Session()) session->editing.SetColumns(session->editing.draft().scale() + change);
}

void LevelEditor::UseRecent(std::size_t i) {
    EditorSession* session = Session();
    if (!session || i >= session->recent.size()) return;
    // Use gets a copy, so its argument stays valid even if the recent list changes during the
    // call.
    session->Use(Piece(session->recent[i]));
}

void LevelEditor::Save() {
    EditorSession* session = Session();
    if (!session) return;
    player_levels::Saved saved = player_levels::Save(session->editing.draft().ToModel(), session->file);
    // A refusal leaves the session's file and saved mark as they were, so the draft does not pass
    // for saved.
    if (!saved) {
        Say(saved.refusal);
        return;
    }
    // Keeps the file the level actually went to, so the next Save passes that one.
    session->file = saved.file;
    session->editing.MarkSaved();
    Say("Saved as " + player_levels::Title(saved.file));
}

void LevelEditor::Try() {
    EditorSession* session = Session();
    Client* client = Client::Instance.get();
    if (!session || !client) return;
    auto own = std::make_shared<OwnLevel>();
    own->level = session->editing.draft().ToModel();
    own->source = OwnLevel::Source::Try;
    own->file = session->file;
    own->label = "TRY";
    // Must be set before the scene is loaded, because this is how the level travels there and how
    // its outcome comes back to TakeBackFromLevel.
    client->ownLevel = std::move(own);
    engine().LoadScene("Level");
}

void LevelEditor::OpenPalette() { editor_pages::OpenPalette(); }

void LevelEditor::OpenMyLevels() { editor_pages::OpenMyLevels(); }
