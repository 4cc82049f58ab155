#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Picture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/AutoClass.h"

/// The level's auto-play control: while auto-play runs it spends the allowance in game time and
/// shows what is left as m:ss; while it is off it offers auto-play, and once the allowance is used
/// up it offers more time for a rewarded ad. It never saves the allowance.
class LevelAutoControl : public platform::Component {
public:
    /// Shown when no time is left.
    platform::Picture adsSprite;
    /// Shown when time is left and auto-play is off (named so: `auto` is a keyword).
    platform::Picture auto_;
    /// The time left while auto-play runs.
    platform::Ref<platform::Label> count;
    /// The control's picture.
    platform::Ref<platform::Image> image;

    void Started() override;
    void FixedStep() override;

    /// "2:05" for 125.7 seconds: whole minutes, then the whole seconds in two digits.
    static std::string CountText(float seconds);

private:
    /// Whole minutes and the seconds part of a time left.
    static void Split(float seconds, int& dk, int& sn);
    void ShowImage(bool shown);

    std::shared_ptr<AutoClass> _autoClass;
    int _sn = 0;
    int _dk = 0;
    bool _localautoflag = false;
};
