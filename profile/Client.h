#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "profile/AutoClass.h"
#include "profile/Levels.h"
#include "profile/Player.h"

class Page;
struct OwnLevel;
struct EditorSession;

/// The profile holder: loads the player's profile, auto-play allowance and level progress once
/// per run, lives across scene loads, and opens the store pages inside the current scene.
class Client : public platform::Component {
public:
    static inline platform::Ref<Client> Instance;

    /// Parent under which store pages are created; each scene's safe-area panel sets it.
    platform::Ref<platform::Object> contentArea;
    platform::Template skillStorePage, upgradeStorePage, skinStorePage, cashStorePage;

    // Held by pointer: a cloud load swaps them for other objects, and pages subscribe to the
    // `OnUpdate` of the profile they were built with.
    std::shared_ptr<::Player> Player;
    std::shared_ptr<AutoClass> Auto;
    std::shared_ptr<Levels> LevelData;

    /// The level being played or about to be played (1-based); never saved.
    int activeLevel = 3;
    /// Stars won in this run, kept modulo 15; never saved.
    int star = 0;
    /// Nobody is at the screen in this run (headless, or playing by itself): no hints are shown.
    /// Never saved.
    bool unattended = false;
    /// A level of the player's own that the level scene plays instead of `activeLevel`; none for
    /// the packaged levels. Never saved.
    std::shared_ptr<OwnLevel> ownLevel;
    /// The editor's level in the making, with its undo history, kept while the editor is left (a
    /// try, the menu) for the rest of the run.
    std::shared_ptr<EditorSession> editorSession;

    /// The profile of the holder, or nullptr when there is no holder (a test without one).
    static ::Player* CurrentPlayer() { return Instance && Instance->Player ? Instance->Player.get() : nullptr; }
    /// True while auto-play steers: switched on by the player, or for the whole run.
    static bool AutoPlayOn() { return Instance && Instance->Auto && Instance->Auto->autoisActive; }

    void Created() override;

    void OpenSkillStore();
    void OpenSkinStore();
    void OpenUpdateStore(int i);
    void OpenCashStore();
    /// Closes the page opened last that is still open under `contentArea`. False when there is
    /// none, so that the back key can do what the scene does without pages.
    bool CloseTopPage();
    /// Whether a page is open under `contentArea` (one `CloseTopPage` would close).
    bool HasOpenPage() const { return TopPage() != nullptr; }
    /// Opens a page over the scene under `contentArea`, with its sound and fade; nullptr (logged)
    /// when the template is empty.
    platform::Object* OpenPage(const platform::Template& page);

private:
    Page* TopPage() const;
};
