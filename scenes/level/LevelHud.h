#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Picture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Engine;
class Object;
}  // namespace platform
class Timer;

/// The parts of the level's HUD that the game manager and the level builder drive.
struct LevelHud {
    platform::Ref<platform::Label> levelText, scoreText, coinText, targetStatue;
    platform::Ref<platform::Image> targetImage, starsBackground;
    platform::Ref<platform::RectTransform> starMask;
    std::vector<platform::Ref<platform::Image>> stars;
    platform::Ref<platform::Object> health;
    platform::Ref<Timer> timer;
    /// The safe-area panel, where the scene adds the touch control and the level's screens.
    platform::Ref<platform::Object> safeArea;
    platform::Picture activeStar, deActiveStar;
    /// Goal icons: block, hexagon and boss levels.
    platform::Picture goalIcons[3];
};

/// The canvas (tag "canvas") with a safe-area panel holding the top bar (level number, score,
/// coins, star bar, lives, goal counter, skill timer, home button).
LevelHud BuildLevelHud(platform::Engine& engine);
