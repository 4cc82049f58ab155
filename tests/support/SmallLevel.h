#pragma once
#include <gtest/gtest.h>

#include "level/GameManage.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/LevelResources.h"
#include "tests/support/ProfileFixture.h"

namespace testing_support {

/// A fresh profile on the small level (five bricks in two rows) in the level scene, 1080 x 1920,
/// nobody at the screen and auto-play off, 10 frames in: past the game manager's warm-up, the
/// ball held for aiming.
class SmallLevelFixture : public ProfileFixture {
public:
    static constexpr int kSmallLevel = 905;

protected:
    LevelResources resources;
    GameManage* gm = nullptr;

    void SetUp() override {
        engine.screen().Resize(1080, 1920);
        ASSERT_TRUE(OpenLevel(engine, kSmallLevel, false));
        gm = GameManage::Instance.get();
        Frames(10);
    }
};

}  // namespace testing_support
