// The level editor: a top bar (home, MY LEVELS, SAVE, TRY IT), the kind of level as the builder
// will see it, the reference field with its grid, the tools and the piece in hand.
#include <string>

#include "editor/LevelEditor.h"
#include "menus/Navigator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/ui/ScaleToFit.h"
#include "platform/ui/UiBuild.h"
#include "scenes/editor/EditorParts.h"
#include "scenes/menu/MenuFrame.h"
#include "scenes/ui/UiParts.h"

using namespace platform;
using namespace uiparts;

namespace {
// Heights in layout units. Field subtracts the same values the bars are built with, so changing
// one moves the bar and resizes the field's room together.
constexpr float topBar = 150, statusStrip = 100, toolBar = 150, pieceBar = 160, margin = 16;
constexpr float fieldWidth = 1040;

/// A button whose tap runs `act` on the editor.
template <class Act>
Button& Bind(Button& button, Ref<LevelEditor> editor, Act act) {
    // Both captures are copies, so `act` must not hold references to a builder's locals. The
    // editor is looked up at each tap, and a tap after it has gone does nothing.
    button.AddClickHandler([editor, act] {
        if (LevelEditor* e = editor.get()) act(*e);
    });
    // Handing the button back lets a caller bind it and store it in the editor in one expression,
    // as undoButton and lessColumns do.
    return button;
}

void TopBar(Object& safeArea, Ref<LevelEditor> editor, Ref<Navigator> navigator) {
    Object& bar = Anchored(safeArea, "topBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, topBar}).object();
    bar.AddComponent<Image>(Pictures::Load("Image/Panel/topband")).raycastTarget = false;
    // Home goes to the navigator rather than the editor, so it carries its own check instead of
    // using Bind.
    AddButton(bar, "homeButton", {-455, 0}, {110, 110}, Pictures::Load("Image/Button/Round/home")).AddClickHandler([navigator] {
        if (Navigator* n = navigator.get()) n->MainMenu();
    });
    Bind(AddTextButton(bar, "myLevelsButton", {-215, 0}, {300, 110}, Pictures::Load("Image/Button/blue"), "MY LEVELS", 40),
         editor, [](LevelEditor& e) { e.OpenMyLevels(); });
    Bind(AddTextButton(bar, "saveButton", {60, 0}, {200, 110}, Pictures::Load("Image/Button/gold"), "SAVE", 42), editor,
         [](LevelEditor& e) { e.Save(); });
    Bind(AddTextButton(bar, "tryButton", {360, 0}, {260, 110}, Pictures::Load("Image/Button/green"), "TRY IT", 44), editor,
         [](LevelEditor& e) { e.Try(); });
}

void StatusStrip(Object& safeArea, LevelEditor& editor) {
    // Hangs from the top edge, lowered by the top bar's height, so it covers 150 to 250 units
    // below that edge.
    Object& strip = Anchored(safeArea, "statusStrip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -topBar}, {0, statusStrip}).object();
    editor.kindIcon = AddImage(strip, "kindIcon", {-480, 18}, {56, 56}, Pictures::Load("Image/Goal/blok"));
    editor.kindIcon->raycastTarget = false;
    // The loop index is the slot in kindIcons: 0 is blok, 1 altigen and 2 boss.
    for (int i = 0; i < 3; ++i)
        editor.kindIcons[std::size_t(i)] = Pictures::Load(std::string("Image/Goal/") + (i == 0   ? "blok"
                                                                                        : i == 1 ? "altigen"
                                                                                                 : "boss"));
    Label& kind = AddLabel(strip, "kindLabel", {40, 18}, {960, 50}, "", 34, Label::Align::Left);
    kind.bold = true;
    editor.kindLabel = kind;
    editor.statusLabel =
        AddLabel(strip, "statusLabel", {0, -26}, {1040, 40}, "Tap to place, drag to paint", 30, Label::Align::Left, caption);
}

void Field(Object& safeArea, LevelEditor& editor) {
    // The room stretches over the safe area, less the four bars and a margin at each end: 150 +
    // 100 + 150 + 160 + 32 = 592 units shorter. The bars are taller below than above, 310 against
    // 250, so the centre moves up by half the difference, 30. That leaves 16 clear at both ends.
    RectTransform& room =
        Anchored(safeArea, "fieldRoom", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (toolBar + pieceBar - topBar - statusStrip) / 2},
                 {0, -(topBar + statusStrip + toolBar + pieceBar + 2 * margin)});
    LevelPicture& field = editorparts::AddLevelPicture(room.object(), "editorField", {}, fieldWidth, true);
    // The scaler goes on the field's parent, the well, so that frame and field shrink or grow as
    // one. This relies on the nesting AddLevelPicture makes.
    field.object().parent()->AddComponent<ScaleToFit>(Vec2{0, 0});
    editor.field = field;
}

void ToolButton(Object& bar, LevelEditor& editor, std::string name, float x, std::string text, LevelEditing::Tool tool) {
    Button& button =
        AddTextButton(bar, std::move(name), {x, 0}, {165, 120}, Pictures::Load("Image/Store/tab"), std::move(text), 30);
    Bind(button, editor, [tool](LevelEditor& e) { e.SelectTool(tool); });
    // The face is filed under the tool's enum value, not in the order of the calls, so buttons can
    // be rearranged freely. A tool added here needs a slot in toolFaces.
    editor.toolFaces[std::size_t(tool)] = button.object().GetComponent<Image>();
}

void Tools(Object& safeArea, LevelEditor& editor) {
    // Raised by the piece bar's height, so it covers 160 to 310 units above the bottom edge.
    Object& bar = Anchored(safeArea, "toolBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, pieceBar}, {0, toolBar}).object();
    editor.toolOn = Pictures::Load("Image/Store/tab_on");
    // The same picture ToolButton gives each face, so every tool starts out looking unselected.
    editor.toolOff = Pictures::Load("Image/Store/tab");
    // The six buttons share one row, centres 180 apart from -450 to 450. At 165 wide they leave
    // gaps of 15.
    ToolButton(bar, editor, "placeTool", -450, "PLACE", LevelEditing::Tool::Place);
    ToolButton(bar, editor, "eraseTool", -270, "ERASE", LevelEditing::Tool::Erase);
    ToolButton(bar, editor, "rowTool", -90, "ROW", LevelEditing::Tool::Row);
    Picture face = Pictures::Load("Image/Button/blue");
    Bind(AddTextButton(bar, "mirrorButton", {90, 0}, {165, 120}, face, "MIRROR", 30), editor, [](LevelEditor& e) { e.Mirror(); });
    editor.undoButton =
        Bind(AddTextButton(bar, "undoButton", {270, 0}, {165, 120}, face, "UNDO", 30), editor, [](LevelEditor& e) { e.Undo(); });
    editor.redoButton =
        Bind(AddTextButton(bar, "redoButton", {450, 0}, {165, 120}, face, "REDO", 30), editor, [](LevelEditor& e) { e.Redo(); });
}

Image& Tile(Object& parent, std::string name, Vec2 position, Vec2 size) {
    Image& face = AddImage(parent, std::move(name), position, size, Pictures::Load("Image/Panel/tile"));
    face.type = Image::Type::Sliced;
    face.border = 34;
    return face;
}

// From left to right: the piece in hand, which opens the palette, three recent pieces, and the
// column controls. The piece pictures and the caption start empty, and the editor receives
// pointers to them.
void PieceBar(Object& safeArea, LevelEditor& editor) {
    Object& bar = Anchored(safeArea, "pieceBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, pieceBar}).object();
    Image& hand = Tile(bar, "pieceButton", {-385, 0}, {270, 140});
    Bind(hand.object().AddComponent<Button>(), editor, [](LevelEditor& e) { e.OpenPalette(); });
    editor.pieceImage = AddImage(hand.object(), "piece", {0, 18}, {150, 76}, Picture{});
    // Keeps the picture out of hit testing, so a tap on it reaches the tile's button beneath.
    editor.pieceImage->raycastTarget = false;
    editor.pieceCaption = AddLabel(hand.object(), "pieceCaption", {0, -44}, {250, 40}, "", 28);
    editor.pieceCaption->bold = true;
    for (std::size_t i = 0; i < 3; ++i) {
        // Tiles sit at x = -165, -25 and 115, 10 apart. Their names count from 1, while UseRecent
        // takes the index from 0.
        Image& recent = Tile(bar, "recentPiece " + std::to_string(i + 1), {-165 + 140.f * float(i), 0}, {130, 130});
        Image& picture = AddImage(recent.object(), "piece", {}, {104, 53}, Picture{});
        picture.raycastTarget = false;
        Bind(recent.object().AddComponent<Button>(), editor, [i](LevelEditor& e) { e.UseRecent(i); });
        // Appended in loop order, so a face's index here equals the one its button passes to
        // UseRecent. What is stored is the inner picture, not the tile around it.
        editor.recentFaces.emplace_back(&picture);
    }
    Picture face = Pictures::Load("Image/Button/blue");
    // The two column buttons share one method and differ in the sign of the step. They stand at
    // 262 and 468, either side of the number at 365.
    editor.lessColumns = Bind(AddTextButton(bar, "fewerColumns", {262, -14}, {110, 110}, face, "−", 56), editor,
                              [](LevelEditor& e) { e.Columns(-1); });
    editor.moreColumns = Bind(AddTextButton(bar, "moreColumns", {468, -14}, {110, 110}, face, "+", 56), editor,
                              [](LevelEditor& e) { e.Columns(+1); });
    AddLabel(bar, "columnsCaption", {365, 60}, {220, 34}, "COLUMNS", 24, Label::Align::Center, caption).bold = true;
    Label& columns = AddLabel(bar, "columnsLabel", {365, -14}, {80, 70}, "", 50);
    columns.bold = true;
    editor.columnsLabel = columns;
}

/// The editor scene: the app-wide managers, the menu's music and interface sounds, and the editor
/// with its bars and field inside the safe area that hosts its pages.
void BuildEditor(Engine& engine) {
    auto [safeArea, navigator] = BuildMenuFrame(engine, false);  // back closes an open page, else goes to the menu
    // The editor must exist before the builders below run, since they write their widgets straight
    // into its members. It sits on an object of its own, outside the safe area.
    LevelEditor& editor = engine.CreateObject("LevelEditor").AddComponent<LevelEditor>();
    Ref<LevelEditor> self(&editor);
    Field(safeArea, editor);
    TopBar(safeArea, self, navigator);
    StatusStrip(safeArea, editor);
    Tools(safeArea, editor);
    PieceBar(safeArea, editor);
}

// Being a namespace-scope object, it registers the builder during static initialisation, before
// any scene is asked for by name.
SceneRegistration registration{"Editor", &BuildEditor};
}  // namespace
