#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The first level's hint: a light overlay that tells a new player how to play. It shows the
/// first time level 1 is opened on this profile by a player at the screen (not under auto-play,
/// not in a run that plays by itself) and goes at the first touch, which is then remembered in
/// the settings; the star clock stands still while it is up.
class FirstLevelHint : public platform::Component {
public:
    /// The overlay shown and hidden.
    platform::Ref<platform::Object> content;

    void Started() override;
    void Frame() override;

private:
    /// Whether the level opening now is one to teach in.
    static bool Due();
    void Show(bool shown);
    bool _shown = false;
};
