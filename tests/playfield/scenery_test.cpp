// The level's scenery: the drifting background, the touch control, and the decorations that
// turn once or remove themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/GameManage.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuild.h"
#include "playfield/AutoDön.h"
#include "playfield/BackgroundAnim.h"
#include "playfield/DestroyerHelper.h"
#include "playfield/JoysticklButton.h"
#include "profile/Client.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/ProfileFixture.h"

using namespace platform;

namespace {

// Loads small scenes built in a callback, steps them and compares sprite paths, positions,
// rotations and scales with worked-out values. The skin tests put a Client into the scene, change
// its player's selection after loading and let the next step pick it up. In selectedobject, index
// 2 chooses the control's skin and index 3 the background's. ControlTest extends the fixture with
// a canvas, a game manager and a control whose pictures are wired by hand.
class SceneryTest : public testing_support::ProfileFixture {
protected:
    // Needs a scene loaded with WithClient first, because it dereferences Client::Instance.
    Player& player() { return *Client::Instance->Player; }
    void WithClient(Engine& e) { e.CreateObject("client").AddComponent<Client>(); }
};

TEST_F(SceneryTest, TheBackgroundShowsTheSelectedSkinAndTurnsBackPastFiveUnits) {
    SpriteRenderer* renderer = nullptr;
    Object* background = nullptr;
    Load([&](Engine& e) {
        WithClient(e);
        background = &e.CreateObject("background");
        renderer = &background->AddComponent<SpriteRenderer>();
        background->AddComponent<BackgroundAnim>();
    });
    player().selectedobject[3] = 1;  // the second of "Arkamain", "Arkamavi"
    Steps(1);
    EXPECT_EQ(renderer->sprite.path(), "Arkaplanlar/Arkamavi/Arkamavi");
    int turned = 0;
    // Starts at 2 because one step has already run; the cap of 6000 ends the loop if the
    // background never turns.
    for (int step = 2; step <= 6000 && !turned; ++step) {
        Steps(1);
        if (background->position().x < -5) turned = step;
    }
    // At 0.001 a step, five units take 5000 steps; the ten steps either way allow for rounding
    // that adds up over so many small moves.
    EXPECT_GE(turned, 4990);
    EXPECT_LE(turned, 5010);
    float at = background->position().x;
    Steps(100);
    EXPECT_NEAR(background->position().x - at, 0.1f, 1e-3) << "drifting back to the right";
}

TEST_F(SceneryTest, ASelectedSkinOutsideTheOwnedListFallsBackToTheFirstAndIsLoggedOnce) {
    // Created before the scene is loaded, so warnings given during loading are counted too.
    testing_support::CapturedLog log;
    SpriteRenderer* renderer = nullptr;
    JoysticklButton* control = nullptr;
    Load([&](Engine& e) {
        WithClient(e);
        Object& background = e.CreateObject("background");
        renderer = &background.AddComponent<SpriteRenderer>();
        background.AddComponent<BackgroundAnim>();
        e.CreateObject("manager").AddComponent<GameManage>();
        Object& canvas = Canvas::Create(e).object();
        Object& knob = CreateUi(canvas, "control", {}, {220, 220}).object();
        control = &knob.AddComponent<JoysticklButton>();
        control->main = knob.AddComponent<Image>();
        for (int k = 0; k < 5; ++k)
            control->pieces.emplace_back(CreateUi(knob, "piece", {}, {220, 220}).object().AddComponent<Image>().object());
    });
    // Index 2 is too large and index 3 is negative, so both ends of the range are tried, one on
    // the control and one on the background.
    player().selectedobject = {0, 0, 7, -3};  // a hand-edited profile
    // Fifty steps rather than one, so that a warning repeated on each step would show up in the
    // count.
    Steps(50);
    EXPECT_EQ(renderer->sprite.path(), "Arkaplanlar/Arkamain/Arkamain");
    EXPECT_EQ(control->main->sprite.path(), "Tuslar/amain/amain/00");
    long warnings = std::count_if(log.lines.begin(), log.lines.end(),
                                  [](const std::string& l) { return l.find("selected skin") != std::string::npos; });
    EXPECT_EQ(warnings, 2) << "one line for the background, one for the control";
}

// Adds a complete touch control to the scene. The pointers gm and control belong to the scene
// loaded last, so each Build replaces them and piece() must not be used before the first one.
class ControlTest : public SceneryTest {
protected:
    GameManage* gm = nullptr;
    JoysticklButton* control = nullptr;

    // The height follows from the width at 9:16, for example 1440 * 16 / 9 = 2560. Multiplying
    // first keeps the integer division exact for the widths used here.
    void Build(int screenWidth, int pieces = 5) {
        engine.screen().Resize(screenWidth, screenWidth * 16 / 9);
        Load([&](Engine& e) {
            WithClient(e);
            gm = &e.CreateObject("manager").AddComponent<GameManage>();
            Object& canvas = Canvas::Create(e).object();
            RectTransform& band = CreateUi(canvas, "band", {}, {0, 350});
            // Anchored to both sides with a width of 0 on top, the band is as wide as the canvas.
            // Its pivot on the left edge makes the control's local x count from there.
            band.SetAnchors({0, 0}, {1, 0});
            band.SetPivot({0, 0.5f});
            Object& knob = CreateUi(band.object(), "control", {}, {220, 220}).object();
            control = &knob.AddComponent<JoysticklButton>();
            control->main = knob.AddComponent<Image>();
            for (int k = 0; k < pieces; ++k)
                control->pieces.emplace_back(CreateUi(knob, "piece", {}, {220, 220}).object().AddComponent<Image>().object());
        });
        Steps(1);
    }
    Object& piece(std::size_t k) { return *control->pieces[k]; }
};

TEST_F(ControlTest, StandsUnderTheFingerInLayoutUnits) {
    Build(1440);
    gm->screenPosition = {1440, 0};
    Steps(1);
    // The layout is 1080 units wide whatever the screen, so the finger's pixel is scaled by 1080 /
    // 1440 = 0.75: 1440 becomes 1080, and 360 becomes 270.
    EXPECT_FLOAT_EQ(control->object().localPosition().x, 1080);
    gm->screenPosition = {360, 0};
    Steps(1);
    EXPECT_FLOAT_EQ(control->object().localPosition().x, 270);
}

TEST_F(ControlTest, PiecesSpinInTurnsAndSwellWithTheSlowDown) {
    Build(1080);
    float before[2] = {piece(0).localRotation(), piece(1).localRotation()};
    Steps(10);
    // Two degrees a step over ten steps, with neighbouring pieces turning in opposite directions.
    EXPECT_FLOAT_EQ(piece(0).localRotation() - before[0], 20);
    EXPECT_FLOAT_EQ(piece(1).localRotation() - before[1], -20);

    engine.time().timeScale = 0.75f;
    gm->OnChange.Raise();
    // The first three pieces grow by 0.15 more for each place, and the last two, invisible at full
    // speed, open to 0.5. No step runs before the check, so raising OnChange alone must apply the
    // scales.
    const float scales[] = {1.15f, 1.3f, 1.45f, 0.5f, 0.5f};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(piece(k).localScale().x, scales[k], 1e-5) << "piece " << k;
    engine.time().timeScale = 1;
    // Back at full speed the scales must return exactly to 1 and 0, which fails if changes are
    // added to the current scale.
    gm->OnChange.Raise();
    for (std::size_t k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(piece(k).localScale().x, k < 3 ? 1 : 0) << "piece " << k;
}

TEST_F(ControlTest, ShowsTheSelectedSkinAtOnceAndStandsStillWithTooFewPictures) {
    Build(1080);
    EXPECT_EQ(control->main->sprite.path(), "Tuslar/amain/amain/00");
    EXPECT_EQ(piece(4).GetComponent<Image>()->sprite.path(), "Tuslar/amain/amain/05");
    // The skin must be in the owned list before index 1 is valid; otherwise the control would fall
    // back to the first skin.
    player().tusskin.push_back("az");
    player().selectedobject[2] = 1;
    Steps(1);
    EXPECT_EQ(control->main->sprite.path(), "Tuslar/az/az/00");

    // A skin has six pictures, 00 to 05: one for main and five for the pieces. Here the sixth
    // piece has none, and the whole control stops turning instead of reading past the end.
    Build(1080, 6);  // one piece more than the skin has pictures for
    float before = piece(0).localRotation();
    Steps(5);
    EXPECT_FLOAT_EQ(piece(0).localRotation(), before);
}

TEST_F(SceneryTest, DestroyTimeOfOneEndsTheObjectInItsFiftyFirstStep) {
    Ref<Object> effect;
    Load([&](Engine& e) {
        effect = &e.CreateObject("effect");
        effect->AddComponent<DestroyerHelper>(1.f);
    });
    Steps(50);
    EXPECT_TRUE(effect) << "fifty steps of 0.02 stay just below 1";
    Steps(1);
    EXPECT_FALSE(effect);
}

TEST_F(SceneryTest, AutoDonTurnsOneFullCircleOnce) {
    Object* spinner = nullptr;
    Load([&](Engine& e) {
        spinner = &e.CreateObject("spinner");
        spinner->AddComponent<AutoDön>();
    });
    Steps(180);
    // One degree a step: 180 steps give the half turn, the next 180 complete it, and the remaining
    // 220 must change nothing. The angle is reported as 360, not wrapped to 0.
    EXPECT_FLOAT_EQ(spinner->localRotation(), 180);
    Steps(400);
    EXPECT_FLOAT_EQ(spinner->localRotation(), 360);
}

}  // namespace
