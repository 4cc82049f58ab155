#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/AutoClass.h"

/// The level's auto-play control: while auto-play steers the paddle it spends the allowance in
/// game time, and while auto-play is on it shows what is left; while it is off it offers
/// auto-play, and once the allowance is used up it offers more time for a rewarded ad. The time
/// it spent is saved when the level scene goes, so that leaving a level does not give it back.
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
    /// The button beside the control that earns more time for an ad; hidden while the control's
    /// own picture offers that ad, so that the player never sees the same offer twice.
    platform::Ref<platform::Button> adButton;

    void Started() override;
    void FixedStep() override;
    void Destroyed() override;

    /// What the dial shows: "2:05" for 125.7 seconds (whole minutes, then the whole seconds in two
    /// digits); from an hour on, whole hours ("3h"); from a thousand hours, which its ring cannot
    /// hold, "∞".
    static std::string CountText(float seconds);
    /// What the dial shows for the auto-play of a whole run.
    static constexpr const char* wholeRunText = "∞";

private:
    /// Whole minutes and the seconds part of a time left.
    static void Split(float seconds, int& dk, int& sn);
    void ShowImage(bool shown);
    /// Shows the ad button unless the control's picture offers the ad itself.
    void ShowAdButton();
    /// Shows `text` on the dial, in smaller letters when it is long.
    void ShowCount(const std::string& text);

    std::shared_ptr<AutoClass> _autoClass;
    int _sn = 0;
    int _dk = 0;
    bool _localautoflag = false;
    /// The dial's letter size as the scene gives it.
    float _fontSize = 0;
    /// Time was spent since the control started.
    bool _spent = false;
};
