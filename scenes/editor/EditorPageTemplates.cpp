// The editor's pages, registered under "Editor/": the palette, MY LEVELS and its rows, the share
// page, the import field, a shared level, the packaged levels and the card that asks first.
#include <string>

#include "editor/ConfirmCard.h"
#include "editor/EditorPages.h"
#include "editor/ImportPage.h"
#include "editor/LevelCode.h"
#include "editor/LevelRow.h"
#include "editor/MyLevelsPage.h"
#include "editor/OpenLevelPage.h"
#include "editor/PalettePage.h"
#include "editor/SharePage.h"
#include "editor/SharedLevelPage.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScaleToFit.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiBuild.h"
#include "scenes/editor/EditorParts.h"
#include "scenes/menu/StoreFrame.h"
#include "scenes/ui/UiParts.h"

using namespace platform;
using namespace uiparts;
using editorparts::AddLevelPicture;
using editorparts::EditorPageFrame;

namespace {
/// A button whose tap runs `act` on the component `T` of the page.
template <class T, class Act>
Button& Bind(Button& button, T& page, Act act) {
    // The handler keeps a Ref instead of a plain reference and looks the page up at each tap; when
    // get() gives null, the tap does nothing. `act` is copied into the handler, so whatever it
    // captures must outlive the template function too.
    button.AddClickHandler([target = Ref<T>(&page), act] {
        if (T* p = target.get()) act(*p);
    });
    // Handing the same button back lets a caller bind and store it in one expression, as the SAVE
    // button does.
    return button;
}

Label& Note(Object& parent, std::string name, Vec2 position, Vec2 size, float fontSize) {
    // Starts with no text. The caller either sets it through the returned label, as the import
    // hint does, or stores the label in the page.
    Label& label = AddLabel(parent, std::move(name), position, size, "", fontSize, Label::Align::Center, caption);
    label.wrap = true;
    return label;
}

/// A panel's point `fromTop` layout units below its top edge, at `x` from its centre.
RectTransform& FromTop(Object& parent, std::string name, float x, float fromTop, Vec2 size) {
    // Both anchors sit at the middle of the top edge and y grows upwards, hence the minus sign.
    // The distance is to the element's centre: a 120-high button at 250 covers 190 to 310. Many
    // callers pass a zero size, which makes the row a bare point for its child to be centred on.
    return Anchored(parent, std::move(name), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {x, -fromTop}, size);
}

Template PaletteTemplate() {
    return {
        "palettePage", [](Object& root) {
            // The page component is added before the tiles because each tile's handler needs it as
            // its target.
            PalettePage& page = root.AddComponent<PalettePage>();
            Object& panel = EditorPageFrame(root, "PALETTE");
            Object& content = BuildStoreWell(panel, 200);
            constexpr int perRow = 6;
            constexpr float step = 160;
            const auto& pieces = Palette();
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                // A copy of its own for the tap handler, which runs long after this loop and so
                // must not refer to a loop variable.
                const Piece piece = pieces[i];
                // Columns are centred on x = 0 and rows go down, with i / perRow dropping the
                // remainder. Piece 8 is in column 2 of row 1: x = (2 - 2.5) * 160 = -80 and y =
                // -90 - 160 = -250.
                float x = (float(i % perRow) - (perRow - 1) / 2.f) * step, y = -90 - float(i / perRow) * step;
                // Tiles of 150 on a step of 160 leave a gap of 10 between neighbours.
                RectTransform& place = Anchored(content, piece.Name(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {x, y}, {150, 150});
                Image& face = place.object().AddComponent<Image>(Pictures::Load("Image/Panel/tile"));
                face.type = Image::Type::Sliced;
                face.border = 34;
                Bind(place.object().AddComponent<Button>(), page, [piece](PalettePage& p) { p.Pick(piece); });
                PieceLook look = LookOf(piece);
                float side = look.worldSized ? 100 : 110;
                // A picture at least as wide as it is high fills `side` across and keeps its
                // proportions: a look of 2 by 1 with side 110 gives 110 by 55.
                Vec2 size = look.width >= look.height ? Vec2{side, side * look.height / look.width} : Vec2{side, side};
                // Takes no taps itself, so that one landing on the picture reaches the tile's
                // button.
                AddImage(place.object(), "picture", {0, 16}, size, Pictures::Load(look.picture)).raycastTarget = false;
                AddLabel(place.object(), "caption", {0, -50}, {146, 34}, piece.Caption(), 21).bold = true;
            }
            // Adding perRow - 1 before dividing rounds the row count up, so a part-filled last row
            // gets its space: 13 pieces give 18 / 6 = 3 rows and a height of 180 + 480 = 660.
            float height = 180 + float((pieces.size() + perRow - 1) / perRow) * step;
            content.GetComponent<RectTransform>()->SetSizeDelta({0, height});
        }};
}

Template LevelRowTemplate() {
    return {"levelRow", [](Object& row) {
                RectTransform& rect = row.AddComponent<RectTransform>();
                // Anchored to both top corners, the row follows its parent's width, less 24, while
                // its height stays at 330.
                rect.SetAnchors({0, 1}, {1, 1});
                rect.SetSizeDelta({-24, 330});
                Image& face = row.AddComponent<Image>(Pictures::Load("Image/Panel/row"));
                face.type = Image::Type::Sliced;
                face.border = 36;
                LevelRow& shown = row.AddComponent<LevelRow>();
                // The row's parts are handed to LevelRow as they are made. Title and result stay
                // empty here, since one template serves for every level.
                shown.picture = AddLevelPicture(row, "thumbnail", {-340, 0}, 226);
                Label& title = AddLabel(row, "title", {130, 95}, {690, 56}, "", 42, Label::Align::Left);
                title.bold = true;
                shown.title = title;
                shown.result = AddLabel(row, "result", {130, 40}, {690, 40}, "", 28, Label::Align::Left, caption);
                struct Action {
                    const char* name;
                    const char* text;
                    const char* face;
                    Ref<Button> LevelRow::*button;
                };
                // Each entry names the LevelRow member that receives its button, so one loop can
                // build and store all five. A new action needs its member in LevelRow and an entry
                // here; no tap handler is bound in this template.
                const Action actions[] = {{"playButton", "PLAY", "Image/Button/green", &LevelRow::playButton},
                                          {"editButton", "EDIT", "Image/Button/blue", &LevelRow::editButton},
                                          {"copyButton", "COPY", "Image/Button/blue", &LevelRow::copyButton},
                                          {"shareButton", "SHARE", "Image/Button/blue", &LevelRow::shareButton},
                                          {"deleteButton", "DELETE", "Image/Button/red", &LevelRow::deleteButton}};
                // The centres run from -160 in steps of 137, to 388 for the fifth button. At 130
                // wide that leaves 7 between neighbours, so a sixth button would need new spacing.
                for (std::size_t i = 0; i < std::size(actions); ++i)
                    shown.*actions[i].button = AddTextButton(row, actions[i].name, {-160 + 137.f * float(i), -70}, {130, 126},
                                                             Pictures::Load(actions[i].face), actions[i].text, 27);
            }};
}

Template MyLevelsTemplate() {
    return {"myLevelsPage", [](Object& root) {
                MyLevelsPage& page = root.AddComponent<MyLevelsPage>();
                Object& panel = EditorPageFrame(root, "MY LEVELS");
                // The three buttons are 300 wide with centres 330 apart, which leaves 30 between
                // them.
                Bind(AddTextButton(FromTop(panel, "newLevel", -330, 250, {300, 120}).object(), "newLevelButton", {}, {300, 120},
                                   Pictures::Load("Image/Button/green"), "NEW", 44),
                     page, [](MyLevelsPage& p) { p.New(); });
                Bind(AddTextButton(FromTop(panel, "import", 0, 250, {300, 120}).object(), "importButton", {}, {300, 120},
                                   Pictures::Load("Image/Button/blue"), "IMPORT", 44),
                     page, [](MyLevelsPage& p) { p.Import(); });
                Bind(AddTextButton(FromTop(panel, "openLevel", 330, 250, {300, 120}).object(), "openLevelButton", {}, {300, 120},
                                   Pictures::Load("Image/Button/blue"), "LEVEL 1–200", 36),
                     page, [](MyLevelsPage& p) { p.OpenPackaged(); });
                // Centred at 340 and 50 high, the message covers 315 to 365, just below the
                // buttons, which end at 310.
                page.message = Note(FromTop(panel, "messageRow", 0, 340, {960, 50}).object(), "message", {}, {960, 50}, 30);
                Object& content = BuildStoreWell(panel, 375);
                // No row is put in here; the page receives the empty content area to hold its
                // list.
                page.contentArea = content;
                // A child of the panel, not of the content area, so it is not one of the list's
                // own children. Its text is fixed here and the page keeps the label.
                Label& empty = Note(FromTop(panel, "emptyRow", 0, 520, {0, 0}).object(), "emptyNote", {}, {900, 160}, 36);
                empty.text = "No level of yours yet: start a NEW one, IMPORT a code, or copy one of the game's levels";
                page.emptyNote = empty;
            }};
}

Template ShareTemplate() {
    return {"sharePage", [](Object& root) {
                SharePage& page = root.AddComponent<SharePage>();
                Object& panel = EditorPageFrame(root, "SHARE");
                // The zero-size row fixes the point and the picture sits at its centre; the other
                // parts of this page are placed the same way.
                page.picture = AddLevelPicture(FromTop(panel, "pictureRow", 0, 420, {0, 0}).object(), "thumbnail", {}, 380);
                Label& title = AddLabel(FromTop(panel, "titleRow", 0, 690, {0, 0}).object(), "title", {}, {900, 60}, "", 46);
                title.bold = true;
                page.title = title;
                Image& box = AddImage(FromTop(panel, "codeRow", 0, 900, {0, 0}).object(), "codeBox", {}, {940, 320},
                                      Pictures::Load("Image/Panel/inset"));
                box.type = Image::Type::Sliced;
                box.border = 40;
                // Smaller than the box by 30 on each side and 20 at top and bottom, so the text
                // stays off the frame.
                Label& code = AddLabel(box.object(), "codeText", {}, {880, 280}, "", 30, Label::Align::Center);
                // A code can be far longer than one line of the box, so it has to wrap.
                code.wrap = true;
                page.codeText = code;
                page.message = Note(FromTop(panel, "messageRow", 0, 1100, {0, 0}).object(), "message", {}, {900, 50}, 30);
                RectTransform& copyRow = FromTop(panel, "copyRow", -200, 1230, {0, 0});
                Bind(AddTextButton(copyRow.object(), "copyCodeButton", {}, {360, 130}, Pictures::Load("Image/Button/green"),
                                   "COPY CODE", 42),
                     page, [](SharePage& p) { p.Copy(); });
                // The page keeps the row, not the button. The button sits at the row's centre, so
                // moving the row moves the button with it.
                page.copyRow = copyRow;
                Button& link = AddTextButton(FromTop(panel, "linkRow", 200, 1230, {0, 0}).object(), "copyLinkButton", {},
                                             {360, 130}, Pictures::Load("Image/Button/blue"), "COPY LINK", 42);
                Bind(link, page, [](SharePage& p) { p.CopyLink(); });
                // Stored as the whole object, unlike the Button references that other pages keep.
                page.linkButton = link.object();
            }};
}

Template ImportTemplate() {
    return {"importPage", [](Object& root) {
                ImportPage& page = root.AddComponent<ImportPage>();
                Object& panel = EditorPageFrame(root, "IMPORT");
                // The hint never changes, so its text is set on the spot and the page keeps no
                // reference to it.
                Note(FromTop(panel, "hintRow", 0, 220, {0, 0}).object(), "hint", {}, {900, 100}, 34).text =
                    "Paste the code of a level, or a link holding one";
                Image& box = AddImage(FromTop(panel, "fieldRow", 0, 520, {0, 0}).object(), "codeField", {}, {940, 440},
                                      Pictures::Load("Image/Panel/inset"));
                box.type = Image::Type::Sliced;
                box.border = 40;
                // No handler is bound to this button here; it shares the box object with the text
                // field added next.
                box.object().AddComponent<Button>();
                TextField& field = box.object().AddComponent<TextField>();
                // The field shows its text through this separate label, so the two must be joined
                // by field.label below.
                Label& text = AddLabel(box.object(), "fieldText", {}, {880, 400}, "", 30, Label::Align::Center);
                text.wrap = true;
                field.label = text;
                field.placeholder = "Tap here, then paste";
                field.maxLength = level_code::kMaxCodeLength + 4096;  // room for a link around the longest code
                page.field = field;
                // PASTE and IMPORT are 360 wide with centres 400 apart, leaving 40 between them.
                Bind(AddTextButton(FromTop(panel, "pasteRow", -200, 850, {0, 0}).object(), "pasteButton", {}, {360, 130},
                                   Pictures::Load("Image/Button/blue"), "PASTE", 46),
                     page, [](ImportPage& p) { p.Paste(); });
                Bind(AddTextButton(FromTop(panel, "importRow", 200, 850, {0, 0}).object(), "importCodeButton", {}, {360, 130},
                                   Pictures::Load("Image/Button/green"), "IMPORT", 46),
                     page, [](ImportPage& p) { p.Import(); });
                // Covers 935 to 1085 below the top edge, which clears the buttons ending at 915
                // and leaves height for a message of several lines.
                page.message = Note(FromTop(panel, "messageRow", 0, 1010, {0, 0}).object(), "message", {}, {900, 150}, 32);
            }};
}

Template SharedLevelTemplate() {
    return {"sharedLevelPage", [](Object& root) {
                SharedLevelPage& page = root.AddComponent<SharedLevelPage>();
                Object& panel = EditorPageFrame(root, "SHARED");
                page.picture = AddLevelPicture(FromTop(panel, "pictureRow", 0, 520, {0, 0}).object(), "thumbnail", {}, 540);
                Label& kind = AddLabel(FromTop(panel, "kindRow", 0, 900, {0, 0}).object(), "kind", {}, {900, 56}, "", 38);
                kind.bold = true;
                page.kind = kind;
                // Three buttons of 290 with centres 320 apart leave 30 between neighbours.
                Bind(AddTextButton(FromTop(panel, "playRow", -320, 1040, {0, 0}).object(), "playSharedButton", {}, {290, 130},
                                   Pictures::Load("Image/Button/green"), "PLAY", 46),
                     page, [](SharedLevelPage& p) { p.Play(); });
                Bind(AddTextButton(FromTop(panel, "editRow", 0, 1040, {0, 0}).object(), "editSharedButton", {}, {290, 130},
                                   Pictures::Load("Image/Button/blue"), "EDIT", 46),
                     page, [](SharedLevelPage& p) { p.Edit(); });
                // SAVE is the one button of this page that the component also keeps; Bind returns
                // the button it was given, so the assignment stores that very one.
                page.saveButton = Bind(AddTextButton(FromTop(panel, "saveRow", 320, 1040, {0, 0}).object(), "saveSharedButton",
                                                     {}, {290, 130}, Pictures::Load("Image/Button/gold"), "SAVE", 46),
                                       page, [](SharedLevelPage& p) { p.Save(); });
                page.message = Note(FromTop(panel, "messageRow", 0, 1170, {0, 0}).object(), "message", {}, {900, 50}, 32);
            }};
}

Template OpenLevelTemplate() {
    return {"openLevelPage", [](Object& root) {
                OpenLevelPage& page = root.AddComponent<OpenLevelPage>();
                Object& panel = EditorPageFrame(root, "LEVELS");
                page.picture = AddLevelPicture(FromTop(panel, "pictureRow", 0, 520, {0, 0}).object(), "thumbnail", {}, 540);
                // The number and the four step buttons share this row, so their x values are all
                // measured from the same centre.
                Object& steps = FromTop(panel, "stepRow", 0, 940, {0, 0}).object();
                Label& number = AddLabel(steps, "levelNumber", {}, {300, 70}, "", 48);
                number.bold = true;
                page.number = number;
                // The captions use the typographic minus sign, and the object names are built from
                // them, so a search by name must use that character and not a hyphen.
                const std::pair<const char*, int> moves[] = {{"−10", -10}, {"−1", -1}, {"+1", 1}, {"+10", 10}};
                // Buttons 130 wide at -420 and -280 leave 10 between them. The inner ones end 215
                // from the centre, clear of the number label, which reaches 150.
                const float xs[] = {-420, -280, 280, 420};
                // The count is written out, so a further step needs an entry in both arrays and a
                // new limit here.
                for (std::size_t i = 0; i < 4; ++i) {
                    // Copied out so that the handler holds the number itself; the array is gone
                    // once the page has been built.
                    int by = moves[i].second;
                    Bind(AddTextButton(steps, "step " + std::string(moves[i].first), {xs[i], 0}, {130, 126},
                                       Pictures::Load("Image/Button/blue"), moves[i].first, 36),
                         page, [by](OpenLevelPage& p) { p.Step(by); });
                }
                Bind(AddTextButton(FromTop(panel, "copyRow", 0, 1090, {0, 0}).object(), "editCopyButton", {}, {460, 130},
                                   Pictures::Load("Image/Button/green"), "EDIT A COPY", 44),
                     page, [](OpenLevelPage& p) { p.EditCopy(); });
            }};
}

Template ConfirmTemplate() {
    return {
        "confirmCard", [](Object& root) {
            RectTransform& rect = root.AddComponent<RectTransform>();
            // Anchors at opposite corners with no size difference make the card cover its whole
            // parent.
            rect.SetAnchors({0, 0}, {1, 1});
            rect.SetSizeDelta({0, 0});
            ConfirmCard& card = root.AddComponent<ConfirmCard>();
            AddImage(root, "shade", {}, {1080, 4000}, Pictures::Load("Image/Panel/shade"));
            Image& face = AddImage(root, "confirmPanel", {}, {860, 520}, Pictures::Load("Image/Panel/result"));
            face.type = Image::Type::Sliced;
            face.border = 64;
            Object& panel = face.object();
            // Put on the panel alone, so the shade beside it is not part of what is fitted.
            panel.AddComponent<ScaleToFit>(Vec2{60, 200});
            Label& question = AddLabel(panel, "question", {0, 150}, {760, 90}, "", 52);
            question.bold = true;
            // The question, the detail and the red button's caption start empty and are handed to
            // the card, so one template can ask about different actions. KEEP IT is fixed.
            card.question = question;
            card.detail = AddLabel(panel, "detail", {0, 60}, {760, 50}, "", 34, Label::Align::Center, caption);
            card.noButton =
                AddTextButton(panel, "noButton", {-190, -120}, {330, 130}, Pictures::Load("Image/Button/green"), "KEEP IT", 46);
            Button& yes = AddTextButton(panel, "yesButton", {190, -120}, {330, 130}, Pictures::Load("Image/Button/red"), "", 46);
            card.yesButton = yes;
            // Relies on AddTextButton naming its label child "caption"; a change of that name
            // there must be made here too, since the result is used at once.
            card.yesCaption = yes.object().FindChild("caption")->GetComponent<Label>();
        }};
}

struct EditorPageRegistrations {
    // Runs while the program's static objects are being built, before main, so Templates::Register
    // has to work that early. The template functions called here just pair a name with a builder;
    // the pictures are loaded inside the builders. A new page needs its key in editor_pages and a
    // line here.
    EditorPageRegistrations() {
        Templates::Register(editor_pages::kPalette, PaletteTemplate());
        Templates::Register(editor_pages::kLevelRow, LevelRowTemplate());
        Templates::Register(editor_pages::kMyLevels, MyLevelsTemplate());
        Templates::Register(editor_pages::kShare, ShareTemplate());
        Templates::Register(editor_pages::kImport, ImportTemplate());
        Templates::Register(editor_pages::kSharedLevel, SharedLevelTemplate());
        Templates::Register(editor_pages::kOpenLevel, OpenLevelTemplate());
        Templates::Register(editor_pages::kConfirm, ConfirmTemplate());
    }
} editorPageRegistrations;

}  // namespace
