#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/core/Vec2.h"

/// Shakes its object about its place for a moment and puts it back exactly: a tap that cannot be
/// answered (a locked level, an upgrade out of reach) shows it was felt, and a bomb's blast jolts
/// the level's camera. The swings die out over `seconds`; playing again while it shakes starts
/// anew from the same place. With reduced motion it stands still.
class Shake : public platform::Component {
public:
    /// The largest swing along each axis, in the object's parent's units.
    platform::Vec2 reach{14, 0};
    float seconds = 0.3f;
    /// Swings along x in that time; y swings half as often again, so both axes never meet in step.
    float swings = 3;
    /// On fixed steps and game time (it pauses with the game), or on frames and real time.
    bool onFixedSteps = false;

    void Play();
    bool shaking() const { return _run != 0; }

private:
    platform::Sequence Run();
    std::uint64_t _run = 0;
    platform::Vec2 _place;
};
