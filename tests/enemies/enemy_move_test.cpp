// How mobs and bosses move: their axes and courses, what their probes see, pausing, and that
// nothing boxes, squeezes or pushes them out of the field.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/enemies/EnemyFixture.h"

using namespace platform;

namespace {

class EnemyMoveTest : public enemy_tests::EnemyFixture {
protected:
    /// Lets go of the screen until the game manager pauses (13 steps of slowing down).
    void Pause() {
        TouchAt({540, 960});
        Steps(1);
        Lift();
        for (int i = 0; i < 20 && !gm->pause; ++i) Steps(1);
        ASSERT_TRUE(gm->pause);
    }
    /// Leaves the pause as the shop does when a charge is used: the step speeding up raises the
    /// game manager's OnChange.
    void Resume() {
        gm->SetFakeTouch(true);
        Steps(1);
        ASSERT_FALSE(gm->pause);
    }
    void Clear(std::vector<Object*> objects) {
        for (Object* o : objects) engine.Destroy(o);
        Steps(1);
    }
    /// Whether the enemy's course changed in one step.
    bool Turned(Object& enemy, Vec2 before) { return !(VelocityOf(enemy) == before); }
};

TEST_F(EnemyMoveTest, ARocketMovesVerticallyForATipOfZeroOrLessAndHorizontallyFromOne) {
    for (int tip : {-1, 0, 1, 3}) {
        Object& rocket = Spawn("Roketli", {0, 0}, 1, tip);
        Steps(10);
        Vec2 expected = tip >= 1 ? Vec2{2, 0} : Vec2{0, 2};
        EXPECT_EQ(VelocityOf(rocket), expected) << "tip " << tip;
        EXPECT_NEAR(rocket.position().x, expected.x * 0.2f, 1e-4f) << "tip " << tip;
        EXPECT_NEAR(rocket.position().y, expected.y * 0.2f, 1e-4f) << "tip " << tip;
        Clear({&rocket});
    }
}

TEST_F(EnemyMoveTest, BallsFireBallsBulletsBlastsAndCoinsLetEnemiesPassWhatElseStandsInFrontTurnsThem) {
    struct Mover {
        const char* name;
        int tip;
        Vec2 obstacle, size;  // where something stands in its probes' way, and how large
        Vec2 mob;             // where a small mob stands in its probes' way
        Vec2 velocity;        // its course when nothing is in the way
    };
    struct Thing {
        const char* tag;
        bool trigger;
        bool turns;
    };
    const Mover movers[] = {{"Dortgen", 0, {0.65f, 0.65f}, {0.4f, 0.4f}, {0.65f, 0.65f}, {1.25f, 1.25f}},
                            {"Roketli", 1, {0.9f, 0}, {0.4f, 1.4f}, {0.8f, 0.5f}, {2, 0}},
                            {"Roketli", -1, {0, 0.55f}, {2.4f, 0.2f}, {1, 0.6f}, {0, 2}},
                            {"boss1", 0, {2.5f, 0}, {0.4f, 1}, {2.5f, 0}, {2, 0}},
                            {"boss2", 0, {2.1f, 0}, {0.4f, 1}, {2.2f, 0}, {2, 0}},
                            {"boss3", 0, {2.2f, 0}, {0.4f, 1}, {2.4f, 0}, {2, 0}}};
    const Thing things[] = {{"top", false, false},     {"fire", false, false}, {"coin", false, false},    {"bullet", true, false},
                            {"yokedici", true, false}, {"block", false, true}, {"kirilmaz", false, true}, {"wall", false, true},
                            {"tahta", false, true},    {"death", true, true}};
    for (const Mover& m : movers) {
        for (const Thing& t : things) {
            Object& enemy = Spawn(m.name, {0, 0}, 1, m.tip);
            Object& thing = t.trigger ? AddArea(t.tag, m.obstacle, m.size) : AddBox(t.tag, m.obstacle, m.size);
            Steps(1);
            EXPECT_EQ(Turned(enemy, m.velocity), t.turns) << m.name << " " << m.tip << " before \"" << t.tag << "\"";
            Clear({&enemy, &thing});
        }
        // Another mob in the way turns it as well.
        Object& enemy = Spawn(m.name, {0, 0}, 1, m.tip);
        Object& other = Spawn("Roketli", m.mob, 0.5f, 1);
        Steps(1);
        EXPECT_TRUE(Turned(enemy, m.velocity)) << m.name << " " << m.tip << " before a mob";
        Clear({&enemy, &other});
    }
}

TEST_F(EnemyMoveTest, ABaboonBoxedInTurnsAQuarterTurnInEveryStep) {
    Walls({-0.6f, -0.6f}, {0.6f, 0.6f});
    Object& baboon = Spawn("Dortgen", {0, 0});
    std::array<int, 2> expected = BaboonOf(baboon)._yon;
    for (int step = 0; step < 9; ++step) {
        Steps(1);
        BaboonMobMove::YonDegis(expected);
        EXPECT_EQ(BaboonOf(baboon)._yon, expected) << "step " << step;
        EXPECT_EQ(VelocityOf(baboon), (Vec2{float(expected[1]), float(expected[0])} * 1.25f)) << "step " << step;
    }
    EXPECT_LT(baboon.position().Length(), 0.05f);
}

TEST_F(EnemyMoveTest, QuarterTurnsGoRoundClockwise) {
    std::array<int, 2> yon{1, 1};  // up-right
    std::vector<std::array<int, 2>> seen;
    for (int i = 0; i < 4; ++i) seen.push_back(BaboonMobMove::YonDegis(yon));
    EXPECT_EQ(seen, (std::vector<std::array<int, 2>>{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}));
}

TEST_F(EnemyMoveTest, AMobKeepsItsCourseAfterABallBouncesOffIt) {
    struct Case {
        const char* name;
        int tip;
        Vec2 velocity;
    };
    for (const Case& c : {Case{"Dortgen", 0, {1.25f, 1.25f}}, Case{"Roketli", 1, {2, 0}}, Case{"Roketli", -1, {0, 2}}}) {
        Object& mob = Spawn(c.name, {0, 0}, 1, c.tip);
        Steps(1);
        HitWithBall(mob, mob.position() + Vec2{1.5f, -1.5f});
        EXPECT_EQ(HealthOf(mob).can, 5) << c.name << " was hit";
        Steps(1);
        EXPECT_EQ(VelocityOf(mob), c.velocity) << c.name << " " << c.tip;
        Clear({&mob});
    }
}

TEST_F(EnemyMoveTest, APausedEnemyStandsStillResumesWithItsVelocityAndUnsubscribesWhenGone) {
    struct Case {
        const char* name;
        int tip;
    };
    for (const Case& c :
         {Case{"Dortgen", 0}, Case{"Roketli", 1}, Case{"Roketli", 0}, Case{"boss1", 0}, Case{"boss2", 0}, Case{"boss3", 0}}) {
        const std::size_t pauses = gm->OnPause.SubscriberCount(), changes = gm->OnChange.SubscriberCount();
        Object& enemy = Spawn(c.name, {0, 0}, 1, c.tip);
        Steps(2);
        EXPECT_EQ(gm->OnPause.SubscriberCount(), pauses + 1) << c.name;
        EXPECT_EQ(gm->OnChange.SubscriberCount(), changes + 1) << c.name;
        Pause();
        Vec2 velocity = VelocityOf(enemy), at = enemy.position();
        Steps(20);
        EXPECT_EQ(enemy.position(), at) << c.name;
        Resume();
        EXPECT_EQ(VelocityOf(enemy), velocity) << c.name;
        Steps(1);
        EXPECT_NE(enemy.position(), at) << c.name << " moves again";
        Clear({&enemy});
        EXPECT_EQ(gm->OnPause.SubscriberCount(), pauses) << c.name;
        EXPECT_EQ(gm->OnChange.SubscriberCount(), changes) << c.name;
    }
}

TEST_F(EnemyMoveTest, ABossStartsRightAtTwoAndReversesAtTheFirstWallOrBlockItsProbesMeet) {
    struct Case {
        const char* boss;
        const char* tag;
        float y;          // height of the obstacle's centre, off the boss's centre line
        float reach;      // how far right of the boss's centre the probe at that height looks
        float halfWidth;  // of the boss's outline
    };
    const float face = 4;  // the obstacle's left face
    for (const Case& c : {Case{"boss1", "wall", 0, 2.68f, 2.2f}, Case{"boss1", "block", 1.3f, 1.976f, 2.2f},
                          Case{"boss1", "block", -1.3f, 1.976f, 2.2f}, Case{"boss1", "block", 2.1f, 1, 2.2f},
                          Case{"boss2", "wall", 0, 2.376f, 1.65f}, Case{"boss2", "block", 0.91f, 1.976f, 1.65f},
                          Case{"boss2", "block", -1.82f, 1, 1.65f}, Case{"boss3", "wall", 0, 2.776f, 1.5f},
                          Case{"boss3", "block", 0, 2.776f, 1.5f}}) {
        Object& boss = Spawn(c.boss, {0, 0});
        bool wall = std::string(c.tag) == "wall";
        Vec2 size = wall ? Vec2{1, 20} : Vec2{0.98f, 0.3f};
        Object& obstacle = AddBox(c.tag, {face + size.x / 2, c.y}, size);
        Steps(1);
        EXPECT_EQ(VelocityOf(boss), (Vec2{2, 0})) << c.boss;
        for (int step = 0; step < 200 && BossOf(boss)._hýz > 0; ++step) Steps(1);
        EXPECT_EQ(VelocityOf(boss), (Vec2{-2, 0})) << c.boss << " at a " << c.tag;
        // The probes were cast from where the boss stood before this step's move back.
        float castFrom = boss.position().x + 0.04f;
        EXPECT_NEAR(castFrom + c.reach, face, 0.041f) << c.boss << " turned when its probe first met the " << c.tag;
        if (wall) {
            EXPECT_LT(castFrom + c.halfWidth, face) << c.boss << " turned before touching the wall";
        }
        Clear({&boss, &obstacle});
    }
}

TEST_F(EnemyMoveTest, ABossBoxedInBetweenBlocksReversesInEveryStepAndStaysPut) {
    Object& boss = Spawn("boss1", {0, 0});
    AddBox("block", {2.69f, 0}, {0.98f, 0.5f});
    AddBox("block", {-2.69f, 0}, {0.98f, 0.5f});
    float speed = 2;
    for (int step = 0; step < 50; ++step) {
        Steps(1);
        speed = -speed;
        ASSERT_EQ(BossOf(boss)._hýz, speed) << "step " << step;
    }
    EXPECT_LT(std::fabs(boss.position().x), 0.05f);
}

TEST_F(EnemyMoveTest, AMobShutInAWallCornerWithABallPushingItNeverLeavesItsPlace) {
    // The field's top-left corner, closed off by two blocks into a pocket of 1.6 by 1.6 units,
    // with the mob and a ball in it that flies at full speed for ever.
    const Vec2 low{-5, -9}, high{5, 7};
    Walls(low, high);
    const float pocket = 1.6f;
    AddBox("block", {low.x + pocket + 0.25f, high.y - pocket / 2}, {0.5f, pocket + 1});
    AddBox("block", {low.x + pocket / 2, high.y - pocket - 0.25f}, {pocket, 0.5f});
    const Vec2 corner{low.x, high.y}, centre = corner + Vec2{pocket / 2, -pocket / 2};
    struct Case {
        const char* name;
        int tip;
    };
    for (const Case& c : {Case{"Dortgen", 0}, Case{"Roketli", 1}, Case{"Roketli", -1}}) {
        Object& mob = Spawn(c.name, centre, 1, c.tip);
        HealthOf(mob).can = 1e6f;  // it takes every hit and lives on
        Object& ball = AddBall(centre + Vec2{0.5f, -0.5f}, Vec2{-1, 1.2f}.Normalized() * Ball::speed);
        for (int step = 0; step < 10000; ++step) {
            Steps(1);
            Vec2 p = mob.position() - corner;
            ASSERT_TRUE(p.x > 0 && p.x < pocket && p.y < 0 && p.y > -pocket)
                << c.name << " left its place at step " << step << ": " << p.x << ", " << p.y;
        }
        EXPECT_LT(HealthOf(mob).can, 1e6f - 100) << "the ball kept hitting it";
        Clear({&mob, &ball});
    }
}

}  // namespace
