#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

/// The import field: a level code (or a link holding one) is pasted or typed in, and IMPORT reads
/// it; a level is then shown ready to play, edit or save, and a refused code is told why here,
/// nothing of it taken.
class ImportPage : public platform::Component {
public:
    platform::Ref<platform::TextField> field;
    platform::Ref<platform::Label> message;
    platform::Color errorColor{1, 0.45f, 0.4f, 1}, noteColor{0.62f, 0.8f, 1, 1};

    void Paste();
    void Import();
    void Say(const std::string& text, bool refusal);

    void Started() override;
};
