/*
 * Reads the typed or pasted code, then either explains the refusal on this page or swaps the page
 * for the shared level's.
 */
#include "editor/ImportPage.h"

#include "editor/EditorPages.h"
#include "editor/EditorSession.h"
#include "editor/LevelCode.h"
#include "platform/core/Engine.h"

void ImportPage::Started() {
    if (platform::TextField* f = field.get()) f->Focus(true);
}

void ImportPage::Paste() {
    if (platform::TextField* f = field.get()) {
        // Emptied before the paste is requested, so an old code does not stay in front of the new
        // one.
        f->SetText({});
        f->Focus(true);
    }
    engine().input().PasteText();
}

void ImportPage::Import() {
    platform::TextField* f = field.get();
    if (!f) return;
    level_code::Decoded read = level_code::Decode(f->text());
    if (!read) {
        Say(read.refusal, true);
        return;
    }
    if (EditorSession* session = Session()) session->shared = read.level;
    // `read` is a local, so its level outlives this page.
    engine().Destroy(object());
    editor_pages::OpenSharedLevel(*read.level);
}

void ImportPage::Say(const std::string& text, bool refusal) {
    if (platform::Label* l = message.get()) {
        l->text = text;
        l->color = refusal ? errorColor : noteColor;
    }
}
