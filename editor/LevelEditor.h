#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/EditorSession.h"
#include "editor/LevelPicture.h"
#include "platform/core/Component.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

/// The editor scene's spine: the finger on the field draws strokes of the tool in hand, the tool,
/// piece and column buttons change what it does, and everything shown follows the session's draft:
/// the field, the kind of level as the builder will see it, the buttons' states. TRY plays the draft
/// in the level scene, SAVE keeps it among the player's levels; back from a level it shows how the
/// play ended, or opens what the player went there from.
class LevelEditor : public platform::Component {
public:
    platform::Ref<LevelPicture> field;
    platform::Ref<platform::Label> kindLabel, statusLabel, columnsLabel, pieceCaption;
    platform::Ref<platform::Image> kindIcon, pieceImage;
    /// Goal icons: block, hexagon and boss level, as the level's HUD shows them.
    std::array<platform::Picture, 3> kindIcons;
    /// The faces of the place, erase and row tools, and the face of the tool in hand and the others.
    std::array<platform::Ref<platform::Image>, 3> toolFaces;
    platform::Picture toolOn, toolOff;
    /// The pictures of the recent pieces' buttons (each the only child of its button).
    std::vector<platform::Ref<platform::Image>> recentFaces;
    platform::Ref<platform::Button> undoButton, redoButton, lessColumns, moreColumns;

    void SelectTool(LevelEditing::Tool tool);
    void Mirror();
    void Undo();
    void Redo();
    /// One column more (+1) or less (−1).
    void Columns(int change);
    void UseRecent(std::size_t i);
    void Save();
    /// Plays the draft in the level scene.
    void Try();
    void OpenPalette();
    void OpenMyLevels();
    /// Shows a sentence under the field (saved, refused, a try's outcome).
    void Say(std::string text);

    void Started() override;
    void Frame() override;

private:
    /// What the level scene left behind: an outcome to tell, a level to edit, a page to reopen.
    void TakeBackFromLevel();
    void FollowFinger();
    void Refresh();
    bool Shown(const EditorSession& session) const;

    /// What the screen shows: redrawn when the draft, the tool or the pieces in hand change.
    std::uint64_t shownRevision_ = ~std::uint64_t(0);
    LevelEditing::Tool shownTool_ = LevelEditing::Tool::Place;
    std::vector<Piece> shownPieces_;
    bool fingerDown_ = false;
    bool stroking_ = false;
};
