#pragma once
#include <string>

#include "editor/LevelPicture.h"
#include "platform/core/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

/// The share page of a saved level: its picture and its code, which COPY puts on the clipboard to
/// be pasted into another game's import field; in a browser also a link that opens it.
class SharePage : public platform::Component {
public:
    platform::Ref<LevelPicture> picture;
    platform::Ref<platform::Label> title, codeText, message;
    /// The link's button, shown only where the game runs in a page.
    platform::Ref<platform::Object> linkButton;
    /// The copy button's place: beside the link's button, or alone in the middle.
    platform::Ref<platform::RectTransform> copyRow;

    void Show(const std::string& file);
    void Copy();
    void CopyLink();
    const std::string& code() const { return code_; }

private:
    std::string code_;
};
