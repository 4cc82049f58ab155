// The HUD skill timer: the skill's picture fills up over its duration, then vanishes.
#include <gtest/gtest.h>

#include "level/GameManage.h"
#include "level/Timer.h"
#include "profile/Client.h"
#include "tests/support/ProfileFixture.h"

using namespace platform;

namespace {

// Runs the timer on two bare pictures with a manager beside it, as the pause and resume events
// come from the manager.
class TimerTest : public testing_support::ProfileFixture {
protected:
    GameManage* gm = nullptr;
    Timer* timer = nullptr;
    Image* background = nullptr;
    Image* skill = nullptr;

    void SetUp() override {
        Load([this](Engine& e) {
            e.CreateObject("client").AddComponent<Client>();
            gm = &e.CreateObject("manager").AddComponent<GameManage>();
            Object& hud = e.CreateObject("timer");
            // Both pictures start with alpha 0, which is the state Hidden looks for.
            background = &hud.AddComponent<Image>(Picture{}, Color{1, 1, 1, 0});
            skill = &e.CreateObject("skillImage", &hud).AddComponent<Image>(Picture{}, Color{1, 1, 1, 0});
            skill->type = Image::Type::Filled;
            timer = &hud.AddComponent<Timer>();
            timer->background = background;
            timer->skillImage = skill;
        });
        Steps(1);
    }
    bool Hidden() const { return background->color.a == 0 && skill->color.a == 0; }
    /// Steps until the timer hides itself; the steps taken, checking that the fill only grows.
    int StepUntilHidden(int limit = 2000) {
        int n = 0;
        float fill = skill->fillAmount();
        // The limit ends the loop if the timer never hides; the count returned is then far from
        // what the tests expect.
        while (!Hidden() && n < limit) {
            Steps(1);
            ++n;
            EXPECT_GE(skill->fillAmount(), fill) << "step " << n;
            fill = skill->fillAmount();
        }
        return n;
    }
};

TEST_F(TimerTest, SetShowsTheSkillsPictureAndFillsOverItsDurationThenHides) {
    timer->Set(1, 2, 8);
    // The second argument of Set is the folder and the first the file, so Set(1, 2, 8) shows
    // "Skills/2/1".
    EXPECT_EQ(skill->sprite.path(), "Skills/2/1");
    EXPECT_EQ(background->sprite.path(), "Skills/2/1");
    EXPECT_EQ(background->color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(skill->color, Color::White());
    EXPECT_NEAR(skill->fillAmount(), 0.02f / 8, 1e-6) << "the first pass runs inside Set";
    Steps(199);
    // One pass inside Set and 199 steps make 200 passes of 0.02 / 8 = 0.0025 each, which is 0.5.
    EXPECT_NEAR(skill->fillAmount(), 0.5f, 1e-3);
    // 200 passes are left of the 400, and one more step hides the pictures.
    EXPECT_NEAR(StepUntilHidden(), 201, 1) << "about 400 steps in all";
    EXPECT_NEAR(skill->fillAmount(), 1, 3e-3);
}

TEST_F(TimerTest, ASecondSetReplacesThePictureAndStartsAfresh) {
    timer->Set(1, 2, 8);
    Steps(100);
    timer->Set(5, 3, 13);
    EXPECT_EQ(skill->sprite.path(), "Skills/3/5");
    EXPECT_NEAR(skill->fillAmount(), 0.02f / 13, 1e-6);
    // 13 s at 50 steps a second is 650. The first skill had about 300 steps left, so a leftover
    // countdown would hide the pictures far too early.
    EXPECT_NEAR(StepUntilHidden(), 13 * 50, 1);
}

TEST_F(TimerTest, ThePauseFreezesTheFillAndPlayLetsItGoOn) {
    timer->Set(2, 1, 3);
    Steps(50);
    float fill = skill->fillAmount();
    gm->SetFakeTouch(false);  // no finger: the manager stays paused
    gm->OnPause.Raise();
    // Far more than the 150 steps of the whole 3 s, so a timer that kept running would be hidden
    // by now.
    Steps(500);
    EXPECT_EQ(skill->fillAmount(), fill);
    EXPECT_FALSE(Hidden());
    gm->SetFakeTouch(true);  // play resumes: the manager raises OnChange
    // 51 passes were done before the pause, one in Set and 50 in the steps; 99 remain, and the
    // hiding step makes 100.
    EXPECT_NEAR(StepUntilHidden(), 150 - 51 + 1, 1) << "the steps left, then the one that hides it";
}

}  // namespace
