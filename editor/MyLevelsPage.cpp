/*
 * Lists the player's level files as rows and carries out what their buttons ask. Initialize builds
 * all rows from the folder and is run again after a copy or a deletion, so the folder stays the
 * one source of the list. Each action gets the file name and reads the level afresh instead of
 * keeping models in memory. Edit and New hand a draft to the editor's session and then destroy the
 * page, while Play leaves the level with the client and loads the level scene.
 */
#include "editor/MyLevelsPage.h"

#include "editor/EditorPages.h"
#include "editor/EditorSession.h"
#include "editor/LevelRow.h"
#include "editor/PlayerLevels.h"
#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "platform/ui/RectTransform.h"
#include "profile/Client.h"

using namespace platform;

void MyLevelsPage::Initialize() {
    Object* area = contentArea.get();
    const Template* row = Templates::TryFind(editor_pages::kLevelRow);
    if (!area || !row) return;
    // Rows of an earlier call go first, since this also serves as the refresh.
    for (auto& child : area->children()) engine().Destroy(*child);
    std::vector<std::string> files = player_levels::List();
    rows_.clear();
    float y = 0;
    for (const std::string& file : files) {
        Object& made = engine().Instantiate(*row, area);
        made.SetName(player_levels::Title(file));
        // With 330 high rows and gaps of 18, the first row is centred at -165 and the second at
        // -513.
        if (auto* rect = made.GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, -y - rowHeight / 2});
        y += rowHeight + rowGap;
        LevelRow* shown = made.GetComponent<LevelRow>();
        if (!shown) continue;
        rows_.emplace_back(shown);
        shown->Show(file, player_levels::Read(file));
        // The handlers hold a Ref and their own copy of the file name: the page may be gone when
        // one runs, and `file` here ends with the loop.
        Ref<MyLevelsPage> self(this);
        auto bind = [&](Ref<Button>& button, void (MyLevelsPage::*act)(const std::string&)) {
            if (Button* b = button.get())
                b->AddClickHandler([self, act, file] {
                    if (MyLevelsPage* page = self.get()) (page->*act)(file);
                });
        };
        bind(shown->playButton, &MyLevelsPage::Play);
        bind(shown->editButton, &MyLevelsPage::Edit);
        bind(shown->copyButton, &MyLevelsPage::Duplicate);
        bind(shown->shareButton, &MyLevelsPage::Share);
        bind(shown->deleteButton, &MyLevelsPage::AskDelete);
    }
    // Two rows give 2 * 348 = 696, the last gap included; an empty list still gets a height of 1.
    if (auto* rect = area->GetComponent<RectTransform>()) rect->SetSizeDelta({rect->sizeDelta().x, std::max(y, 1.f)});
    if (Label* note = emptyNote.get()) note->object().SetActive(files.empty());
}

void MyLevelsPage::Frame() {
    Object* area = contentArea.get();
    // The content's parent is the window it scrolls in, so its screen rectangle is what the player
    // sees.
    auto* view = area && area->parent() ? area->parent()->GetComponent<RectTransform>() : nullptr;
    if (!view) return;
    Rect seen = view->screenRect();
    // A row's height beyond each edge: what a scroll brings in next is already drawn.
    const float margin = seen.height * 0.3f;
    seen = {seen.x, seen.y - margin, seen.width, seen.height + 2 * margin};
    for (const Ref<LevelRow>& row : rows_) {
        LevelRow* shown = row.get();
        LevelPicture* picture = shown ? shown->picture.get() : nullptr;
        if (!picture) continue;
        Rect r = picture->object().GetComponent<RectTransform>()->screenRect();
        // Any overlap counts. For a view from 0 to 1000 the margin is 300, so a picture starting
        // at 1200 is drawn and one starting at 1300 is not.
        picture->ShowPieces(r.y < seen.y + seen.height && r.y + r.height > seen.y);
    }
}

void MyLevelsPage::Say(std::string text) {
    if (Label* label = message.get()) label->text = std::move(text);
}

void MyLevelsPage::Play(const std::string& file) {
    std::optional<LevelModel> level = player_levels::Read(file);
    Client* client = Client::Instance.get();
    if (!level || !client) return;
    auto own = std::make_shared<OwnLevel>();
    own->level = std::move(*level);
    own->source = OwnLevel::Source::Saved;
    own->file = file;
    std::string title = player_levels::Title(file);
    // "MY LEVEL " is 9 characters long, so "MY LEVEL 7" becomes "MY 7"; a file with a name of its
    // own is just "MINE".
    own->label = title.starts_with("MY LEVEL ") ? "MY " + title.substr(9) : "MINE";
    // The level must be with the client before the scene change is asked for.
    client->ownLevel = std::move(own);
    engine().LoadScene("Level");
}

void MyLevelsPage::Edit(const std::string& file) {
    EditorSession* session = Session();
    std::optional<LevelModel> level = player_levels::Read(file);
    // A level that cannot be read leaves both the session's draft and this page as they are.
    if (!session || !level) return;
    session->Open(LevelDraft::FromModel(*level, file), file);
    engine().Destroy(object());
}

void MyLevelsPage::Duplicate(const std::string& file) {
    std::optional<LevelModel> level = player_levels::Read(file);
    if (!level) return;
    // Without a file name Save picks a new number, so the source file is not touched.
    player_levels::Saved copy = player_levels::Save(*level);
    Say(copy ? player_levels::Title(file) + " is copied as " + player_levels::Title(copy.file) : copy.refusal);
    // Rebuilding comes last because it destroys the rows, and `file` belongs to a click handler of
    // one of them.
    if (copy) Initialize();
}

void MyLevelsPage::Share(const std::string& file) { editor_pages::OpenShare(file); }

void MyLevelsPage::AskDelete(const std::string& file) {
    Ref<MyLevelsPage> self(this);
    editor_pages::Confirm("Delete " + player_levels::Title(file) + "?", "It cannot be brought back.", "DELETE", [self, file] {
        MyLevelsPage* page = self.get();
        // The answer can come after the page has closed; then nothing is deleted.
        if (!page) return;
        if (!player_levels::Delete(file)) {
            page->Say("It could not be deleted.");
            return;
        }
        // The editor's level stays, no longer saved anywhere.
        if (EditorSession* session = Session(); session && session->file == file) session->file.clear();
        page->Say(player_levels::Title(file) + " is deleted");
        page->Initialize();
    });
}

void MyLevelsPage::New() {
    EditorSession* session = Session();
    if (!session) return;
    // The new draft takes over the column scale of the one being edited.
    session->Open(LevelDraft(session->editing.draft().scale()), "");
    engine().Destroy(object());
}

void MyLevelsPage::Import() { editor_pages::OpenImport(); }

void MyLevelsPage::OpenPackaged() { editor_pages::OpenOpenLevel(); }
