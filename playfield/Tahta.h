#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/core/Vec2.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteRenderer.h"
#include "playfield/Reach.h"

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
    /// Arm offset from the paddle centre for each animation step, 0 (closed) to 30 (open): it
    /// swings out to just under 2 and back, and the open arms stand a little wider than closed.
    std::array<float, 31> _armPos{1.24f,     1.334901f, 1.423476f, 1.505723f, 1.581644f, 1.651238f, 1.714506f, 1.771446f,
                                  1.82206f,  1.866348f, 1.904308f, 1.935942f, 1.961249f, 1.980229f, 1.992882f, 1.999209f,
                                  1.999209f, 1.992882f, 1.980229f, 1.961249f, 1.935942f, 1.904308f, 1.866348f, 1.82206f,
                                  1.771446f, 1.714506f, 1.651238f, 1.581644f, 1.505723f, 1.423476f, 1.334901f};
    /// Animation step → arm frame shown from that step on.
    std::map<int, int> _param{{2, 0}, {5, 1}, {8, 2}, {11, 3}, {14, 4}, {17, 5}};
    /// Current animation step, 0 (closed) to 30 (open), and its direction (+1 opening, −1 closing).
    int _i = 0;
    int _j = 1;
    /// Holds `Anim` while the arms move; empty otherwise.
    std::vector<void (Tahta::*)()> _anim;
    /// The arms are fully open and may fire.
    bool isOpen = false;
    /// Seconds of bullet fire left, counted only while the arms are open.
    float _bulletTime = 0;
    /// Bullet clock: a pair fires whenever it is at least 0.4 ahead of `_bulletTime`.
    float _bulletMilestone = 0;
    /// A recoil is running; closing waits for it.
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
    /// Auto-play steers the paddle in this step: it is on, the level runs (not paused, dead or
    /// won), no finger steers and no ball waits on the paddle.
    bool AutoSteers() const;
    /// Direction from `a` to `b` in radians.
    static float Aci(platform::Vec2 a, platform::Vec2 b);
    /// Launch direction in degrees for the paddle at `x`: 90 − 12 x.
    static float AimAngle(float x);
    /// Direction in degrees a ball leaves in when it strikes `offset` right of the centre.
    static double ThrowOffAngle(float offset);
    /// Velocity at ball speed in that direction (the big paddle throws balls off by it too).
    static platform::Vec2 ThrowOffVelocity(float offset);

    /// The arm frames of a skin need this many pictures (folded to open).
    static constexpr std::size_t armFrames = 6;
    /// The stretch of x the paddle covers between its leftmost and rightmost places on this screen.
    Reach reach() const;

    /// Starts or continues opening the arms.
    void Open();
    /// Starts closing the arms, unless bullet time is left.
    void Close();
    /// One step of the arm movement (run by the fixed step through `_anim`).
    void Anim();
    /// Grants `time` seconds of bullet fire: a pair every 0.4 s of open arms.
    void FireBullet(int time);
    /// One step of bullet fire (run by the fixed step while bullet time is left).
    void Fire();
    /// Opens the arms for a laser: one pair of beams 0.68 s after opening, closing after 2.1 s.
    void FireLaser();
    /// Starts a recoil of both arms.
    void TriggerAtesAnim();
    /// At level start: no laser, no bullet time, the arms closing.
    void Reset();
    /// Moves the paddle `dx` world units sideways, no further than the walls.
    void MoveX(float dx);

    void Started() override;
    void FixedStep() override;
    void Frame() override;
    void ContactBegin(const platform::Collision& c) override;

private:
    /// The laser timed sequence: counts open time, fires one pair, closes after 2.1 s.
    platform::Sequence Laser();
    /// The recoil: both arms dip to −0.24 and come back over 8 fixed steps.
    platform::Sequence AtesAnim();
    /// One shot from each arm, the right arm's first, under the pool's parent of short-lived objects.
    void FirePair(const platform::Template& shot);
    void ShowMuzzles(bool on);
    void ShowLaserLights(bool on);
    bool LaserRunning();
    /// Shows arm frame `frame` on both arms, or no picture when the skin has no frames.
    void ShowArmFrame(int frame);
    /// Laser sequences started and not yet seen to end, and the latest recoil.
    std::vector<std::uint64_t> _lasers;
    std::uint64_t _recoil = 0;

    /// The first ball under `balls` not already on its way out, or nullptr.
    platform::Object* HeldBall() const;
    /// `x` limited so that the whole paddle stays between the field's walls on this screen.
    float InsideTheWalls(float x) const;
    /// Balls thrown off so far; auto-play varies its aim by it when no block is in sight.
    int _throws = 0;
    /// Throws in a row of balls that had hit no target (block, hexagon, mob or boss) since their
    /// previous throw: auto-play also varies its aim when its shots keep missing.
    int _fruitlessThrows = 0;
    void DressIn(const std::string& skinName, const Skin& skin);
    /// The skin's arm frames, or none when it has fewer than `armFrames` (logged once for each skin
    /// and count found).
    void LoadArmFrames(const std::string& skinName);
};
