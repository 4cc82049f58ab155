// Hit points of mobs and bosses: what takes how many, the bar above the enemy, the death burst
// and the skill pickups an enemy drops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/NullAudio.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "services/SoundManager.h"
#include "tests/enemies/EnemyFixture.h"

using namespace platform;

namespace {

// The helpers put an enemy in place, hit it and count what came of it: sounds from the audio
// device, pickups and death bursts from the pool's parent object. A killed enemy is destroyed, so
// tests watch it through a Ref, which turns empty, and do not touch the plain reference
// afterwards.
class HealthTest : public enemy_tests::EnemyFixture {
protected:
    NullAudio device{NullAudio::kTestRecords};  // gone before the engine, like the sound manager's sources

    // The field has to be built first, as the sound manager is created inside it. Its boss clips
    // share the path prefix by which BossSounds() recognises them.
    void SetUp() override {
        EnemyFixture::SetUp();
        Object& o = Create("SoundManager");
        auto& sound = o.AddComponent<SoundManager>();
        for (int i = 0; i < 4; ++i) sound.boss.push_back(AudioClip::Load("Sounds/boss/0" + std::to_string(i)));
        for (int i = 0; i < 21; ++i) sound.audioSources.push_back(Create("source", &o).AddComponent<AudioSource>());
    }

    /// The enemy `name` at speed 0, so that every shot meets it where it stands.
    Object& StillEnemy(const std::string& name, Vec2 at = {0, 2}) {
        Object& o = Spawn(name, at);
        // An enemy has one of these three components, so the other lookups give null. The speed is
        // cleared before the first step, while the enemy has not yet had a step to move in.
        if (auto* baboon = o.GetComponent<BaboonMobMove>()) baboon->hýz = 0;
        if (auto* rocket = o.GetComponent<RocketMobMove>()) rocket->_hýz = 0;
        if (auto* boss = o.GetComponent<BossMove>()) boss->_hýz = 0;
        Steps(1);
        return o;
    }
    /// A trigger area tagged `tag` laid over the enemy for one step, as a bullet or beam passes;
    /// empty when the hit used it up.
    Ref<Object> Pass(const char* tag, Object& enemy) {
        // The area lies on the enemy's centre and the hit arrives in the single step that follows.
        // An area that is not used up stays in the field until the caller destroys it.
        Ref<Object> area = &AddArea(tag, enemy.position(), {0.2f, 0.2f});
        Steps(1);
        return area;
    }
    // Counts from the start of the test, so a caller compares two readings to learn what one hit
    // added.
    int BossSounds() {
        int n = 0;
        for (const auto& play : device.plays()) n += play.clip.find("Sounds/boss/") == 0;
        return n;
    }
    /// Pickups dropped so far: objects under the pool's parent of short-lived objects tagged "1" to "7".
    std::vector<Object*> Pickups() {
        std::vector<Object*> found;
        for (auto& o : pool->otherPool->children())
            if (o->tag().size() == 1 && o->tag()[0] >= '1' && o->tag()[0] <= '7') found.push_back(o.get());
        return found;
    }
    // Bursts lie under the same parent as the pickups and are told apart by name instead of tag.
    std::vector<Object*> DeathBursts() {
        std::vector<Object*> found;
        for (auto& o : pool->otherPool->children())
            if (o->name() == "death") found.push_back(o.get());
        return found;
    }
    // Needs an enemy that has a bar; canUI is dereferenced without a check.
    static float Bar(Object& enemy) { return HealthOf(enemy).canUI->fillAmount(); }
};

TEST_F(HealthTest, BallsAndFireBallsTakeOnePointWithTheBossSoundBulletsOneLasersThreeOthersNone) {
    struct Case {
        const char* tag;
        bool shot;  // flies through as a trigger area; otherwise bounces off
        float damage;
        bool sound;
        bool usedUp;
    };
    for (const Case& c :
         {Case{"top", false, 1, true, false}, Case{"fire", false, 1, true, false}, Case{"bullet", true, 1, false, true},
          Case{"laser", true, 3, false, false}, Case{"tahta", false, 0, false, false}, Case{"wall", false, 0, false, false},
          Case{"yokedici", true, 0, false, false}, Case{"coin", true, 0, false, false}}) {
        // A new mob for each case, so damage does not add up: each starts at 6 points, and a laser
        // leaves 3 and a bar of 0.5.
        Object& mob = StillEnemy("Dortgen");
        int sounds = BossSounds();
        Ref<Object> shot;
        if (c.shot)
            shot = Pass(c.tag, mob);
        else
            HitWithBall(mob, mob.position() + Vec2{0, -1.5f}, c.tag);
        // A laser's area still covers the mob during this extra step. The loss staying at 3 shows
        // that a hit counts once on entering, not in every step of contact.
        Steps(1);
        EXPECT_EQ(HealthOf(mob).can, 6 - c.damage) << c.tag;
        EXPECT_FLOAT_EQ(Bar(mob), (6 - c.damage) / 6) << c.tag;
        EXPECT_EQ(BossSounds() - sounds, c.sound ? 1 : 0) << c.tag;
        if (c.shot) {
            // An empty Ref means that the hit destroyed the shot: a bullet is gone, while a laser
            // or an area that does no damage is still there.
            EXPECT_EQ(!shot, c.usedUp) << c.tag;
        }
        engine.Destroy(mob);
        engine.Destroy(shot.get());
        Steps(1);
    }
}

TEST_F(HealthTest, TheSixthBallHitKillsADefaultMobWithABurstAndAPickupWhereItDied) {
    for (const char* name : {"Dortgen", "Roketli"}) {
        Object& mob = StillEnemy(name);
        // Tells whether the mob still exists after each hit, when the reference itself may no
        // longer be used.
        Ref<Object> alive = &mob;
        for (int hit = 1; hit <= 5; ++hit) {
            HitWithBall(mob, mob.position() + Vec2{0, -1.5f});
            ASSERT_TRUE(alive) << name << " after hit " << hit;
            EXPECT_EQ(HealthOf(mob).can, 6 - hit);
            if (hit == 3) {
                EXPECT_FLOAT_EQ(Bar(mob), 0.5f) << "3 of 6";
            }
        }
        EXPECT_TRUE(Pickups().empty()) << "nothing dropped while alive";
        // Position and bar are taken before the last hit, because the mob cannot be asked
        // afterwards. HitWithBall() reads the enemy's position only before the ball flies, so the
        // enemy may die during the call.
        Vec2 at = mob.position();
        Ref<Image> bar = HealthOf(mob).canUI;
        HitWithBall(mob, at + Vec2{0, -1.5f});
        EXPECT_FALSE(alive) << name << " dies at the sixth hit";
        EXPECT_FALSE(bar) << "its bar goes with it";
        ASSERT_EQ(DeathBursts().size(), 1u);
        EXPECT_LT(Vec2::Distance(DeathBursts()[0]->position(), at), 0.1f);
        ASSERT_EQ(Pickups().size(), 1u);
        // Dropped where it died; it has been flying for the few steps since.
        EXPECT_LT(Vec2::Distance(Pickups()[0]->position(), at), 0.25f);
        // The next mob's round expects exactly one burst and one pickup again, so this round's are
        // cleared away.
        for (Object* o : DeathBursts()) engine.Destroy(o);
        for (Object* o : Pickups()) engine.Destroy(o);
        Steps(1);
    }
}

TEST_F(HealthTest, TwoLaserHitsKillAndTheBarShowsZero) {
    Object& mob = StillEnemy("Dortgen");
    Ref<Object> alive = &mob;
    Image& bar = *HealthOf(mob).canUI;
    Ref<Object> first = Pass("laser", mob);
    // The first beam is removed, so that the second hit comes from a new area alone: 6 - 3 = 3,
    // then 3 - 3 = 0.
    engine.Destroy(first.get());
    Steps(1);
    EXPECT_EQ(HealthOf(mob).can, 3);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.5f);
    Ref<Object> second = Pass("laser", mob);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(second) << "a beam goes on";
    EXPECT_EQ(DeathBursts().size(), 1u);
}

TEST_F(HealthTest, BulletsAreUsedUpAlsoOnTheKillingHit) {
    Object& mob = StillEnemy("Dortgen");
    Ref<Object> alive = &mob;
    // Two points make the first bullet an ordinary hit and the second the killing one; both must
    // be used up. The single pickup at the end comes from the death.
    HealthOf(mob).can = 2;
    for (int shot = 1; shot <= 2; ++shot) {
        Ref<Object> bullet = Pass("bullet", mob);
        EXPECT_FALSE(bullet) << "shot " << shot;
    }
    EXPECT_FALSE(alive);
    EXPECT_EQ(DeathBursts().size(), 1u);
    EXPECT_EQ(Pickups().size(), 1u);
}

TEST_F(HealthTest, AnEnemyWithoutABarTakesHitsAndDies) {
    // StillEnemy() is not used here because it runs a step while the bar is still set. The bar has
    // to be gone before the first step, after which _isCanUINotNull is expected to be false.
    Object& mob = Spawn("Roketli", {0, 2});
    mob.GetComponent<RocketMobMove>()->_hýz = 0;
    HealthOf(mob).canUI = nullptr;
    Ref<Object> alive = &mob;
    Steps(1);
    EXPECT_FALSE(HealthOf(mob)._isCanUINotNull);
    Pass("laser", mob);
    EXPECT_EQ(HealthOf(mob).can, 3);
    Steps(1);
    Pass("laser", mob);
    EXPECT_FALSE(alive);
}

TEST_F(HealthTest, EveryEighthPointLostDropsASkillPickupOfThePlayersUpgradeLevel) {
    // One level for each of the seven skills, all equal, so the expected picture does not depend
    // on which skill is dropped.
    player().upgrades = {2, 2, 2, 2, 2, 2, 2};
    Object& boss = StillEnemy("boss1");
    ASSERT_EQ(HealthOf(boss).can, 24);
    Ref<Object> alive = &boss;
    std::vector<float> dropsAt;
    // The loop stops as soon as the boss is gone, since the body reads its position. At one point
    // a bullet, 24 shots are just enough.
    for (int shot = 0; shot < 24 && alive; ++shot) {
        std::size_t before = Pickups().size();
        Ref<Object> bullet = &AddArea("bullet", boss.position() + Vec2{0, -1}, {0.1f, 0.3f});
        Steps(1);
        engine.Destroy(bullet.get());  // a bullet that hit is gone already
        Steps(1);
        // A dead boss has no points left to read, so a drop at its death is noted as 0. Eight
        // bullets take 24 to 16, eight more to 8, and the last eight to 0.
        if (Pickups().size() > before) dropsAt.push_back(alive ? HealthOf(boss).can : 0);
    }
    EXPECT_FALSE(alive);
    EXPECT_EQ(dropsAt, (std::vector<float>{16, 8, 0}));
    for (Object* pickup : Pickups()) {
        // The tag is the skill's number and the folder its upgrade level: a pickup tagged "3" has
        // to show "Skills/2/3".
        int skill = std::stoi(pickup->tag());
        EXPECT_EQ(pickup->GetComponent<SpriteRenderer>()->sprite.path(), "Skills/2/" + std::to_string(skill));
    }
}

TEST_F(HealthTest, TheBarHoversAboveItsEnemyAtTheScreensScale) {
    Camera& camera = *engine.FindWithTag(Camera::mainTag)->GetComponent<Camera>();
    for (float scale : {1.0f, 0.55f}) {
        Object& mob = Spawn("Dortgen", {1, 2}, scale);
        // The mob keeps its speed here, so the bar has to follow it from step to step.
        Steps(5);
        Health& health = HealthOf(mob);
        auto& rect = *health.canUI->object().GetComponent<RectTransform>();
        Vec2 at = mob.position();  // placed in the fixed step, before the mob moves on in it
        Steps(1);
        // The height above the mob is in world units and shrinks with it: at 0.55 the bar sits at
        // 0.55 of its full height. Only then is the point turned into screen coordinates.
        Vec2 expected = camera.WorldToScreenPoint(at + Vec2{0, health.height * scale});
        EXPECT_NEAR(rect.screenPosition().x, expected.x, 0.5f) << scale;
        EXPECT_NEAR(rect.screenPosition().y, expected.y, 0.5f) << scale;
        // Scaled with the mob, the bar's canvas would shrink it; it keeps the screen's scale.
        const Canvas& canvas = *mob.GetComponentInChildren<Canvas>();
        // lossyScale includes the scale of the mob above the canvas, so at 0.55 the canvas's own
        // scale has to make up for it.
        EXPECT_FLOAT_EQ(canvas.object().lossyScale().x, canvas.scale()) << scale;
        engine.Destroy(mob);
        Steps(1);
    }
}

}  // namespace
