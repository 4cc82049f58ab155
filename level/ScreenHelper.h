#pragma once

/// Layout arithmetic between screen pixels, layout units (the screen is 1080 wide) and world
/// units (the camera shows 20 units of height). Everything is recomputed from the current screen.
class ScreenHelper {
public:
    /// World units the camera shows from the screen's bottom edge to its top.
    static constexpr float FieldHeight = 20;
    /// Screen height in layout units.
    static float Height();
    /// Screen width in layout units: always 1080.
    static float Width();
    /// A pixel distance in layout units.
    static float Convert(float a);
    /// World y of the centre of the first block row, for blocks `boxHeight` high.
    static float CalculateStarterPoint(float boxHeight);
    /// Width of one block when `scale` columns share the play width.
    static float CalculateBoxWidth(int scale);
    /// World units from the field's centre line to a side edge of the screen.
    static float HalfFieldWidth();
    /// Width-to-height ratio relative to 9:16.
    static float ScreenRatio();
    /// Height of the unsafe band at the top of the screen (a notch), in layout units.
    static float TopGap();

private:
    static float SafeHeight();
    static float ScreenToWord(float i);
    static inline float _bannerHeight = 0;
    static inline float TopBar = _bannerHeight + 300;
};
