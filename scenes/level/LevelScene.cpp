/*
 * Assembles the level scene and registers it under the name "Level". `BuildLevel` first creates
 * the field and the HUD, whose structs of references are the shared wiring, then the screens
 * inside the HUD's safe area. The paddle, the level builder and the game manager come last,
 * because they are given references to what was built before them. The helpers mostly connect
 * objects and hold no state of their own.
 */
#include <string>

#include "level/GameManage.h"
#include "level/KeyboardPlay.h"
#include "level/PrepareGameScreen.h"
#include "menus/Navigator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "playfield/Guard.h"
#include "playfield/Tahta.h"
#include "scenes/Managers.h"
#include "scenes/level/AutoPlayControl.h"
#include "scenes/level/DeathScreen.h"
#include "scenes/level/FirstLevelHintOverlay.h"
#include "scenes/level/LevelField.h"
#include "scenes/level/LevelHud.h"
#include "scenes/level/LevelScenery.h"
#include "scenes/level/PauseShop.h"
#include "scenes/level/ResultPanel.h"
#include "scenes/playfield/FieldParts.h"
#include "scenes/playfield/PlayfieldTemplates.h"
#include "shared/BlockColours.h"

using namespace platform;

namespace {
// Returns one picture for each entry of `kBlockColours`, in the same order, so a colour's index
// also finds its face. The hit points choose the folder: 2 loads from "Blocks/2/" followed by the
// colour.
std::vector<Picture> BlockFaces(int hitPoints) {
    std::vector<Picture> faces;
    for (std::string_view colour : kBlockColours)
        faces.push_back(Pictures::Load("Blocks/" + std::to_string(hitPoints) + "/" + std::string(colour)));
    return faces;
}

// Gives the level builder what it fills: block faces for one to three hit points, templates for
// the special blocks, the parents for spawned objects, the walls and the HUD's goal display. The
// parents are the same objects that the paddle receives, so both work on the same blocks, bosses
// and targets.
PrepareGameScreen& Builder(Engine& engine, const LevelField& field, const LevelHud& hud) {
    auto& builder = engine.CreateObject("PrepareGameScreen").AddComponent<PrepareGameScreen>();
    builder.oneHealth = BlockFaces(1);
    builder.twoHealth = BlockFaces(2);
    builder.thirdHealth = BlockFaces(3);
    builder.bombaObj = BombTemplate();
    builder.kırılmazObj = UnbreakableTemplate();
    builder.altıgenObj = HexagonTemplate();
    builder.blockParent = field.blockParent;
    builder.bossParent = field.bossParent;
    builder.mobParent = field.mobParent;
    builder.targetParent = field.targetParent;
    builder.other = field.other;
    builder.rightWall = field.rightWall;
    builder.leftWall = field.leftWall;
    builder.topWall = field.topWall;
    builder.levelText = hud.levelText;
    builder.targetStatue = hud.targetStatue;
    builder.targetImage = hud.targetImage;
    // The order of the goal icons carries over unchanged: block, hexagon, boss.
    for (int i = 0; i < 3; ++i) builder.targetSprite[i] = hud.goalIcons[i];
    return builder;
}

// The manager link is still unset when this returns; `Manager` fills it in.
Tahta& Paddle(Engine& engine, const LevelField& field) {
    Tahta& tahta = BuildPaddle(engine.CreateObject("tahta"));
    tahta.balls = field.balls;
    tahta.blocks = field.blockParent;
    tahta.boss = field.bossParent;
    tahta.targets = field.targetParent;
    return tahta;
}

// Needs the paddle, the level builder and the death screen to exist already. The guard bar and the
// big paddle are created here, as the manager is the one that receives them.
void Manager(Engine& engine, const LevelField& field, const LevelHud& hud, Object& deathScreen, PrepareGameScreen& builder,
             Tahta& tahta) {
    auto& manager = engine.CreateObject("GameManage").AddComponent<GameManage>();
    manager.scoreText = hud.scoreText;
    manager.coinText = hud.coinText;
    manager.timer = hud.timer;
    manager.stars = hud.stars;
    manager.starsBackground = hud.starsBackground;
    manager.starMask = hud.starMask;
    manager.activeStarSprite = hud.activeStar;
    manager.deActiveStarSprite = hud.deActiveStar;
    manager.health = hud.health;
    manager.deathScreen = deathScreen;
    manager.deathAnim = fieldparts::OneShotEffect("deathAnim", "PaqeObj/Level/Effects/death", {2, 2});
    manager.balls = field.balls;
    manager.ballObj = BallTemplate();
    manager.tahta = tahta;
    manager.guard = BuildGuardBar(engine.CreateObject("guard"));
    manager.bigTahta = BuildBigPaddle(engine.CreateObject("bigTahta"));
    manager._gameScreen = builder;
    // The paddle and the manager refer to each other. The paddle is built first, so its half of
    // the link can be set only now.
    tahta._gameManager = manager;
}

/// The level scene: the managers, the background, the field, the paddle with the first ball, the
/// level builder, the game manager with the keys that stand in for the finger, the HUD with the touch
/// control and the auto-play control, the in-level shop, the death screen, the result panel and the
/// first level's hint.
void BuildLevel(Engine& engine) {
    CreateManagers(engine);
    // One navigator serves the auto-play control, the death screen and the result panel.
    Ref<Navigator> navigator(&engine.CreateObject("Navigator").AddComponent<Navigator>());
    BuildBackground(engine);
    LevelField field = BuildLevelField(engine);
    LevelHud hud = BuildLevelHud(engine);
    // The order of these calls is also the drawing order within the safe area: the death screen,
    // the result panel and the hint come after the top bar and so lie over it. The pause shop is
    // the exception, as it moves itself to the first place.
    BuildTouchControl(*hud.safeArea);
    BuildAutoPlayControl(*hud.safeArea, navigator);
    BuildPauseShop(*hud.safeArea);
    Object& deathScreen = BuildDeathScreen(*hud.safeArea, navigator);
    BuildResultPanel(*hud.safeArea, navigator);
    BuildFirstLevelHint(*hud.safeArea);
    // The first ball goes under `field.balls`, the parent that the paddle and the manager are
    // given too.
    engine.Instantiate(BallTemplate(), field.balls.get());
    Tahta& tahta = Paddle(engine, field);
    PrepareGameScreen& builder = Builder(engine, field, hud);
    Manager(engine, field, hud, deathScreen, builder, tahta);
    engine.CreateObject("KeyboardPlay").AddComponent<KeyboardPlay>();
}

// A namespace-scope object, so registration happens during static initialisation, with no call
// from elsewhere.
SceneRegistration registration{"Level", &BuildLevel};
}  // namespace
