#pragma once
#include <string>

#include "level/GameManage.h"
#include "level/PoolManager.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/Camera.h"
#include "playfield/Ball.h"
#include "playfield/Tahta.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "scenes/playfield/FieldParts.h"
#include "scenes/playfield/PlayfieldTemplates.h"
#include "tests/support/ProfileFixture.h"

namespace testing_support {

/// A small level scene: profile, camera, game manager, block pool, the paddle and the parents
/// of balls, blocks, bosses and targets. Walls and the death area are added on demand.
class FieldFixture : public testing_support::ProfileFixture {
protected:
    /// A silent device that records what plays; gone before the engine, as sources expect.
    platform::NullAudio audio{platform::NullAudio::kTestRecords};
    GameManage* gm = nullptr;
    Tahta* tahta = nullptr;
    PoolManager* pool = nullptr;
    platform::Object* balls = nullptr;
    platform::Object* blocks = nullptr;
    platform::Object* bosses = nullptr;
    platform::Object* targets = nullptr;

    /// Builds the scene for `level`; with `withPaddle` false there is no paddle to hold the ball.
    void BuildField(int level = 7, bool withPaddle = true) {
        Load([&](platform::Engine& e) {
            e.CreateObject("client").AddComponent<Client>().activeLevel = level;
            platform::Object& cameraObject = e.CreateObject("camera");
            cameraObject.SetTag(platform::Camera::mainTag);
            cameraObject.AddComponent<platform::Camera>();

            platform::Object& level = e.CreateObject("level");
            balls = &e.CreateObject("balls", &level);
            blocks = &e.CreateObject("blocks", &level);
            bosses = &e.CreateObject("bosses", &level);
            targets = &e.CreateObject("targets", &level);

            pool = &BuildPool(e.CreateObject("pool"), BlockTemplate());

            gm = &e.CreateObject("manager").AddComponent<GameManage>();
            gm->balls = balls;
            gm->ballObj = BallTemplate();
            // The level's first ball: held by the paddle, or parked far off and frozen so that
            // its idle timer stands still.
            platform::Object& first = e.Instantiate(BallTemplate(), {30, 30}, 0, balls);
            if (!withPaddle) first.GetComponent<platform::Body>()->SetSimulated(false);
            if (withPaddle) {
                tahta = &BuildPaddle(e.CreateObject("paddle"));
                tahta->balls = balls;
                tahta->blocks = blocks;
                tahta->boss = bosses;
                tahta->targets = targets;
                gm->tahta = tahta;
            }
        });
        Client::Instance->activeLevel = level;  // the profile holder outlives scene loads
    }

    platform::Object& AddBall(platform::Vec2 at, platform::Vec2 velocity = {}) {
        platform::Object& ball = engine.Instantiate(BallTemplate(), at, 0, balls);
        ball.GetComponent<platform::Body>()->SetVelocity(velocity);
        return ball;
    }

    /// A static box with a tag (walls, stand-ins for guard or bosses).
    platform::Object& AddBox(const std::string& tag, platform::Vec2 at, platform::Vec2 size, platform::Object* parent = nullptr) {
        platform::Object& box = engine.CreateObject(tag, parent);
        box.SetTag(tag);
        box.SetPosition(at);
        box.AddComponent<platform::BoxShape>(size).SetMaterial({.friction = 0, .bounciness = 1});
        return box;
    }

    /// A trigger area with a tag (the death area, a bullet), kinematic so it meets static shapes.
    platform::Object& AddArea(const std::string& tag, platform::Vec2 at, platform::Vec2 size) {
        platform::Object& area = AddBox(tag, at, size);
        area.AddComponent<platform::Body>(platform::BodyType::Kinematic);
        area.GetComponent<platform::BoxShape>()->SetTrigger(true);
        return area;
    }

    /// The death area as the level has it.
    platform::Object& AddDeathArea(platform::Vec2 at, platform::Vec2 size) {
        platform::Object& area = engine.CreateObject("death");
        area.SetPosition(at);
        fieldparts::DeathArea(area, size);
        return area;
    }

    /// The game's managers, the sound manager with its clips among them.
    void AddManagers() { CreateManagers(engine); }
    /// Plays so far of the clip at `path` ("Sounds/coin").
    int Plays(const std::string& path) const {
        int n = 0;
        for (const auto& play : audio.plays()) n += play.clip == path;
        return n;
    }

    Player& player() { return *Client::Instance->Player; }
    Ball& BallOf(platform::Object& o) { return *o.GetComponent<Ball>(); }
    platform::Vec2 VelocityOf(platform::Object& o) { return o.GetComponent<platform::Body>()->velocity(); }
};

}  // namespace testing_support
