#pragma once
#include "platform/core/Component.h"
#include "platform/render/Picture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

/// One tile of the level map: face, number and star marks; open tiles take a tap that plays their
/// level, locked ones are dark and only shake with the refused sound; the last stand pulses.
class LevelBox : public platform::Component {
public:
    platform::Ref<platform::Image> image;
    /// Parent of the tile's star marks, in order.
    platform::Ref<platform::Object> stars;
    platform::Ref<platform::Label> levelName;
    /// Tinted dark on locked tiles.
    platform::Ref<platform::Image> mask;
    /// Face of a level won with three stars.
    platform::Picture superLevel;
    /// Shown on locked tiles.
    platform::Ref<platform::Object> lockIcon;
    /// Shown on the last stand.
    platform::Ref<platform::Object> lastStandMark;
    /// The stretch of road that leads to the tile: lit once the tile is open.
    platform::Ref<platform::Image> road;
    platform::Color roadLit{0.75f, 0.95f, 1, 1};
    platform::Color roadDark{0.5f, 0.55f, 0.9f, 0.45f};

    float _z = 0.003f;
    float _k = 1.0f;

    /// Sets the tile up for `level` (1-based) with its best result `starCount`; `unlocked` for a level
    /// the progress holds (won, or the last stand), which opens, whatever its stars; `lastStand`
    /// marks the furthest unlocked level.
    void Initialize(int starCount, int level, bool lastStand, bool unlocked);

    /// A tap on a locked tile: the refused sound, and a shake when the tile has a `Shake`.
    void Refused();

private:
    platform::Sequence LastStandAnim();
};
