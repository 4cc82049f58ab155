#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

/// A row of the skill store showing one of skills 4 to 7 at its level and the next, with the
/// way to its upgrade page. At the top level the row shows as complete and the way is shut.
class UpgradeableSkill : public platform::Component {
public:
    platform::Ref<platform::Image> beforeRing, beforeImage, afterRing, afterImage;
    platform::Ref<platform::Button> upgradeButton;
    /// The button's caption: "UPGRADE", or "MAX" at the top level.
    platform::Ref<platform::Label> upgradeText;

    /// Sets the row up for skill index `i` (3 to 6).
    void Initialize(int i);

private:
    int _i = 0;
};
