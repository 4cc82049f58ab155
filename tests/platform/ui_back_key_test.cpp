// The back key: the latest back key started answers, once per press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/BackKey.h"
#include "tests/support/EngineFixture.h"

using namespace platform;

namespace {

class BackKeyTest : public testing_support::EngineFixture {
protected:
    std::vector<std::string> answered;
    Object& Key(const std::string& name) {
        Object& o = Create(name);
        o.AddComponent<BackKey>([this, name] { answered.push_back(name); });
        Frames(1);  // started
        return o;
    }
    void Press() {
        engine.input().PressKey(platform::Key::Escape);
        Frames(1);
    }
};

TEST_F(BackKeyTest, TheLatestActiveKeyAnswersOncePerPress) {
    Object& scene = Key("scene");
    Object& page = Key("page");
    Frames(3);
    EXPECT_TRUE(answered.empty()) << "nothing without a press";
    Press();
    EXPECT_EQ(answered, std::vector<std::string>{"page"});
    page.SetActive(false);  // a closed page leaves the key to what lies under it
    Press();
    EXPECT_EQ(answered, (std::vector<std::string>{"page", "scene"}));
    engine.Destroy(scene);
    Frames(1);
    Press();
    EXPECT_EQ(answered.size(), 2u) << "no key is left to answer";
}

}  // namespace
