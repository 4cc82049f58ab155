#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

/// A small card that asks before something is done that cannot be taken back (deleting a level):
/// the yes button does it and closes the card, the no button (and the back key) only close it.
class ConfirmCard : public platform::Component {
public:
    platform::Ref<platform::Label> question, detail, yesCaption;
    platform::Ref<platform::Button> yesButton, noButton;

    void Ask(std::string what, std::string more, std::string yes, std::function<void()> onYes);
    void Created() override;

private:
    std::function<void()> onYes_;
};
