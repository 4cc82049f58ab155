#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"

/// The in-level skill shop. When lifting the finger has slowed the level to a pause, it fades in
/// over the field with a tile for each of skills 1 to 3: a tile with charges uses one at once
/// (the skill starts and play resumes), one without opens the buy popup. Dragging over it
/// resumes play; any change of speed hides it. It stays out of a finished level.
class PauseStore : public platform::Component {
public:
    /// Parent of the three tiles, in skill order: child k stands for skill k + 1.
    platform::Ref<platform::Object> skills;
    /// The buy popup, carrying a `Buy`.
    platform::Ref<platform::Object> buyInStore;
    /// The shop panel: its alpha fades it, its object shows or hides it.
    platform::Ref<platform::AlphaGroup> fadeGroup;
    /// Full-screen tint behind the shop, darkening the field with the slow-down.
    platform::Ref<platform::Image> background;

    void OnPause();
    void OnChange();
    void OnRunning();
    /// Sets the tiles up from the profile while the panel shows (also after every save).
    void LocalUpdate();
    /// Shows the buy popup for skill index `i`.
    void Buy(int i);
    /// Spends a charge of skill index `i`, starts the skill and resumes play.
    void Use(int i);
    /// A drag over the shop's area resumes play.
    void OnDrag(const platform::PointerEvent& e);
    platform::Sequence Open();

    void Started() override;

private:
    /// Hides the panel and the popup, and tints the background with alpha `a`.
    void Hide(float a);

    std::uint64_t _open = 0;
};
