/*
 * Fills the share page for one saved level and puts its code, or a link carrying that code, on the
 * clipboard. Show has to run first: it reads and encodes the level and keeps the code in code_,
 * and both copy methods do nothing while that is empty.
 */
#include "editor/SharePage.h"

#include "editor/LevelCode.h"
#include "editor/PlayerLevels.h"
#include "platform/core/Engine.h"
#include "platform/host/Host.h"

void SharePage::Show(const std::string& file) {
    std::optional<LevelModel> level = player_levels::Read(file);
    if (auto* l = title.get()) l->text = player_levels::Title(file);
    // A level that cannot be read becomes a refusal too, so the lines below treat both failures
    // alike: the refusal stands in the code's place and the character count stays blank.
    level_code::Encoded encoded = level ? level_code::Encode(*level) : level_code::Encoded{{}, "The level cannot be read."};
    code_ = encoded.code;
    if (auto* l = codeText.get()) l->text = encoded ? code_ : encoded.refusal;
    if (auto* l = message.get()) l->text = encoded ? std::to_string(code_.size()) + " characters" : "";
    if (LevelPicture* p = picture.get(); p && level) p->Show(*level);
    const bool link = encoded && !platform::host::PageAddress().empty();
    if (platform::Object* button = linkButton.get()) button->SetActive(link);
    if (platform::RectTransform* place = copyRow.get())
        place->SetAnchoredPosition({link ? -200.f : 0.f, place->anchoredPosition().y});
}

void SharePage::Copy() {
    if (code_.empty()) return;
    engine().input().CopyText(code_);
    if (auto* l = message.get()) l->text = "Copied: paste it into IMPORT in MY LEVELS";
}

void SharePage::CopyLink() {
    std::string address = platform::host::PageAddress();
    if (code_.empty() || address.empty()) return;
    engine().input().CopyText(address + "?level-code=" + code_);
    if (auto* l = message.get()) l->text = "Link copied: it opens the level in the game";
}
