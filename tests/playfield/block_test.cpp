/*
 * Drives the breakable block through its life: points taken hit by hit, the crack picture shown
 * for what is left, and what breaking brings, namely score, a shatter effect, sometimes a skill
 * drop, and the return to the pool. Most tests build a block with AddBlock and call Hit directly;
 * others let a ball, a bullet or the block's child area deliver the hit and run physics steps. The
 * game manager's firstTime flag decides whether a break counts as the field's first, so tests
 * about later blocks clear it beforehand.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "playfield/Block.h"
#include "tests/support/FieldFixture.h"

using namespace platform;

namespace {

class BlockTest : public testing_support::FieldFixture {
protected:
    // Level 7 lies outside levels 1 to 5, whose first broken block drops a tutorial skill.
    void SetUp() override {
        BuildField(7, false);
        Steps(6);  // the game manager's warm-up
    }
    // The returned reference stays usable after the block breaks, because a broken block is
    // switched off and moved to the pool instead of being destroyed.
    Block& AddBlock(Vec2 at, int can, int id, const char* colour = "mavi") {
        Object& o = engine.Instantiate(BlockTemplate(), at, 0, blocks);
        Block& block = *o.GetComponent<Block>();
        block.Initialize(colour, can, id);
        return block;
    }
    // An uncracked block has no sprite here and gives "", so tests can compare it like any other
    // path.
    std::string CrackPath(Block& b) { return b.fracture->sprite ? b.fracture->sprite.path() : ""; }
    /// Objects under the pool's parent of short-lived objects whose tag is a skill number.
    std::vector<std::string> SkillDrops() {
        std::vector<std::string> tags;
        // Other short-lived objects, such as the shatter effect, share this parent, hence the
        // filter for one-character tags from 1 to 7.
        for (auto& o : pool->otherPool->children())
            if (o->tag().size() == 1 && o->tag()[0] >= '1' && o->tag()[0] <= '7') tags.push_back(o->tag());
        return tags;
    }
};

// The path reads starting points, points left, colour, variant. The expected variants fit id mod 2
// + 1 for three-point blocks (8 gives 1, 7 gives 2) and id mod 3 + 1 for two-point blocks (7 gives
// 2, 9 gives 1, 11 gives 3).
TEST_F(BlockTest, HitsShowTheCrackOfThePointsLeftInTheBlocksVariant) {
    struct Case {
        int can, id;
        std::vector<std::string> cracks;
    };
    for (const Case& c :
         {Case{3, 8, {"Fracture/3/2/mavi/1", "Fracture/3/1/mavi/1"}}, Case{3, 7, {"Fracture/3/2/mavi/2", "Fracture/3/1/mavi/2"}},
          Case{2, 7, {"Fracture/2/1/mavi/2"}}, Case{2, 9, {"Fracture/2/1/mavi/1"}}, Case{2, 11, {"Fracture/2/1/mavi/3"}}}) {
        Block& block = AddBlock({0, 3}, c.can, c.id);
        EXPECT_EQ(CrackPath(block), "");
        for (const std::string& crack : c.cracks) {
            block.Hit(1);
            EXPECT_EQ(CrackPath(block), crack) << c.can << " points, block " << c.id;
            EXPECT_TRUE(block.object().activeSelf());
        }
        // A block of n points lists n - 1 cracks, so this hit spends its last point.
        block.Hit(1);
        EXPECT_FALSE(block.object().activeSelf()) << "the last point breaks it";
        EXPECT_EQ(block.object().parent(), pool->standardBlockPool.get());
    }
}

TEST_F(BlockTest, ABrokenBlockTakesNoFurtherHits) {
    gm->firstTime = false;
    Block& block = AddBlock({0, 3}, 1, 1);
    int score = gm->Score();
    block.Hit(1);
    block.Hit(1);  // a laser or blast arriving in the same step
    // One break is worth 100; a second hit that counted would make it 200 and could pool the block
    // twice.
    EXPECT_EQ(gm->Score(), score + 100);
    EXPECT_EQ(pool->standardBlockPool->childCount(), 1u);
    block.Initialize("mavi", 2, 1);  // handed out again by the level builder
    block.Hit(1);
    EXPECT_EQ(block._can, 1);
}

TEST_F(BlockTest, ABallBouncingOffTakesOnePointWhenTheContactEnds) {
    Block& block = AddBlock({0, 3}, 2, 1);
    Object& ball = AddBall({0, 1}, {0, 8});
    // The cap of 30 steps ends the loop if the ball never meets the block, and the assertion then
    // reports it.
    for (int i = 0; i < 30 && VelocityOf(ball).y > 0; ++i) Steps(1);
    ASSERT_LT(VelocityOf(ball).y, 0) << "bounced";
    // The point is taken when the contact ends, which can be later than the step in which the
    // velocity turns.
    Steps(3);
    EXPECT_EQ(block._can, 1);
    EXPECT_EQ(CrackPath(block), "Fracture/2/1/mavi/2");
}

TEST_F(BlockTest, AFireBallBreaksABlockAtOnceAndFliesOnUnchanged) {
    Block& block = AddBlock({0, 3}, 3, 4);
    Object& ball = AddBall({0.1f, 1}, Vec2{1, 8}.Normalized() * 8);
    BallOf(ball).Fireball(6);
    gm->firstTime = false;
    int score = gm->Score();
    Vec2 velocity = VelocityOf(ball);
    // 30 steps of 0.02 s at about 7.94 upwards carry the ball from y = 1 to about 5.76, well past
    // the block at 3.
    Steps(30);
    EXPECT_FALSE(block.object().activeSelf());
    EXPECT_EQ(gm->Score(), score + 100);
    EXPECT_NEAR(VelocityOf(ball).x, velocity.x, 1e-4);
    EXPECT_NEAR(VelocityOf(ball).y, velocity.y, 1e-4);
    EXPECT_GT(ball.position().y, 4) << "it passed through";
}

TEST_F(BlockTest, ABulletBreaksAOnePointBlockAndIsDestroyed) {
    Block& block = AddBlock({0, 3}, 1, 1);
    Object& bullet = AddArea("bullet", {0, 1}, {0.12f, 0.29f});
    bullet.GetComponent<Body>()->SetVelocity({0, 10});
    // The Ref turns false once the object is destroyed, so the bullet's end can be checked without
    // touching the object itself.
    Ref<Object> alive = &bullet;
    Steps(20);
    EXPECT_FALSE(block.object().activeSelf());
    EXPECT_FALSE(alive);
}

TEST_F(BlockTest, ALaserBeamHitsTheBlockThroughItsKutuArea) {
    Block& block = AddBlock({0, 3}, 3, 1);
    Object* area = engine.FindWithTag("kutu");
    ASSERT_NE(area, nullptr);
    // Makes sure the area found by tag belongs to this block, since the hit below must reach this
    // block's points.
    ASSERT_EQ(area->parent(), &block.object());
    IBlok* target = area->GetComponent<IBlok>();
    ASSERT_NE(target, nullptr);
    target->Hit(1);
    EXPECT_EQ(block._can, 2);
    EXPECT_TRUE(block.object().CompareTag("block")) << "balls restart their idle timer on it";
}

TEST_F(BlockTest, TheFirstBlockOfLevelsOneToFiveDropsTheTutorialSkill) {
    struct Case {
        int level;
        std::vector<std::string> drops;
    };
    for (const Case& c :
         {Case{1, {"2"}}, Case{2, {"3"}}, Case{3, {"7"}}, Case{4, {"5"}}, Case{5, {"6"}}, Case{6, {}}, Case{12, {}}}) {
        // Each case needs a fresh field, because breaking a block clears firstTime.
        BuildField(c.level, false);
        Steps(6);
        // Block 6 on a random draw b = 6 would drop a skill too: (6 + 6) mod 9 = 3.
        Block& block = AddBlock({0, 3}, 1, 6);
        block.Hit(1);
        EXPECT_EQ(SkillDrops(), c.drops) << "level " << c.level;
        EXPECT_FALSE(gm->firstTime);
        Steps(1);
    }
}

TEST_F(BlockTest, TheTutorialPickupShowsTheSkillAtThePlayersUpgradeLevel) {
    BuildField(3, false);
    Steps(6);
    // Upgrades are indexed from 0, so skill 7 reads entry 6; its level 2 becomes the folder in
    // "Skills/2/7".
    player().upgrades[6] = 2;
    Block& block = AddBlock({1, 3}, 1, 1);
    block.Hit(1);
    ASSERT_EQ(SkillDrops().size(), 1u);
    Object& pickup = **std::find_if(pool->otherPool->children().begin(), pool->otherPool->children().end(),
                                    [](auto& o) { return o->CompareTag("7"); });
    EXPECT_EQ(pickup.GetComponent<SpriteRenderer>()->sprite.path(), "Skills/2/7");
    EXPECT_EQ(pickup.position(), Vec2(1, 3));
}

TEST_F(BlockTest, LaterBlocksDropSkillsAtAboutOneInNine) {
    // Without this the first break would be treated as the field's first and not as an ordinary
    // draw.
    gm->firstTime = false;
    int broken = 900;
    for (int i = 0; i < broken; ++i) AddBlock({0, 3}, 1, i + 1).Hit(1);
    double share = double(SkillDrops().size()) / broken;
    // Of 900 breaks about 100 should drop a skill; the margin of 0.05 accepts between 55 and 145,
    // wide enough for a random draw.
    EXPECT_GT(share, 1.0 / 9 - 0.05);
    EXPECT_LT(share, 1.0 / 9 + 0.05);
}

TEST_F(BlockTest, BreakingShattersInTheBlocksColour) {
    Block& block = AddBlock({2, 3}, 1, 1, "kırmızı");
    block.Hit(1);
    Object* shatter = pool->otherPool->FindChild("shatter");
    ASSERT_NE(shatter, nullptr);
    EXPECT_EQ(shatter->position(), Vec2(2, 3));
    // Watches the effect through its removal, which the 20 steps (0.4 s) must cover.
    Ref<Object> effect = shatter;
    Steps(20);
    EXPECT_FALSE(effect) << "the effect plays once and goes";
}

TEST_F(BlockTest, AMissingDropTemplateIsLoggedOnceAndTheBlockStillBreaks) {
    std::vector<std::string> lines;
    SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    for (int id = 1; id <= 3; ++id) AddBlock({0, 3}, 1, id, "nosuchcolour").Hit(1);
    // The sink writes into the local `lines`, so it is taken out before the test ends.
    SetLogSink({});
    long mentions = std::count_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.find("FractureEffect/nosuchcolour") != l.npos; });
    EXPECT_EQ(mentions, 1);
    EXPECT_EQ(pool->standardBlockPool->childCount(), 3u) << "every broken block is back in the pool";
}

}  // namespace
