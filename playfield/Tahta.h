#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/core/Vec2.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {
class Object;
}
class GameManage;

/// The paddle: follows the finger, holds the first ball for aiming, throws balls off by where
/// they strike, steers itself under auto-play, dresses in the selected skin, and carries the
/// arms that fire bullets and laser beams.
class Tahta : public platform::Component {
public:
    /// A paddle skin: its shape light ("kare" or "yuvarlak") and the light's two colours.
    struct Skin {
        std::string shape;
        std::array<std::uint8_t, 4> background;
        std::array<std::uint8_t, 4> light;
    };
    /// The paddle skins by name, as stored in the profile's `tahtaskin` list.
    static const std::map<std::string, Skin>& Skins();

    platform::Ref<GameManage> _gameManager;
    static constexpr float Height = -6.0f;
    /// Left and right arm; each arm's first child is its muzzle light.
    std::vector<platform::Ref<platform::SpriteRenderer>> arms;
    std::vector<platform::Ref<platform::Object>> laser;
    /// Arm frames of the current skin, folded (0) to open.
    std::vector<platform::Picture> _armsSprite;
    platform::Template bulletObj;
    platform::Template laserObj;
    /// Parent of all balls in play; its first child is the ball held while aiming.
    platform::Ref<platform::Object> balls;
    platform::Ref<platform::Object> blocks;
    platform::Ref<platform::Object> boss;
    platform::Ref<platform::Object> targets;
    /// The aim line; each child is one dot.
    platform::Ref<platform::Object> aim;
    /// The shape light: a second renderer with the two-colour material.
    platform::Ref<platform::SpriteRenderer> sprite;
    platform::Picture kare;
    platform::Picture yuvarlak;
    std::map<std::string, Skin> renkler = Skins();
    int _i = 0;
    int _j = 1;
    /// One step of the arm animation while the arms move; empty otherwise.
    std::vector<std::function<void()>> _anim;
    bool isOpen = false;
    float _bulletTime = 0;
    float _bulletMilestone = 0;
    bool _animActive = false;
    /// Open time of the current laser, seconds.
    float timeLaser = 0;
    /// True while the paddle holds a ball for launching.
    bool isAimable = false;

    /// Dresses the paddle in the selected skin and holds the first ball for aiming.
    void StartAct();
    /// Holds the first ball still on the paddle and shows the aim line. Without a ball under
    /// `balls` there is nothing to hold, and the paddle stays as it is.
    void StartAim();
    /// Launches the held ball along the aim line at speed 8.
    void ThrowBall();
    /// Places the aim dots along the line, mirrored at the side walls.
    void ShowAim();
    /// One step of auto-play: steers the lowest ball towards the lowest block, boss or target.
    void Auto();
    /// Direction from `a` to `b` in radians.
    static float Aci(platform::Vec2 a, platform::Vec2 b);
    /// Launch direction in degrees for the paddle at `x`: 90 − 12 x.
    static float AimAngle(float x);
    /// Direction in degrees a ball leaves in when it strikes `offset` right of the centre.
    static double ThrowOffAngle(float offset);

    void Open() {}
    void Close() {}
    void Anim() {}
    void FireBullet(int) {}
    void Fire() {}
    void FireLaser() {}
    void Reset() {}

    void Started() override;
    void FixedStep() override;
    void Frame() override;
    void ContactBegin(const platform::Collision& c) override;

private:
    /// The first ball under `balls` not already on its way out, or nullptr.
    platform::Object* HeldBall() const;
    void MoveX(float dx);
    /// `x` limited so that the whole paddle stays between the field's walls on this screen.
    float InsideTheWalls(float x) const;
    /// Balls thrown off so far; auto-play varies its aim by it when no block is in sight.
    int _throws = 0;
    /// Throws in a row of balls that had hit no target (block, hexagon, mob or boss) since their
    /// previous throw: auto-play also varies its aim when its shots keep missing.
    int _fruitlessThrows = 0;
    void DressIn(const std::string& skinName, const Skin& skin);
};
