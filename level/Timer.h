#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

/// The HUD skill timer: the running skill's picture fills up over its duration, then vanishes.
/// It counts fixed steps, so it stands still while the game is paused or dead; a new level
/// starts without it.
class Timer : public platform::Component {
public:
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Image> skillImage;

    /// Shows skill `i` at upgrade level `upg` for `time` seconds, replacing what was shown.
    void Set(int i, int upg, int time);

    /// Subscribes to the pause: the HUD is built before the game manager.
    void Started() override;

    float secondsLeft() const { return _timer; }

private:
    platform::Sequence Anim();
    bool Paused() const;
    /// Both pictures transparent.
    void Hide();

    float _timer = 0;
    float _max = 0;
    bool _pause = false;
};
