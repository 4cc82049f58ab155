/*
 * Builds levels in a small scene of their own and checks what the builder makes of them: the
 * layout on different screens, the goal counter, the moment of winning, and the clearing of old
 * objects on a rebuild. Play sizes the screen, loads the scene with one level and runs a single
 * step; the tests then change the objects or the manager's counters by hand and step again,
 * because the builder updates its counter and notices a win during a step. Objects removed with
 * Destroy leave their parents only when that step ends, so several checks depend on how many steps
 * come before them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "enemies/BaboonMobMove.h"
#include "enemies/Boss2Move.h"
#include "enemies/RocketMobMove.h"
#include "platform/core/Template.h"
#include "tests/support/BuilderScene.h"
#include "tests/support/LevelResources.h"
#include "tests/support/ProfileFixture.h"

using namespace platform;

namespace {

// Small level files under tests/level/levels/.
constexpr int threeBlocks = 901;     // (0, 6.5), (0.98, 6.5), (0, 6.0); scale 11
constexpr int twoHexagons = 902;     // two hexagons and an unbreakable block; no scale
constexpr int fortyFour = 903;       // 40 standard blocks and 4 bombs
constexpr int bossAndHexagon = 904;  // a boss, a hexagon and an unbreakable block; scale 0
constexpr int everyKind = 910;       // two blocks, a bomb, an unbreakable block, a hexagon, a boss and two mobs

class LevelBuilderTest : public testing_support::ProfileFixture {
protected:
    testing_support::LevelResources resources;
    testing_support::BuilderScene scene;

    /// Builds `level` on a w × h screen whose top `notch` pixels are unsafe.
    void Play(int level, int w = 1080, int h = 1920, int notch = 0) {
        // The screen gets its size and safe area before the scene loads, because the block size,
        // the rows and the walls are worked out from them during the build.
        engine.screen().Resize(w, h);
        // The safe area is measured from the bottom edge, so taking the notch off its height
        // leaves the unsafe band at the top.
        if (notch) engine.screen().SetSafeArea({0, 0, float(w), float(h - notch)});
        Load([&](Engine& e) { scene.Build(e, level); });
        Steps(1);  // the builder builds before its first step
    }
    PrepareGameScreen& builder() { return *scene.builder; }
    std::string Counter() { return builder().targetStatue->text; }
    Vec2 BlockAt(std::size_t i) { return scene.blocks().child(i).position(); }
};

struct Screen {
    const char* name;
    int w, h, notch;
    // The layout is 1080 units wide. The screens here are 1080 pixels wide too, so a notch of 100
    // pixels is 100 units.
    float topGap;  // layout units of unsafe band at the top
};

TEST_F(LevelBuilderTest, LaysTheFirstRowOutBelowTheSafeTopOnEveryScreen) {
    for (Screen s :
         {Screen{"9:16", 1080, 1920, 0, 0}, Screen{"3:4", 1080, 1440, 0, 0}, Screen{"1080x2340 notch", 1080, 2340, 100, 100}}) {
        SCOPED_TRACE(s.name);
        Play(threeBlocks, s.w, s.h, s.notch);
        float height = 1080.f * s.h / s.w;  // screen height in layout units
        // The view is 20 world units high and 20 * w / h wide; 0.47 is kept free and the rest is
        // split into 11 columns. At 1080 x 1920 that is (11.25 - 0.47) / 11 = 0.98.
        float boxWidth = (20.f * s.w / s.h - 0.47f) / 11;
        // A box keeps the proportions 0.98 to 0.5 on every screen, so its height follows from its
        // width. The block scale is twice the height, which makes it 1 for a height of 0.5.
        float boxHeight = boxWidth * 0.5f / 0.98f;
        EXPECT_FLOAT_EQ(builder().boxWidth(), boxWidth);
        EXPECT_FLOAT_EQ(builder().blockScale(), 2 * boxHeight);
        EXPECT_FLOAT_EQ(scene.blocks().child(0).localScale().x, 2 * boxHeight);

        // x = 0.98 is one block right of centre; y = 6.5 is the first row, 6.0 one row lower.
        EXPECT_FLOAT_EQ(BlockAt(0).x, 0);
        EXPECT_NEAR(BlockAt(1).x, boxWidth, 1e-5f);
        EXPECT_FLOAT_EQ(BlockAt(1).y, builder().starterPoint());
        EXPECT_NEAR(BlockAt(2).y, builder().starterPoint() - boxHeight, 1e-5f);
        // The top of the view is at y = 10, and 20 world units span the layout's height. At 1080 x
        // 1920 the row's upper edge is 6.625 + 0.25 = 6.875, so the gap is 3.125 * 1920 / 20 = 300
        // units.
        float rowTopFromScreenTop = (10 - (BlockAt(0).y + boxHeight / 2)) * height / 20;
        EXPECT_NEAR(rowTopFromScreenTop, s.topGap + 300, 0.01f);

        float halfWidth = 10.f * s.w / s.h;
        // The centre of each side wall lies half a unit outside the edge of the view, so the walls
        // move with the width of the screen.
        EXPECT_NEAR(builder().rightWall->position().x, halfWidth + 0.5f, 1e-5f);
        EXPECT_NEAR(builder().leftWall->position().x, -halfWidth - 0.5f, 1e-5f);
        EXPECT_NEAR(builder().topWall->position().y, BlockAt(0).y + boxHeight / 2 + 0.5f, 1e-5f);
    }
}

TEST_F(LevelBuilderTest, ReferenceScreenGivesTheWorkedNumbers) {
    // The same formulas as above, written out for 9:16 so that an error shared by the builder and
    // the formulas would show. The first row is at 10 - 3.125 - 0.25 = 6.625, the top wall at
    // 6.875 + 0.5 = 7.375 and the right wall at 5.625 + 0.5 = 6.125.
    Play(threeBlocks);
    EXPECT_FLOAT_EQ(builder().boxWidth(), 0.98f);
    EXPECT_FLOAT_EQ(builder().blockScale(), 1.0f);
    EXPECT_FLOAT_EQ(BlockAt(1).x, 0.98f);
    EXPECT_FLOAT_EQ(BlockAt(1).y, 6.625f);
    EXPECT_FLOAT_EQ(BlockAt(2).y, 6.125f);
    EXPECT_FLOAT_EQ(builder().topWall->position().y, 7.375f);
    EXPECT_FLOAT_EQ(builder().rightWall->position().x, 6.125f);
    EXPECT_EQ(builder().levelText->text, "901");
}

TEST_F(LevelBuilderTest, GoalCounterStartsByLevelType) {
    struct Case {
        int level;
        LevelType type;
        const char* counter;
        int icon;
    };
    // Block and hexagon counters start at 0 and rise, while the boss counter shows the bosses left
    // and falls. Two hexagons give a goal of 4, since hits are counted and not hexagons. A level
    // with both a boss and a hexagon is a boss level.
    for (Case c : {Case{fortyFour, LevelType::Blok, "0/44", 0}, Case{twoHexagons, LevelType::Altıgen, "0/4", 1},
                   Case{bossAndHexagon, LevelType::Boss, "1/1", 2}}) {
        SCOPED_TRACE(c.level);
        Play(c.level);
        EXPECT_EQ(builder().levelType(), c.type);
        EXPECT_EQ(Counter(), c.counter);
        EXPECT_EQ(builder().targetImage->sprite, builder().targetSprite[c.icon]);
        EXPECT_TRUE(builder().isLevelOkay);
        EXPECT_FALSE(scene.manager->isFinish);
    }
    // Neither file gives a scale (or gives 0): 11 columns.
    EXPECT_FLOAT_EQ(builder().boxWidth(), 0.98f);
    // The last level built has a single hexagon, which counts for two hits even though the boss
    // decides the win.
    EXPECT_EQ(builder().targetCount(), 2);
}

TEST_F(LevelBuilderTest, BlockLevelIsWonWhenTheFortyFourthIsGone) {
    Play(fortyFour);
    ASSERT_EQ(scene.blocks().childCount(), 44u);
    for (int gone = 1; gone <= 44; ++gone) {
        // Blocks are taken from the end, and the last index is worked out again each time because
        // the list gets shorter. Bombs are not pooled, so they are destroyed; standard blocks go
        // back to the pool. Both ways of leaving must count towards the goal.
        Object& last = scene.blocks().child(scene.blocks().childCount() - 1);
        if (last.name() == "bomba")
            engine.Destroy(last);
        else
            scene.pool->BackToThePool(last);
        Steps(1);
        if (gone == 43) {
            EXPECT_EQ(Counter(), "43/44");
            EXPECT_FALSE(scene.manager->isFinish);
        }
    }
    EXPECT_EQ(Counter(), "44/44");
    EXPECT_TRUE(scene.manager->isFinish);
}

TEST_F(LevelBuilderTest, RebuildingReusesPooledBlocksAndDestroysTheRest) {
    Play(fortyFour);
    // Blocks go back from the last: the last standard block (the 43rd box) becomes the pool's first.
    Object& lastStandard = scene.blocks().child(42);
    Object& oldBomb = scene.blocks().child(43);
    ASSERT_EQ(oldBomb.name(), "bomba");
    builder().GenerateLevel();
    // 40 standard blocks went back; 39 came out again (the pool keeps its first) and one was made.
    ASSERT_EQ(scene.pool->standardBlockPool->childCount(), 1u);
    EXPECT_EQ(&scene.pool->standardBlockPool->child(0), &lastStandard);
    EXPECT_FALSE(lastStandard.activeSelf());
    // Checked before the next step, while the bomb is only marked; after that step the object is
    // gone and the reference may not be used.
    EXPECT_TRUE(oldBomb.isDestroying());
    Steps(1);
    // 39 reused blocks, one new one and 4 new bombs make 44; the old bombs have left by now.
    EXPECT_EQ(scene.blocks().childCount(), 44u);
    int bombs = 0;
    for (auto& child : scene.blocks().children()) bombs += child->name() == "bomba";
    EXPECT_EQ(bombs, 4);
    EXPECT_EQ(Counter(), "0/44");
}

TEST_F(LevelBuilderTest, ARebuiltLevelHoldsOnlyTheNewLevelsObjects) {
    struct Counts {
        std::size_t blocks, others, targets, bosses, mobs;
        bool operator==(const Counts&) const = default;
    };
    auto counts = [this] {
        return Counts{builder().blockParent->childCount(), builder().other->childCount(), builder().targetParent->childCount(),
                      builder().bossParent->childCount(), builder().mobParent->childCount()};
    };
    struct Case {
        int from, to;
        Counts expected;
    };
    // The same level again (a retry) doubles whatever is not cleared; another level shows what is left over.
    for (Case c : {Case{everyKind, everyKind, {3, 1, 1, 1, 2}}, Case{everyKind, threeBlocks, {3, 0, 0, 0, 0}},
                   Case{bossAndHexagon, twoHexagons, {0, 1, 2, 0, 0}}}) {
        Play(c.from);
        // Changes the level and builds again in the same scene, as a retry or the next level does,
        // without the fresh start that loading the scene would give.
        Client::Instance->activeLevel = c.to;
        builder().GenerateLevel();
        Steps(1);  // what was destroyed is gone at the end of the step
        Counts got = counts();
        EXPECT_EQ(got, c.expected) << c.from << " to " << c.to << ": blocks " << got.blocks << ", unbreakable " << got.others
                                   << ", hexagons " << got.targets << ", bosses " << got.bosses << ", mobs " << got.mobs;
    }
}

TEST_F(LevelBuilderTest, HexagonLevelIsWonByCountedHits) {
    Play(twoHexagons);
    EXPECT_EQ(builder().targetParent->childCount(), 2u);
    EXPECT_EQ(builder().other->childCount(), 1u);  // the unbreakable block
    // The hits are set directly in the manager, so this tests the counting and the win without a
    // ball or a collision.
    scene.manager->altigencount = 3;
    Steps(1);
    EXPECT_EQ(Counter(), "3/4");
    EXPECT_FALSE(scene.manager->isFinish);
    scene.manager->altigencount = 4;
    Steps(1);
    EXPECT_EQ(Counter(), "4/4");
    EXPECT_TRUE(scene.manager->isFinish);
}

TEST_F(LevelBuilderTest, BossLevelIsWonWhenNoBossIsLeft) {
    Play(bossAndHexagon);
    ASSERT_EQ(builder().bossParent->childCount(), 1u);
    Object& boss = builder().bossParent->child(0);
    // The file's y is turned into rows: (6.5 - 3.0) / 0.5 is 7 rows below the first. With boxes
    // 0.5 high that is 6.625 - 3.5 = 3.125.
    EXPECT_FLOAT_EQ(boss.position().y, builder().starterPoint() - (6.5f - 3.0f) / (5.5f / 11) * builder().boxHeight());
    Steps(3);
    EXPECT_EQ(Counter(), "1/1");
    EXPECT_FALSE(scene.manager->isFinish);
    engine.Destroy(boss);
    // The boss disappears at the end of the first step, so the builder finds its parent empty only
    // in the second.
    Steps(2);
    EXPECT_EQ(Counter(), "0/1");
    EXPECT_TRUE(scene.manager->isFinish);
}

TEST_F(LevelBuilderTest, TheFinishKeyEndsTheLevelOnlyWithTheDeveloperKeys) {
    // Space launches the ball in play: it is no developer key.
    struct Case {
        bool developer;
        Key key;
        bool finishes;
    };
    for (Case c : {Case{false, Key::F, false}, Case{true, Key::F, true}, Case{true, Key::Space, false}}) {
        Play(threeBlocks);
        engine.input().SetDeveloperKeys(c.developer);
        engine.input().PressKey(c.key);
        Steps(1);
        EXPECT_EQ(scene.manager->isFinish, c.finishes) << "developer keys " << c.developer << ", key " << int(c.key);
        // No block has gone, so a finish here can only have come from the key.
        EXPECT_EQ(Counter(), "0/3");
        // Steps alone do not close an input frame. Without this the key would still count as newly
        // pressed in the next case.
        engine.input().EndFrame();
    }
}

TEST_F(LevelBuilderTest, MobsTakeTheBlockScaleAndRocketsTheirTipWhileBossesKeepTheirSize) {
    // Scale 17 means 17 columns, so blocks are 11 / 17 or about 0.647 of their usual size; with
    // scale 11 the block scale would be 1 and a mob that ignored it would pass unnoticed. The boss
    // is listed among the mobs but is built under the boss parent, which leaves three mobs.
    resources.Put(954, R"({"kutulars": [{"x": 0, "y": 6.5, "can": 1, "renk": "mor"}], "scale": 17,
                           "Mobs": [{"name": "Dortgen", "tip": 5, "x": -3, "y": 1}, {"name": "Roketli", "tip": 0, "x": 0, "y": 1},
                                    {"name": "Roketli", "tip": 1, "x": 3, "y": 1}, {"name": "boss2", "x": 0, "y": 3}]})");
    Play(954);
    const float scale = builder().blockScale();
    ASSERT_EQ(builder().mobParent->childCount(), 3u);
    Object& baboon = builder().mobParent->child(0);
    EXPECT_FLOAT_EQ(baboon.GetComponent<BaboonMobMove>()->scale, scale);
    EXPECT_FLOAT_EQ(baboon.localScale().x, scale);
    EXPECT_FLOAT_EQ(baboon.child(0).localScale().x, scale) << "and its first child";
    for (std::size_t i : {1u, 2u}) {
        Object& rocket = builder().mobParent->child(i);
        // The rockets are the second and third mobs in the file, so child 1 has tip 0 and child 2
        // has tip 1.
        EXPECT_EQ(rocket.GetComponent<RocketMobMove>()->tip, int(i) - 1);
        EXPECT_FLOAT_EQ(rocket.GetComponent<RocketMobMove>()->scale, scale);
        EXPECT_FLOAT_EQ(rocket.localScale().x, scale);
    }
    ASSERT_EQ(builder().bossParent->childCount(), 1u);
    Object& boss = builder().bossParent->child(0);
    EXPECT_NE(boss.GetComponent<Boss2Move>(), nullptr);
    EXPECT_FLOAT_EQ(boss.localScale().x, 1);
    EXPECT_EQ(builder().levelType(), LevelType::Boss);
}

TEST_F(LevelBuilderTest, LevelAfterTheLastReturnsToTheMenuWithoutReadingAFile) {
    // The log is captured from before the build, so any line that names the level folder during
    // loading is caught.
    testing_support::CapturedLog log;
    Play(201);
    Frames(1);
    EXPECT_EQ(engine.sceneName(), "Menu");
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("Leveller"), std::string::npos) << line;
}

TEST_F(LevelBuilderTest, WithoutAProfileHolderLevelElevenIsBuilt) {
    resources.Put(11, R"({"kutulars": [{"x": 0, "y": 6.5, "can": 2, "renk": "mor"}]})");
    Play(0);
    EXPECT_EQ(builder().levelText->text, "11");
    EXPECT_EQ(scene.blocks().childCount(), 1u);
    // A block with "can" 2 takes its picture from the two-health set, where the colour "mor" is at
    // index 5.
    EXPECT_EQ(scene.blocks().child(0).GetComponent<SpriteRenderer>()->sprite, builder().twoHealth[5]);
}

}  // namespace
