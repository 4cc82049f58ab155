#pragma once
#include <cstddef>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

namespace platform {

/// A box of text the player types or pastes into: while it has the keyboard (a tap on its button
/// gives it, `Focus` too), text typed or pasted goes in and Backspace takes the last character
/// out; in a browser the page's own text field stands over it, with a phone's keyboard and paste
/// menu. `label` shows the text, or `placeholder` greyed while it is empty.
class TextField : public Component {
public:
    Ref<Label> label;
    std::string placeholder;
    Color textColor = Color::White();
    Color placeholderColor{0.55f, 0.62f, 0.78f, 1};
    /// Bytes it takes at most; more typed or pasted is cut off.
    std::size_t maxLength = 1 << 16;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    bool focused() const { return focused_; }
    void Focus(bool on) { focused_ = on; }
    /// Grows each time the text changes.
    std::uint64_t changes() const { return changes_; }

    void Created() override;
    void Frame() override;

private:
    void Show();

    std::string text_;
    bool focused_ = false;
    std::uint64_t changes_ = 0;
};

}  // namespace platform
