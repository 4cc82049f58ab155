/*
 * Puts together, object by object, a scene in which tests can run the level builder without the
 * full game scene. A test calls `Build` once its engine exists, then reaches the parts through the
 * struct's pointers. The profile holder comes first, then the manager, the pool and the builder,
 * which is handed to the manager at the end. Including the header also registers a boss template
 * during static initialisation, one registration however many test files include it.
 */
#pragma once
#include <string>

#include "level/GameManage.h"
#include "level/PoolManager.h"
#include "level/PrepareGameScreen.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "playfield/Block.h"
#include "profile/Client.h"
#include "scenes/playfield/PlayfieldTemplates.h"

namespace testing_support {

/// A boss for test level files: "PaqeObj/Level/Mobs/testboss".
inline platform::TemplateRegistration testBoss{"PaqeObj/Level/Mobs/testboss",
                                               {"testboss", [](platform::Object& o) { o.SetTag("boss"); }}};

/// The level builder with its pool, game manager and profile holder, and plain templates
/// that carry only a tag (and, for the standard block, a picture and its behaviour).
struct BuilderScene {
    // Null until `Build` runs. These don't own anything: the objects are created through the
    // engine, and a second `Build` points them at new ones.
    PrepareGameScreen* builder = nullptr;
    PoolManager* pool = nullptr;
    GameManage* manager = nullptr;

    /// Assembles the scene with `activeLevel` set on the profile holder; without a holder when 0.
    void Build(platform::Engine& e, int activeLevel) {
        using namespace platform;
        // Reuses a living holder instead of adding a second one. With level 0 neither branch runs,
        // so a holder that is already there keeps its level.
        if (activeLevel && Client::Instance)
            Client::Instance->activeLevel = activeLevel;  // kept from an earlier load
        else if (activeLevel)
            e.CreateObject("client").AddComponent<Client>().activeLevel = activeLevel;
        manager = &e.CreateObject("manager").AddComponent<GameManage>();

        pool = &BuildPool(e.CreateObject("pool"), {"block", [](Object& o) {
                                                       o.SetTag("block");
                                                       o.AddComponent<SpriteRenderer>();
                                                       o.AddComponent<Block>();
                                                   }});

        Object& builderObject = e.CreateObject("builder");
        builder = &builderObject.AddComponent<PrepareGameScreen>();
        // Tags need not match names: this one shares "block" with the pool's template, so a lookup
        // by tag can't tell the two apart.
        builder->bombaObj = Tagged("bomba", "block");
        builder->altıgenObj = Tagged("altigen", "kutu");
        builder->kırılmazObj = Tagged("kirilmaz", "kirilmaz");
        builder->blockParent = &e.CreateObject("blockParent");
        builder->bossParent = &e.CreateObject("bossParent");
        builder->mobParent = &e.CreateObject("mobParent");
        builder->targetParent = &e.CreateObject("targetParent");
        builder->other = &e.CreateObject("other");
        builder->topWall = &e.CreateObject("topWall");
        builder->leftWall = &e.CreateObject("leftWall");
        builder->rightWall = &e.CreateObject("rightWall");
        builder->levelText = &e.CreateObject("levelText").AddComponent<Label>();
        builder->targetStatue = &e.CreateObject("targetStatue").AddComponent<Label>();
        builder->targetImage = &e.CreateObject("targetImage").AddComponent<Image>();
        for (int i = 0; i < 3; ++i) builder->targetSprite[i] = Pictures::Solid("goal" + std::to_string(i), 4, 4, Color::White());
        // Each list gets 11 pictures, indices 0 to 10. The name uses the size before the push, so
        // all three lists run from "face0" to "face10" and a name alone does not tell which list
        // it came from.
        for (auto* faces : {&builder->oneHealth, &builder->twoHealth, &builder->thirdHealth})
            for (int i = 0; i < 11; ++i)
                faces->push_back(Pictures::Solid("face" + std::to_string(faces->size()), 4, 2, Color::White()));
        manager->_gameScreen = builder;
    }

    // Call only after `Build`, as it dereferences `builder`.
    platform::Object& blocks() const { return *builder->blockParent; }

private:
    static platform::Template Tagged(std::string name, std::string tag) {
        // The tag is captured by value because the template's function runs after this call has
        // returned and its parameters are gone.
        return {name, [tag](platform::Object& o) { o.SetTag(tag); }};
    }
};

}  // namespace testing_support
