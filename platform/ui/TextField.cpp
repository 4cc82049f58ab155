/*
 * Edits a string while focused and mirrors it into a label. Each focused frame builds the new text
 * from typed input, Backspace and the page's field, then passes it to `SetText`, which limits it,
 * counts a real change and refreshes the label.
 */
#include "platform/ui/TextField.h"

#include "platform/core/Engine.h"
#include "platform/host/Host.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
/// The text cut to at most `max` bytes without splitting a UTF-8 character.
std::string Cut(std::string text, std::size_t max) {
    if (text.size() <= max) return text;
    // `end` is the first byte dropped; while it continues a character, the cut moves back. "aé" (3
    // bytes) cut to 2 becomes "a".
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}
}  // namespace

void TextField::Created() {
    if (auto* button = object().GetComponent<Button>()) button->AddClickHandler([this] { Focus(true); });
    Show();
}

void TextField::SetText(std::string text) {
    text = Cut(std::move(text), maxLength);
    // Compared after cutting, so typing into a full field counts as no change.
    if (text == text_) return;
    text_ = std::move(text);
    ++changes_;
    Show();
}

void TextField::Show() {
    Label* shown = label.get();
    if (!shown) return;
    shown->text = text_.empty() ? placeholder : text_;
    shown->color = text_.empty() ? placeholderColor : textColor;
}

void TextField::Frame() {
    if (!focused_) return;
    Input& input = engine().input();
    std::string text = text_ + input.typedText();
    if (input.TakeKeyDown(Key::Backspace) && !text.empty()) {
        std::size_t end = text.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text.resize(end);
    }
    // The page's text replaces the whole string, including this frame's typing and Backspace.
    if (std::optional<std::string> page = host::TakeTextFieldInput()) text = *page;
    SetText(std::move(text));
    if (auto* rect = object().GetComponent<RectTransform>()) host::ShowTextField(rect->screenRect(), text_);
}

}  // namespace platform
