#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

/// A page opens with its sound and a short fade instead of a hard cut: its object's alpha group
/// goes from 0 to 1 over `seconds` of real time, in a sequence that runs on frames. With reduced
/// motion the page shows at once.
class PageOpening : public platform::Component {
public:
    float seconds = 0.15f;

    /// Plays the opening (again, from the start).
    void Play();
    /// Plays the opening of a page shown by switching it on, when it has one.
    static void PlayOn(platform::Object* page);
    bool opening() const { return _fade != 0; }

private:
    platform::Sequence Fade();
    std::uint64_t _fade = 0;
};
