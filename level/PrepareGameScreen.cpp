/*
 * Turns the active level into scene objects, then watches whether its goal is reached.
 * GenerateLevel clears the old level, places the walls, fetches the model and hands it to Build,
 * which must work out the scale values before SetBlok and SetMob, since both place objects through
 * Position. Those two also settle the level type that ShowGoal and CheckGoal switch on.
 * `isLevelOkay` joins the halves: it is false during a build and after a failed one, so FixedStep
 * checks only a level that stands.
 */
#include "level/PrepareGameScreen.h"

#include <cmath>

#include "enemies/BaboonMobMove.h"
#include "enemies/RocketMobMove.h"
#include "level/GameManage.h"
#include "level/LevelGrid.h"
#include "level/LevelPlan.h"
#include "level/OwnLevel.h"
#include "level/PoolManager.h"
#include "level/ScreenHelper.h"
#include "platform/Log.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "playfield/Block.h"
#include "playfield/ColourSymbol.h"
#include "profile/Client.h"
#include "services/AnalyticsManager.h"
#include "services/SoundManager.h"
#include "shared/BlockColours.h"

namespace {
// Children still in the tree count; those whose destruction is pending do not.
int LiveChildCount(const platform::Object& parent) {
    int n = 0;
    for (auto& child : parent.children())
        if (!child->isDestroying()) ++n;
    return n;
}

void DestroyChildren(platform::Object* parent) {
    if (!parent) return;
    // The loop walks the parent's own child list, so it relies on Destroy leaving that list alone
    // for now; LiveChildCount skips the children still waiting there.
    for (auto& child : parent->children()) parent->engine().Destroy(*child);
}

void LogLevel(int level, const std::string& what) { platform::LogError("level " + std::to_string(level) + ": " + what); }
}  // namespace

PrepareGameScreen::PrepareGameScreen() {
    // Only supported column counts get an entry, so a failed lookup in Build doubles as the range
    // check on the file's scale.
    for (int scale = level_grid::kFewestColumns; scale <= level_grid::kMostColumns; ++scale)
        _scaleStarterPoint.emplace(scale, float(level_grid::StarterPoint(scale)));
    for (std::size_t i = 0; i < kBlockColours.size(); ++i) _colorType.emplace(kBlockColours[i], int(i));
}

void PrepareGameScreen::Started() {
    // Row `can - 1` holds the faces for `can` hit points. The rows are copies and must be filled
    // before GenerateLevel, because StandardBlock indexes them.
    _sprites = {oneHealth, twoHealth, thirdHealth};
    GenerateLevel();
}

void PrepareGameScreen::GenerateLevel() {
    Clear();
    // Until the new level stands, nothing is checked: the cleared one would count as won.
    isLevelOkay = false;
    Client* client = Client::Instance.get();
    int level = client ? client->activeLevel : 11;
    OwnLevel* own = PlayedOwnLevel();
    // 201 is one past the packaged levels, so there is nothing to build and the menu opens. An own
    // level is exempt, as it does not depend on the active number.
    if (client && level == 201 && !own) {
        engine().LoadScene("Menu");
        return;
    }
    // The walls depend on the screen alone: placed first, they close the field even when the
    // level file turns out to be broken.
    PlaceWalls();
    if (auto* label = levelText.get()) label->text = own ? own->label : std::to_string(level);
    if (auto* sound = SoundManager::Instance.get()) sound->LevelStart();
    _levelModel = LevelToPlay(level);
    isLevelOkay = Build(level);
}

bool PrepareGameScreen::Build(int level) {
    if (!_levelModel) return false;  // the reader has logged the missing or unreadable file
    _scale = ColumnsOf(*_levelModel);
    _boxWidth = ScreenHelper::CalculateBoxWidth(_scale);
    // A level of the player's own is none of the numbered levels the events count.
    if (auto* analytics = AnalyticsManager::Instance.get(); analytics && !PlayedOwnLevel()) analytics->LevelStart(level);
    // Keeps the block's 0.98 to 0.5 proportions: a width of 0.98 gives height 0.5 and a local
    // scale of 1, a width of 0.49 gives 0.25 and 0.5.
    _boxHeight = _boxWidth * 0.5f / 0.98f;
    // Size of one block in file coordinates, by the same formula as CrowdCell: 0.5 by 0.98 at 11
    // columns, 0.275 by 0.539 at 20. ColumnsOf never returns 0, so the division is defined even
    // before the range check below.
    _refBoxHeight = 5.5f / float(_scale);
    _refBoxWidth = 10.78f / float(_scale);
    _localScale = 2 * _boxHeight;
    auto starter = _scaleStarterPoint.find(_scale);
    if (starter == _scaleStarterPoint.end()) {
        LogLevel(level, "scale " + std::to_string(_scale) + " is not 11 to 20");
        return false;
    }
    _visualStarterPoint = starter->second;
    _starterPoint = ScreenHelper::CalculateStarterPoint(_boxHeight);
    // Reset for each build, because SetBlok and SetMob only change the type when they meet a
    // hexagon or a boss. Mobs come second, so a boss overrides a hexagon.
    _levelType = LevelType::Blok;
    if (!_levelModel->kutulars) {
        LogLevel(level, "has no \"kutulars\"");
        return false;
    }
    if (!SetBlok(level, *_levelModel->kutulars)) return false;
    SetMob(level, _levelModel->Mobs);
    // Counted once everything is placed. Bombs share `blockParent` and so count; unbreakable
    // blocks go under `other` and don't. Objects of the cleared level that still await destruction
    // are skipped.
    _maxBlok = blockParent ? LiveChildCount(*blockParent) : 0;
    ShowGoal();
    return true;
}

void PrepareGameScreen::PlaceWalls() {
    float halfWidth = ScreenHelper::HalfFieldWidth();
    if (auto* wall = topWall.get()) wall->SetPosition({0, ScreenHelper::CalculateStarterPoint(-1)});
    // The side walls are centred half a unit outside the field: a half width of 5 puts them at 5.5
    // and -5.5.
    if (auto* wall = rightWall.get()) wall->SetPosition({halfWidth + 0.5f, 0});
    if (auto* wall = leftWall.get()) wall->SetPosition({-0.5f - halfWidth, 0});
}

platform::Vec2 PrepareGameScreen::Position(float x, float y) const {
    // Converts file units to blocks and blocks to this screen's size. With a reference width of
    // 0.98 and a box width of 0.49, x 1.96 is two blocks and lands at 0.98. Vertically, a box one
    // reference height below the file's starter point lands one box height below the screen's.
    return {x / _refBoxWidth * _boxWidth, _starterPoint - (_visualStarterPoint - y) / _refBoxHeight * _boxHeight};
}

bool PrepareGameScreen::SetBlok(int level, std::vector<Box>& boxes) {
    _targetCount = 0;
    // A count left from the previous level could meet the new target at the first check.
    if (auto* manager = GameManage::Instance.get()) manager->altigencount = 0;
    BoxPlan plan = PlanBoxes(boxes, _scale);
    for (const BoxPlan::Entry& entry : plan.built) {
        const Box& box = boxes[entry.index];
        platform::Object* made = nullptr;
        switch (entry.kind) {
            case BoxKind::Bomb: made = &engine().Instantiate(bombaObj, blockParent.get()); break;
            case BoxKind::Hexagon:
                made = &engine().Instantiate(altıgenObj, targetParent.get());
                _levelType = LevelType::Altıgen;
                // Each hexagon needs two hits, so three of them make a target of 6.
                _targetCount += 2;
                break;
            case BoxKind::Unbreakable: made = &engine().Instantiate(kırılmazObj, other.get()); break;
            case BoxKind::Standard:
                if (!(made = StandardBlock(level, box, entry.id))) return false;
                break;
        }
        made->SetPosition(Position(box.x, box.y));
        made->SetLocalScale({_localScale, _localScale});
    }
    if (plan.crowded > 0)
        LogLevel(level, std::to_string(plan.crowded) + " boxes stand in a cell an earlier box holds; they are left out");
    if (plan.overCap > 0)
        LogLevel(level, "holds more than " + std::to_string(kMaxLevelBoxes) + " boxes; the last " + std::to_string(plan.overCap) +
                            " are left out");
    // The boxes before the faulty one are already in the scene and stay until the next Clear, but
    // returning false keeps the goal check off.
    if (plan.stoppedAt) {
        LogLevel(level, plan.fault);
        return false;
    }
    return true;
}

platform::Object* PrepareGameScreen::StandardBlock(int level, const Box& box, int id) {
    PoolManager* pool = PoolManager::Instance.get();
    if (!pool) {
        LogLevel(level, "box " + std::to_string(id) + ": no block pool in the scene");
        return nullptr;
    }
    auto known = _colorType.find(*box.renk);  // the plan lets only known colours through
    const int colour = known != _colorType.end() ? known->second : 0;
    platform::Object& block = pool->ReuseBlock();
    // Must follow ReuseBlock at once, since the pool finds its next block by index. With 5 pooled
    // blocks it hands out index 4, then 3, which is the last child only if the first has left.
    block.SetParent(blockParent.get());
    // PlanBoxes admits only 1 to 3 hit points, so the index stays within 0 to 2.
    const auto& faces = _sprites[std::size_t(box.can - 1)];
    if (auto* renderer = block.GetComponent<platform::SpriteRenderer>(); renderer && colour < int(faces.size()))
        renderer->sprite = faces[std::size_t(colour)];
    if (auto* script = block.GetComponent<Block>()) script->Initialize(*box.renk, box.can, id);
    if (auto* symbol = block.GetComponentInChildren<ColourSymbol>(true)) symbol->Show(*box.renk);
    return &block;
}

const platform::Template* PrepareGameScreen::MobTemplate(int level, int number, const std::string& name) const {
    static const std::string folder = "PaqeObj/Level/Mobs/";
    bool boss = IsBossName(name);
    // Only the two mob kinds and the bosses have a place in the level, and only they are cleared
    // with it; a template of any other name would outlive the level.
    const platform::Template* found =
        name == "Dortgen" || name == "Roketli" || boss ? platform::Templates::TryFind(folder + name) : nullptr;
    if (found) return found;
    std::string entry = "mob " + std::to_string(number) + " \"" + name + "\" has no template at \"" + folder + name + "\"";
    if (!boss) {
        LogLevel(level, entry + "; it is left out");
        return nullptr;
    }
    // A boss level must keep a boss to beat: without one it would be won before it began.
    LogLevel(level, entry + "; \"" + std::string(standInBoss) + "\" takes its place");
    // This can be null as well, in which case SetMob skips the entry.
    return platform::Templates::TryFind(folder + standInBoss);
}

void PrepareGameScreen::SetMob(int level, std::optional<std::vector<Mob>>& mobs) {
    if (!mobs) return;
    int number = 0;
    for (const Mob& mob : *mobs) {
        // An entry without a name becomes an empty one, which matches no mob kind and is left out
        // with a log line.
        std::string name = mob.name.value_or("");
        const platform::Template* made = MobTemplate(level, ++number, name);
        if (!made) continue;
        platform::Object& o = engine().Instantiate(*made, Position(mob.x, mob.y), 0);
        platform::Vec2 scale{_localScale, _localScale};
        if (name == "Dortgen") {
            if (auto* mover = o.GetComponent<BaboonMobMove>()) mover->scale = _localScale;
            o.SetLocalScale(scale);
            if (o.childCount() > 0) o.child(0).SetLocalScale(scale);
            o.SetParent(mobParent.get());
        } else if (name == "Roketli") {
            if (auto* mover = o.GetComponent<RocketMobMove>()) {
                mover->tip = mob.tip;
                mover->scale = _localScale;
            }
            o.SetLocalScale(scale);
            o.SetParent(mobParent.get());
        }
        if (IsBossName(name)) {
            o.SetParent(bossParent.get());
            _levelType = LevelType::Boss;
        }
    }
}

void PrepareGameScreen::ShowGoal() {
    int count = GameManage::Instance ? GameManage::Instance->altigencount : 0;
    std::string text;
    int icon = 0;
    switch (_levelType) {
        case LevelType::Altıgen: text = std::to_string(count) + "/" + std::to_string(_targetCount), icon = 1; break;
        // Counts down, unlike the other two: CheckGoal shows "0/1" once no boss is left, and
        // several bosses still read as one.
        case LevelType::Boss: text = "1/1", icon = 2; break;
        case LevelType::Blok: text = "0/" + std::to_string(_maxBlok), icon = 0; break;
    }
    if (auto* label = targetStatue.get()) label->text = text;
    if (auto* image = targetImage.get()) image->sprite = targetSprite[std::size_t(icon)];
}

void PrepareGameScreen::Clear() {
    if (auto* parent = blockParent.get()) {
        PoolManager* pool = PoolManager::Instance.get();
        // Runs backwards because BackToThePool moves the child out of this parent; going forwards,
        // the next child would slip into its index and be skipped.
        for (std::size_t i = parent->childCount(); i-- > 0;) {
            platform::Object& child = parent->child(i);
            if (child.GetComponent<Block>() && pool)
                pool->BackToThePool(child);
            else
                engine().Destroy(child);
        }
    }
    // Comes after the blocks have returned, so that the pool's count includes them, and before the
    // build takes blocks out again.
    if (auto* pool = PoolManager::Instance.get()) pool->Refresh();
    DestroyChildren(targetParent.get());
    DestroyChildren(bossParent.get());
    DestroyChildren(mobParent.get());
    DestroyChildren(other.get());
}

void PrepareGameScreen::FixedStep() {
    if (isLevelOkay) CheckGoal();
}

void PrepareGameScreen::CheckGoal() {
    GameManage* manager = GameManage::Instance.get();
    if (!manager) return;
    // The developer key ends a level of whatever type, without its goal being met.
    if (engine().input().DeveloperKeyDown(platform::Key::F)) manager->isFinish = true;
    auto show = [this](std::string text) {
        if (auto* label = targetStatue.get()) label->text = std::move(text);
    };
    switch (_levelType) {
        case LevelType::Altıgen:
            show(std::to_string(manager->altigencount) + "/" + std::to_string(_targetCount));
            if (manager->altigencount >= _targetCount) manager->isFinish = true;
            break;
        case LevelType::Boss:
            // Every boss has to go, since all of them hang under this one parent.
            if (bossParent && LiveChildCount(*bossParent) == 0) {
                show("0/1");
                manager->isFinish = true;
            }
            break;
        case LevelType::Blok: {
            // A block stops counting as soon as its destruction is pending. With 40 at the start
            // and 12 left, the label reads "28/40".
            int n = blockParent ? LiveChildCount(*blockParent) : 0;
            show(std::to_string(_maxBlok - n) + "/" + std::to_string(_maxBlok));
            if (n == 0) manager->isFinish = true;
            break;
        }
    }
}
