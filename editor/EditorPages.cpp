/*
 * Opens pages from their template paths through the profile holder and hands each its data.
 * OpenPath finds the holder and the template, Open adds the search for the page's component, and
 * an opener that gets nullptr skips the hand-over.
 */
#include "editor/EditorPages.h"

#include "editor/ConfirmCard.h"
#include "editor/ImportPage.h"
#include "editor/MyLevelsPage.h"
#include "editor/OpenLevelPage.h"
#include "editor/SharePage.h"
#include "editor/SharedLevelPage.h"
#include "platform/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "profile/Client.h"

using namespace platform;

namespace editor_pages {
namespace {
Object* OpenPath(const char* path) {
    Client* client = Client::Instance.get();
    const Template* page = Templates::TryFind(path);
    // Logged even without a client, so a wrong path shows up either way.
    if (!page) LogWarning(std::string("editor: no page template at \"") + path + "\"");
    return client && page ? client->OpenPage(*page) : nullptr;
}

/// The page made from the template at `path`, and its component `T`.
template <class T>
T* Open(const char* path) {
    Object* opened = OpenPath(path);
    return opened ? opened->GetComponentInChildren<T>(true) : nullptr;
}
}  // namespace

void OpenPalette() { OpenPath(kPalette); }

void OpenMyLevels() {
    if (auto* page = Open<MyLevelsPage>(kMyLevels)) page->Initialize();
}

void OpenShare(const std::string& file) {
    if (auto* page = Open<SharePage>(kShare)) page->Show(file);
}

void OpenImport(const std::string& message) {
    // An empty message is passed as a note; a text counts as a refusal, which ImportPage shows in
    // its error colour.
    if (auto* page = Open<ImportPage>(kImport)) page->Say(message, !message.empty());
}

void OpenSharedLevel(const LevelModel& level) {
    if (auto* page = Open<SharedLevelPage>(kSharedLevel)) page->Show(level);
}

void OpenOpenLevel() {
    if (auto* page = Open<OpenLevelPage>(kOpenLevel)) page->Show(1);
}

void Confirm(const std::string& question, const std::string& detail, const std::string& yesCaption, std::function<void()> yes) {
    // If no card opens, `yes` is dropped without running: a missing template never counts as
    // consent.
    if (auto* card = Open<ConfirmCard>(kConfirm)) card->Ask(question, detail, yesCaption, std::move(yes));
}

void CloseTop() {
    if (Client* client = Client::Instance.get()) client->CloseTopPage();
}

}  // namespace editor_pages
