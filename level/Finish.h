#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

class SkinBox;

/// The result panel of a won level: fades in while the game slows down, then shows the level's
/// stars, the coins caught and the reward (coins times the star meter plus the level's stars),
/// pays the reward, offers up to three ball skins not owned yet, and lets the player double the
/// coins once per level scene by watching a rewarded ad.
class Finish : public platform::Component {
public:
    Finish();

    platform::Ref<platform::Label> sonuc, sonuc2, coin, toplamStar;
    /// The panel's star icons, each carrying a `Star`, in order.
    platform::Ref<platform::Object> stars;
    platform::Ref<platform::Object> content;
    platform::Ref<platform::AlphaGroup> fadeGroup;
    platform::Ref<platform::Image> background;
    std::vector<platform::Ref<SkinBox>> skinBoxs;
    /// The 25 ball skins in the order they are offered.
    std::vector<std::string> ballList;
    /// The panel's buttons, shown once the reward is paid: a tap before would leave the level
    /// unpaid and unrecorded.
    platform::Ref<platform::Object> buttons;
    /// Greyed once the coins were doubled.
    platform::Ref<platform::Button> doubleCoinButton;
    /// What a level of the player's own shows instead: no coins are paid nor skins offered for it,
    /// its time takes their place, and it is edited rather than followed by the next level.
    platform::Ref<platform::Object> rewards, nextButton, editButton;
    platform::Ref<platform::Label> ownNote;

    /// Bound to the double-coin button.
    void DoubleCoin();

    void Started() override;

private:
    void OnStarted();
    /// Activates the panel's content once per finish.
    void ShowContent();
    void OnChanged();
    void OnPaused();
    void OfferSkins();
    /// Shows the multiplier `m` and the reward it gives on the labels.
    void Calculator(int m);
    /// Shows or hides what only the packaged levels' results have.
    void ShowFor(bool ownLevel);

    std::map<std::string, int, std::less<>> _fiyatlar;
    int _currentStar = 0;
    int _totalStar = 0;
    int _currentCoin = 0;
    bool _flag = false;
    bool _xflag = false;
};
