#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "level/LevelModel.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/render/Picture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

/// The level builder: reads the level file, lays the level out for this screen (blocks,
/// bombs, unbreakable blocks, hexagons, mobs, bosses, walls, the goal counter) and checks
/// every fixed step whether the level's goal is reached.
class PrepareGameScreen : public platform::Component {
public:
    PrepareGameScreen();

    /// Block faces for 1, 2 and 3 hit points, 11 each in colour-index order.
    std::vector<platform::Picture> oneHealth, twoHealth, thirdHealth;
    platform::Template kırılmazObj, bombaObj, altıgenObj;
    platform::Ref<platform::Object> blockParent;
    platform::Ref<platform::Object> rightWall, leftWall, topWall;
    platform::Ref<platform::Object> bossParent, mobParent, targetParent, other;
    platform::Ref<platform::Label> levelText;
    platform::Ref<platform::Label> targetStatue;
    platform::Ref<platform::Image> targetImage;
    /// Goal icons: [0] block level, [1] hexagon level, [2] boss level.
    std::array<platform::Picture, 3> targetSprite;
    /// A level has been built; the completion check runs only then.
    bool isLevelOkay = false;

    /// Clears the current level and builds the level `Client.activeLevel` (11 without a holder).
    void GenerateLevel();
    /// Removes every object of the current level; standard blocks go back to the pool.
    void Clear();

    LevelType levelType() const { return _levelType; }
    int targetCount() const { return _targetCount; }
    float boxWidth() const { return _boxWidth; }
    float boxHeight() const { return _boxHeight; }
    float starterPoint() const { return _starterPoint; }
    float blockScale() const { return _localScale; }

    void Started() override;
    void FixedStep() override;

private:
    /// Builds from the file just read; false where a bad value stopped the build.
    bool Build(int level);
    bool SetBlok(int level, std::vector<Box>& boxes);
    void SetMob(int level, std::optional<std::vector<Mob>>& mobs);
    /// The template of mob entry `number` (from 1), or nullptr with a log line. A boss whose
    /// template is missing is replaced by `standInBoss`.
    const platform::Template* MobTemplate(int level, int number, const std::string& name) const;
    static constexpr const char* standInBoss = "boss1";
    /// A standard block from the pool, dressed for its known colour and hit points; none without a pool.
    platform::Object* StandardBlock(int level, const Box& box, int id);
    void PlaceWalls();
    /// World position of file coordinates on this screen.
    platform::Vec2 Position(float x, float y) const;
    void ShowGoal();
    void CheckGoal();

    std::map<int, float> _scaleStarterPoint;
    std::map<std::string, int> _colorType;
    std::vector<std::vector<platform::Picture>> _sprites;
    float _visualStarterPoint = 0;
    std::optional<LevelModel> _levelModel;
    LevelType _levelType = LevelType::Blok;
    float _boxHeight = 0, _boxWidth = 0;
    float _refBoxHeight = 0, _refBoxWidth = 0;
    int _scale = 11;
    float _starterPoint = 0;
    float _localScale = 0;
    int _targetCount = 0;
    int _maxBlok = 0;
};
