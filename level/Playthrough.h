#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/LevelRunner.h"
#include "platform/core/Engine.h"

/// Plays levels in a row without anyone at the screen, through the game's own buttons: on the
/// menu it taps the tile of the last stand; each level is played by a `LevelRunner`; a won
/// level's result panel is left by its next button. What comes in between is dealt with as a
/// player would: the daily bonus is taken, an ad is closed once it may be, the rating prompt is
/// put off. It stops after `levels` levels, at the first level not won, or when the menu has no
/// last stand to tap.
class Playthrough {
public:
    /// Starts on the scene that is open: the menu, or a level, which it plays at once.
    Playthrough(platform::Engine& engine, int levels, std::int64_t maxStepsPerLevel);

    /// Feeds the finger for the coming frame.
    void BeforeFrame();
    /// Looks at the frame just run; true once the run is over.
    bool Done();
    /// The result lines of the levels finished since the last call, one per level.
    std::vector<std::string> TakeLines() { return std::exchange(lines_, {}); }

private:
    /// Presses the button named `name` for a frame, then lifts: false while it cannot be tapped.
    bool Tap(const std::string& name);
    /// Deals with a page or overlay in the way; true while one is there.
    bool Interrupted();

    platform::Engine& engine_;
    int levels_;
    std::int64_t maxSteps_;
    int played_ = 0;
    int missedTaps_ = 0;
    int menuFrames_ = 0;
    std::unique_ptr<LevelRunner> level_;
    std::optional<platform::Vec2> pressed_;  ///< a tap's finger, lifted in the next frame
    bool tapped_ = false;                    ///< a button was tapped; wait for what it opens
    bool dismissing_ = false;                ///< the tap held is one that clears the way
    bool over_ = false;
    std::vector<std::string> lines_;
};
