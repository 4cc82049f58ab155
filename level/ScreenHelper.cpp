/*
 * Scales pixel lengths to layout units by dividing by the screen's pixel width, then turns layout
 * heights into world units centred on the field. Each call reads the screen afresh, so results
 * follow a resize.
 */
#include "level/ScreenHelper.h"

#include "platform/core/Engine.h"

namespace {
const platform::Screen& CurrentScreen() {
    static const platform::Screen fallback;  // the reference screen when no engine runs
    const platform::Engine* engine = platform::Engine::Current();
    return engine ? engine->screen() : fallback;
}
float W() { return float(CurrentScreen().width); }
float H() { return float(CurrentScreen().height); }
}  // namespace

float ScreenHelper::Height() { return H() / W() * 1080; }
float ScreenHelper::Width() { return W() / W() * 1080; }
float ScreenHelper::SafeHeight() { return CurrentScreen().safeArea.height / W() * 1080; }

float ScreenHelper::TopGap() {
    // Measured from the bottom edge: on a 1080 by 1920 screen with a safe area at y 0, 1800 high,
    // this gives 60 + 60 = 120.
    const platform::Rect& safe = CurrentScreen().safeArea;
    float centreY = safe.y + safe.height * 0.5f;
    return (Height() - SafeHeight()) * 0.5f + (H() * 0.5f - centreY) / W() * 1080;
}

float ScreenHelper::Convert(float a) { return a / W() * 1080; }
// Layout height 0 maps to -10 and the full height to +10.
float ScreenHelper::ScreenToWord(float i) { return i * FieldHeight / Height() - FieldHeight / 2; }

float ScreenHelper::CalculateStarterPoint(float boxHeight) {
    return ScreenToWord(Height() - (TopGap() + TopBar)) + boxHeight * -0.5f;
}

// At 1080 by 1920 the field is 11.25 wide; 0.47 comes off before the columns share the rest.
float ScreenHelper::CalculateBoxWidth(int scale) { return (Width() * FieldHeight / Height() - 0.47f) / float(scale); }
float ScreenHelper::HalfFieldWidth() { return Width() * FieldHeight / Height() * 0.5f; }
float ScreenHelper::ScreenRatio() { return Width() / Height() / 0.5625f; }
