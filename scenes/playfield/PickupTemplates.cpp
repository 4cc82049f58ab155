// The coin and the skill pickup, registered at the resource paths the blocks drop them by.
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/CircleShape.h"
#include "playfield/Coin.h"
#include "playfield/Skill.h"
#include "scenes/playfield/FieldParts.h"
#include "shared/Tags.h"

using namespace platform;

namespace {
constexpr float coinSize = 0.33f;
constexpr float pickupSize = 0.6f;
// A coin of 0.5 kg: a block's push and its own (forces up to 30 across, 50 up, for one step)
// throw it up to about 1.3 units high and 2.4 units per second sideways.
constexpr float coinMass = 0.5f;
constexpr float coinGravity = 0.6f;
// Pickups fall slower than coins, so the player has time to reach them.
constexpr float pickupGravity = 0.25f;
constexpr Vec2 pickupStart{0, 2};

/// A falling body with a round trigger area that meets only the paddle and the death area.
Body& FallingBody(Object& o, float size, float gravityScale) {
    Body& body = o.AddComponent<Body>(BodyType::Dynamic);
    body.SetGravityScale(gravityScale);
    body.SetFixedRotation(true);
    CircleShape& area = o.AddComponent<CircleShape>(size * 0.5f);
    area.SetTrigger(true);
    area.SetCollisionLayer(fieldparts::layers::drop, fieldparts::layers::Only(fieldparts::layers::catcher));
    return body;
}

Template CoinTemplate() {
    return {"coin", [](Object& coin) {
                coin.SetTag(tags::coin);
                FallingBody(coin, coinSize, coinGravity);
                auto& area = *coin.GetComponent<CircleShape>();
                area.SetDensity(coinMass / (3.1415927f * 0.25f * coinSize * coinSize));
                fieldparts::Sprite(coin, "PaqeObj/Level/coin", {coinSize, coinSize}, 1);
                coin.AddComponent<Coin>();
            }};
}

Template SkillTemplate() {
    return {"skill", [](Object& pickup) {
                FallingBody(pickup, pickupSize, pickupGravity);
                // The block that drops it sets its picture and its tag, the skill number.
                pickup.AddComponent<SpriteRenderer>(Picture{}, Color::White(), 1).size = {pickupSize, pickupSize};
                pickup.AddComponent<Skill>().baslangichizi = pickupStart;
            }};
}

TemplateRegistration coin{"PaqeObj/Level/coin", CoinTemplate()};
TemplateRegistration skill{"PaqeObj/Level/skill", SkillTemplate()};
}  // namespace
