// The paddle's arms: opening and closing, bullet pairs by the bullet clock, the laser sequence,
// the recoil, and what happens to them when the paddle is reset, switched off or destroyed.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Log.h"
#include "platform/resources/Resources.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/FieldFixture.h"

using namespace platform;

namespace {

class ArmsTest : public testing_support::FieldFixture {
protected:
    void SetUp() override {
        BuildField();
        AddManagers();
        Steps(6);  // the game manager's warm-up; the paddle dresses and holds the first ball
    }
    Object& arm(int i) { return tahta->arms[i]->object(); }
    /// Shots of this tag fired so far (they fly on, no wall stops them here).
    int Shots(const char* tag) {
        int n = 0;
        for (auto& o : pool->otherPool->children()) n += o->CompareTag(tag);
        return n;
    }
    /// Steps until the arms are open; the number of steps taken.
    int StepUntilOpen(int limit = 100) {
        int n = 0;
        while (!tahta->isOpen && n < limit) Steps(1), ++n;
        return n;
    }
    struct Firing {
        std::vector<int> pairSteps;  // step (counted from the grant) in which each pair left
        int closedAt = -1;           // first step after which the arms were fully closed again
    };
    /// Steps until the arms are closed again after firing, recording when shots of `tag` left.
    Firing Record(const char* tag, int limit = 1500) {
        Firing f;
        int shots = Shots(tag);
        for (int step = 1; step <= limit && f.closedAt < 0; ++step) {
            Steps(1);
            if (int now = Shots(tag); now > shots) {
                EXPECT_EQ(now - shots, 2) << "one shot from each arm, step " << step;
                f.pairSteps.push_back(step);
                shots = now;
            }
            if (!f.pairSteps.empty() && tahta->_i == 0 && tahta->_anim.empty()) f.closedAt = step;
        }
        return f;
    }
    void Pause() {
        gm->SetFakeTouch(false);  // no finger: the manager stays paused
        gm->OnPause.Raise();
    }
    bool LaserLightsOn() { return tahta->laser[0]->activeSelf() && tahta->laser[1]->activeSelf(); }
};

TEST_F(ArmsTest, OpeningUnfoldsTheFramesAndSwingsTheArmsOutThenLightsTheMuzzles) {
    ASSERT_EQ(tahta->_armsSprite.size(), Tahta::armFrames);
    EXPECT_EQ(tahta->arms[0]->sprite.path(), "Tahtalar/main/kol/00");
    EXPECT_FLOAT_EQ(arm(1).localPosition().x, 1.24f);
    tahta->Open();
    std::vector<std::pair<int, std::string>> frames;
    std::string shown = tahta->arms[1]->sprite.path();
    float widest = 0;
    for (int step = 1; step <= 30; ++step) {
        Steps(1);
        EXPECT_EQ(tahta->isOpen, step == 30) << step;
        EXPECT_EQ(arm(0).child(0).activeSelf(), step == 30) << "muzzle light, step " << step;
        EXPECT_FLOAT_EQ(arm(0).localPosition().x, -tahta->_armPos[step]);
        EXPECT_FLOAT_EQ(arm(1).localPosition().x, tahta->_armPos[step]);
        widest = std::max(widest, arm(1).localPosition().x);
        if (tahta->arms[1]->sprite.path() != shown) frames.emplace_back(step, shown = tahta->arms[1]->sprite.path());
    }
    EXPECT_FLOAT_EQ(widest, 1.999209f);
    EXPECT_FLOAT_EQ(arm(1).localPosition().x, 1.334901f);
    std::vector<std::pair<int, std::string>> expected{{5, "Tahtalar/main/kol/01"},
                                                      {8, "Tahtalar/main/kol/02"},
                                                      {11, "Tahtalar/main/kol/03"},
                                                      {14, "Tahtalar/main/kol/04"},
                                                      {17, "Tahtalar/main/kol/05"}};
    EXPECT_EQ(frames, expected) << "frame 0 is shown again at step 2";

    tahta->Close();
    EXPECT_FALSE(tahta->isOpen);
    EXPECT_FALSE(arm(1).child(0).activeSelf()) << "muzzles off at once";
    Steps(13);  // 30 → 17: frame 5, then frame 4 at 14
    EXPECT_EQ(tahta->arms[0]->sprite.path(), "Tahtalar/main/kol/05");
    tahta->Open();  // reverses from the current step
    Steps(1);
    EXPECT_EQ(tahta->_i, 18);
}

TEST_F(ArmsTest, ABulletGrantOpensTheArmsFiresAPairEveryFourTenthsThenCloses) {
    struct Case {
        int seconds;
        std::size_t pairs;
    };
    for (const Case& c : {Case{4, 10}, Case{3, 7}}) {
        int sounds = Plays("Sounds/bullet");
        tahta->FireBullet(c.seconds);
        Firing f = Record("bullet");
        ASSERT_EQ(f.pairSteps.size(), c.pairs) << c.seconds << " s";
        // 30 steps of opening, then a pair after every 20 open steps.
        EXPECT_EQ(f.pairSteps.front(), 30 + 20) << c.seconds << " s";
        for (std::size_t i = 1; i < f.pairSteps.size(); ++i)
            EXPECT_NEAR(f.pairSteps[i] - f.pairSteps[i - 1], 20, 1) << "pair " << i + 1 << ", " << c.seconds << " s";
        EXPECT_NEAR(f.pairSteps.back(), 30 + 20 * int(c.pairs), 1);
        // The bullet time runs out at the grant's end; closing takes 30 steps (after the last recoil).
        EXPECT_NEAR(f.closedAt, 30 + 50 * c.seconds + 30, 9) << c.seconds << " s";
        EXPECT_EQ(Plays("Sounds/bullet") - sounds, int(c.pairs));
    }
}

TEST_F(ArmsTest, BulletsLeaveFromBothArmsUnrotatedUnderTheOtherPool) {
    tahta->object().SetPosition({1, Tahta::Height});
    tahta->FireBullet(3);
    Record("bullet", 60);
    std::vector<float> xs;
    for (auto& o : pool->otherPool->children())
        if (o->CompareTag("bullet")) xs.push_back(o->position().x);
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_FLOAT_EQ(xs[0], 1 + 1.334901f) << "the right arm's first";
    EXPECT_FLOAT_EQ(xs[1], 1 - 1.334901f);
}

TEST_F(ArmsTest, AShotDipsBothArmsToMinusQuarterAndBackOverEightSteps) {
    tahta->TriggerAtesAnim();
    EXPECT_TRUE(tahta->_animActive);
    std::vector<float> dips;
    for (int i = 0; i < 9; ++i) {
        Steps(1);
        dips.push_back(std::round(arm(0).localPosition().y * 100) / 100);
        EXPECT_FLOAT_EQ(arm(1).localPosition().y, arm(0).localPosition().y);
    }
    EXPECT_EQ(dips, (std::vector<float>{-0.06f, -0.12f, -0.18f, -0.24f, -0.18f, -0.12f, -0.06f, 0, 0}));
    EXPECT_FALSE(tahta->_animActive);
}

TEST_F(ArmsTest, ALaserFiresOnePairAfterItsChargeAndClosesAfterTwoPointOneSeconds) {
    int sounds = Plays("Sounds/laser");
    tahta->FireLaser();
    EXPECT_FALSE(LaserLightsOn());
    int opening = StepUntilOpen();
    EXPECT_EQ(opening, 30);
    EXPECT_TRUE(LaserLightsOn()) << "lit in the first open step, the one that opened the arms";
    int step = 0;
    while (Shots("laser") == 0 && step < 100) Steps(1), ++step;
    EXPECT_EQ(step, 35 - 1) << "in the 35th open step";
    EXPECT_EQ(Shots("laser"), 2);
    EXPECT_EQ(Plays("Sounds/laser") - sounds, 1);
    while (tahta->isOpen && step < 200) Steps(1), ++step;
    EXPECT_EQ(step, 106 - 1) << "the 106th open step ends it";
    EXPECT_FALSE(LaserLightsOn());
    EXPECT_FLOAT_EQ(tahta->timeLaser, 0);
    Steps(40);
    EXPECT_EQ(tahta->_i, 0);
    EXPECT_EQ(Shots("laser"), 2);
}

TEST_F(ArmsTest, TwoLaserGrantsInQuickSuccessionFireOnePairEach) {
    tahta->FireLaser();
    Steps(5);
    tahta->FireLaser();  // both sequences now wait for the arms and share one laser time
    StepUntilOpen();
    int step = 1;  // the opening step counted for both
    while (tahta->isOpen && step < 200) Steps(1), ++step;
    EXPECT_EQ(Shots("laser"), 4) << "one pair from each sequence";
    EXPECT_NEAR(step, 106 / 2, 1) << "the shared time ran two steps per step";
    EXPECT_FALSE(LaserLightsOn());
    Steps(100);
    EXPECT_EQ(Shots("laser"), 4);
    EXPECT_EQ(tahta->_i, 0);
}

TEST_F(ArmsTest, ABulletGrantDuringAnOpenLaserKeepsTheArmsOpenUntilItsTimeIsSpent) {
    tahta->FireLaser();
    StepUntilOpen();
    Steps(50);  // 1 s of laser time
    tahta->FireBullet(3);
    int step = 0;
    bool stayedOpen = true;
    while (tahta->_bulletTime > 0 && step < 400) {
        Steps(1);
        ++step;
        if (tahta->_bulletTime > 0) stayedOpen = stayedOpen && tahta->isOpen && tahta->_i == 30;
    }
    EXPECT_TRUE(stayedOpen) << "the laser's close at 2.1 s was refused";
    EXPECT_EQ(Shots("laser"), 2);
    EXPECT_EQ(Shots("bullet"), 2 * 7);
    EXPECT_NEAR(step, 150, 1);
    EXPECT_FALSE(tahta->isOpen);
}

TEST_F(ArmsTest, APauseThroughTheChargeLetsNoBeamLeaveAndTheArmsCloseOnResuming) {
    tahta->FireLaser();
    StepUntilOpen();
    Steps(10);
    Pause();
    Steps(120);  // the laser's time runs on: 2.1 s pass in the pause
    EXPECT_EQ(Shots("laser"), 0);
    EXPECT_FALSE(tahta->isOpen);
    EXPECT_FALSE(LaserLightsOn());
    EXPECT_EQ(tahta->_i, 30) << "the closing movement waits for the game";
    gm->SetFakeTouch(true);  // play resumes
    Steps(40);
    EXPECT_EQ(tahta->_i, 0);
}

TEST_F(ArmsTest, ResetDuringBulletFireStopsTheFireAndCloses) {
    tahta->FireBullet(4);
    StepUntilOpen();
    Steps(45);  // two pairs
    ASSERT_EQ(Shots("bullet"), 4);
    tahta->Reset();
    EXPECT_FLOAT_EQ(tahta->_bulletTime, 0);
    EXPECT_FALSE(tahta->isOpen);
    Steps(60);
    EXPECT_EQ(Shots("bullet"), 4);
    EXPECT_EQ(tahta->_i, 0);
}

TEST_F(ArmsTest, ALaserOfTheLevelBeforeDoesNotFireWhenTheArmsNextOpen) {
    tahta->FireLaser();
    StepUntilOpen();
    Steps(5);
    tahta->Reset();  // a new level starts
    EXPECT_FALSE(LaserLightsOn());
    Steps(40);
    tahta->FireBullet(3);
    Firing f = Record("bullet");
    EXPECT_EQ(f.pairSteps.size(), 7u);
    EXPECT_EQ(Shots("laser"), 0);
}

TEST_F(ArmsTest, ArmsSwitchedOffInMidRecoilCanStillCloseAfterwards) {
    tahta->FireBullet(3);
    Record("bullet", 50);  // the first pair: a recoil runs
    ASSERT_TRUE(tahta->_animActive);
    tahta->object().SetActive(false);  // death: the paddle's sequences stop with it
    tahta->object().SetActive(true);   // continue
    tahta->Reset();
    Steps(40);
    EXPECT_EQ(tahta->_i, 0) << "closed";
}

TEST_F(ArmsTest, APaddleDestroyedWhileItsSequencesWaitLeavesNothingBehindToResume) {
    tahta->FireBullet(3);
    tahta->FireLaser();
    Record("bullet", 50);
    ASSERT_GT(tahta->RunningSequenceCount(), 1u);  // the laser and a recoil
    engine.Destroy(tahta->object());
    Steps(200);
    EXPECT_EQ(engine.Find("paddle"), nullptr);
    EXPECT_EQ(Shots("laser"), 0);
}

/// The packaged resources, except that the "main" paddle skin's arm folder holds only its
/// first `frames` frames.
class ShortArmFrames {
public:
    explicit ShortArmFrames(int frames) {
        namespace fs = std::filesystem;
        fs::path packaged = ResourceRoot();
        for (const auto& entry : fs::directory_iterator(packaged))
            if (entry.path().filename() != "Tahtalar")
                fs::create_directory_symlink(entry.path(), folder.path / entry.path().filename());
        fs::create_directories(folder.path / "Tahtalar");
        for (const auto& skin : fs::directory_iterator(packaged / "Tahtalar"))
            if (skin.path().filename() != "main")
                fs::create_directory_symlink(skin.path(), folder.path / "Tahtalar" / skin.path().filename());
            else
                fs::create_directories(folder.path / "Tahtalar" / "main" / "kol");
        for (const char* picture : {"main.png", "store.png"})
            fs::create_symlink(packaged / "Tahtalar/main" / picture, folder.path / "Tahtalar/main" / picture);
        for (int i = 0; i < frames; ++i) {
            std::string frame = "0" + std::to_string(i) + ".png";
            fs::create_symlink(packaged / "Tahtalar/main/kol" / frame, folder.path / "Tahtalar/main/kol" / frame);
        }
        SetResourceRoot(folder.path);
    }
    ~ShortArmFrames() { SetResourceRoot({}); }

private:
    testing_support::TempFolder folder;
};

TEST_F(ArmsTest, ASkinWithTooFewArmFramesIsLoggedOnceAndItsArmsStillFire) {
    for (int frames : {0, 3}) {
        ShortArmFrames resources(frames);
        std::vector<std::string> lines;
        SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        tahta->StartAct();
        tahta->StartAct();  // the next level dresses it again
        SetLogSink({});
        long logged = std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("Tahtalar/main/kol") != l.npos; });
        EXPECT_EQ(logged, 1) << frames << " frames";
        EXPECT_TRUE(tahta->_armsSprite.empty());
        EXPECT_FALSE(tahta->arms[0]->sprite) << "drawn without frames";
        tahta->FireBullet(3);
        Firing f = Record("bullet");
        EXPECT_EQ(f.pairSteps.size(), 7u) << frames << " frames";
        EXPECT_FALSE(tahta->arms[1]->sprite);
    }
}

}  // namespace
