#pragma once
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "tests/support/BonusTaken.h"
#include "tests/support/ProfileFixture.h"

namespace testing_support {

/// The menu on its map, on a 1080 × 1920 screen with a fresh profile whose day's bonus is taken.
class MenuFixture : public ProfileFixture {
protected:
    void SetUp() override {
        engine.screen().Resize(1080, 1920);
        ASSERT_TRUE(BonusTakenToday());
        CreateManagers(engine);
        ASSERT_TRUE(engine.LoadSceneNow("Menu"));
        Frames(1);
    }
    Player& player() { return *Client::Instance->Player; }
};

}  // namespace testing_support
