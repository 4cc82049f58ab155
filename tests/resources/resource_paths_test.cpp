// Every picture and clip the game can ask for is packaged, at a size that suits a 1080-wide screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteRenderer.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "services/SoundManager.h"
#include "shared/BlockColours.h"
#include "shared/SkinCatalogue.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/ProfileFixture.h"

using namespace platform;

namespace {

// Screen pixels a world unit spans on a 1080 × 1920 screen (20 units high).
constexpr float kPixelsPerUnit = 1920 / 20.f;

std::string N(int i) { return std::to_string(i); }

/// The picture at `path`, which must be at least `minWidth` pixels wide.
::testing::AssertionResult Present(const std::string& path, float minWidth = 1) {
    Picture picture = Pictures::TryLoad(path);
    if (!picture) return ::testing::AssertionFailure() << "no picture \"" << path << "\"";
    if (picture.width() < minWidth)
        return ::testing::AssertionFailure() << "\"" << path << "\" is " << picture.width() << " pixels wide, under " << minWidth;
    return ::testing::AssertionSuccess();
}

/// At least `frames` pictures in the folder `path`, each at least `minWidth` pixels wide.
::testing::AssertionResult Frames(const std::string& path, std::size_t frames, float minWidth = 1) {
    auto pictures = Pictures::LoadAll(path);
    if (pictures.size() < frames)
        return ::testing::AssertionFailure() << "\"" << path << "\" has " << pictures.size() << " frames, not " << frames;
    for (const Picture& p : pictures)
        if (p.width() < minWidth) return ::testing::AssertionFailure() << "\"" << p.path() << "\" is too narrow";
    return ::testing::AssertionSuccess();
}

TEST(ResourcePaths, BlockFacesCracksAndShattersForEveryColourAndHitPoint) {
    const float widestBlock = (11.25f - 0.47f) / 11 * kPixelsPerUnit;  // 11 columns
    for (std::string_view name : kBlockColours) {
        std::string colour(name);
        for (int hp = 1; hp <= 3; ++hp) EXPECT_TRUE(Present("Blocks/" + N(hp) + "/" + colour, widestBlock));
        // A crack shows while hit points are left below the start: variants 1–3 of a 2-point
        // block, 1–2 of a 3-point block.
        for (int start = 2; start <= 3; ++start)
            for (int left = 1; left < start; ++left)
                for (int variant = 1; variant <= (start == 3 ? 2 : 3); ++variant)
                    EXPECT_TRUE(Present("Fracture/" + N(start) + "/" + N(left) + "/" + colour + "/" + N(variant), widestBlock));
        EXPECT_TRUE(Frames("FractureEffect/" + colour, 3, widestBlock));
    }
}

TEST(ResourcePaths, EverySkinOfTheCatalogueHasItsPictures) {
    const auto& categories = SkinCategories();
    for (const SkinCategory& category : categories) {
        std::string folder(category.name);
        for (std::string_view name : category.skins) {
            std::string skin = folder + "/" + std::string(name) + "/";
            SCOPED_TRACE(skin);
            EXPECT_TRUE(Present(skin + "store", 100));
            if (folder == "Toplar") {
                EXPECT_TRUE(Present(skin + std::string(name), 0.36f * kPixelsPerUnit));
            }
            if (folder == "Tahtalar") {
                EXPECT_TRUE(Present(skin + std::string(name), 3.3f * kPixelsPerUnit));
                EXPECT_TRUE(Frames(skin + "kol", 6, 0.5f * kPixelsPerUnit));
            }
            if (folder == "Tuslar") {
                EXPECT_TRUE(Frames(skin + std::string(name), 6, 150));  // the control and its pieces
            }
            if (folder == "Arkaplanlar") {
                EXPECT_TRUE(Present(skin + std::string(name), 1080));
            }
        }
    }
}

TEST(ResourcePaths, SkillIconsRingsPickupsAndEnemies) {
    for (int level = 1; level <= 3; ++level)
        for (int skill = 1; skill <= 7; ++skill) EXPECT_TRUE(Present("Skills/" + N(level) + "/" + N(skill), 96));
    for (int ring = 1; ring <= 4; ++ring) EXPECT_TRUE(Present("Image/Ring/" + N(ring), 96));
    // The coin pickup's picture; the skill pickup shows the skill icons above.
    EXPECT_TRUE(Present("PaqeObj/Level/coin", 0.33f * kPixelsPerUnit));
    for (const char* mob : {"Dortgen", "Roketli"})
        EXPECT_TRUE(Present(std::string("PaqeObj/Level/Mobs/") + mob, 0.8f * kPixelsPerUnit));
    for (const char* boss : {"boss1", "boss2", "boss3"})
        EXPECT_TRUE(Present(std::string("PaqeObj/Level/Mobs/") + boss, 3 * kPixelsPerUnit));
}

class ResourceScenes : public testing_support::ProfileFixture {};

TEST_F(ResourceScenes, TheSoundManagerHasEveryClip) {
    testing_support::CapturedLog log;
    CreateManagers(engine);
    const SoundManager& sound = *SoundManager::Instance;
    struct Set {
        const char* name;
        const std::vector<AudioClip>& clips;
        std::size_t count;
    };
    for (const Set& set :
         {Set{"block", sound.block, 6}, Set{"boss", sound.boss, 4}, Set{"wall", sound.wall, 5}, Set{"tahta", sound.tahta, 3}}) {
        EXPECT_EQ(set.clips.size(), set.count) << set.name;
        for (const AudioClip& clip : set.clips) EXPECT_TRUE(clip) << set.name;
    }
    for (const AudioClip* clip : {&sound.levelStart, &sound.levelEnd, &sound.guard, &sound.laser, &sound.bullet, &sound.coin,
                                  &sound.upgrade, &sound.tap, &sound.pageOpen, &sound.purchase, &sound.refused, &sound.menuMusic})
        EXPECT_TRUE(*clip);
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("not found"), std::string::npos) << line;
}

// Depth first over every object of the scene.
void Walk(const Object& o, const std::function<void(const Object&)>& visit) {
    visit(o);
    for (auto& child : o.children()) Walk(*child, visit);
}

TEST_F(ResourceScenes, TheLevelSceneFindsEveryPictureAndMagnifiesNone) {
    engine.screen().Resize(1080, 1920);
    testing_support::CapturedLog log;
    CreateManagers(engine);
    // Blocks of several colours and hit points with both mob kinds; the three bosses.
    for (int level : {192, 10, 40, 170}) {
        Client::Instance->activeLevel = level;
        ASSERT_TRUE(engine.LoadSceneNow("Level"));
        Steps(2);
        for (const std::string& line : log.lines) {
            EXPECT_EQ(line.find("picture not found"), std::string::npos) << line;
            EXPECT_EQ(line.find("sound not found"), std::string::npos) << line;
        }
        int sprites = 0;
        for (auto& root : engine.roots())
            Walk(*root, [&](const Object& o) {
                const auto* renderer = o.GetComponent<SpriteRenderer>();
                if (!renderer || !renderer->sprite) return;
                ++sprites;
                float drawn = std::fabs(renderer->drawnSize().x * o.lossyScale().x) * kPixelsPerUnit;
                // A little stretch is invisible; more than a quarter would blur. The background is all
                // soft gradients and glows and is drawn at one and a half times its size on purpose
                // (its texture is then under half as large), but no more.
                bool background = renderer->sprite.path().starts_with("Arkaplanlar/");
                EXPECT_GE(renderer->sprite.width() * (background ? 1.5f : 1.25f), drawn)
                    << renderer->sprite.path() << " on " << o.name();
            });
        EXPECT_GT(sprites, level % 10 ? 50 : 5) << level;
    }
}

}  // namespace
