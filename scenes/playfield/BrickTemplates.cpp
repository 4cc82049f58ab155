#include <array>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/PolygonShape.h"
#include "playfield/Block.h"
#include "playfield/BlockHitArea.h"
#include "playfield/Bomba.h"
#include "playfield/ColourSymbol.h"
#include "playfield/Hexagon.h"
#include "scenes/playfield/FieldParts.h"
#include "scenes/playfield/PlayfieldTemplates.h"
#include "shared/BlockColours.h"
#include "shared/Tags.h"

using namespace platform;
using fieldparts::Sprite;

namespace {
/// A brick at scale 1; the level builder scales it to the screen's block size.
constexpr Vec2 brickSize{0.98f, 0.5f};
constexpr float hexagonRadius = 0.4f;
/// Readable on the smallest blocks (20 columns), where a brick is about 26 pixels high on a phone.
constexpr Vec2 symbolSize{0.46f, 0.46f};

BoxShape& SolidBox(Object& o) {
    auto& box = o.AddComponent<BoxShape>(brickSize);
    box.SetMaterial(fieldparts::lossless);
    return box;
}

std::vector<Vec2> HexagonPoints() {
    std::vector<Vec2> points;
    for (int corner = 0; corner < 6; ++corner) {
        float a = (30 + 60 * corner) * 3.1415927f / 180;
        points.push_back({hexagonRadius * std::cos(a), hexagonRadius * std::sin(a)});
    }
    return points;
}

struct ShatterRegistrations {
    ShatterRegistrations() {
        // Each colour of standard block has its shatter frames under "FractureEffect/".
        for (std::string_view colour : kBlockColours) {
            std::string path = "FractureEffect/" + std::string(colour);
            Templates::Register(path, fieldparts::OneShotEffect("shatter", path, {1.96f, 1.0f}));
        }
    }
} shatterRegistrations;
}  // namespace

Template BlockTemplate() {
    return {"block", [](Object& block) {
                block.SetTag(tags::block);  // balls restart their idle timer on it
                SolidBox(block);
                block.AddComponent<SpriteRenderer>().size = brickSize;  // the builder sets the face
                Block& script = block.AddComponent<Block>();

                Object& crack = block.engine().CreateObject("fracture", &block);
                auto& overlay = crack.AddComponent<SpriteRenderer>(Picture{}, Color::White(), 1);
                overlay.size = brickSize;
                script.fracture = &overlay;

                // The colour's symbol for colour-blind players, over the face and its crack.
                Object& symbol = block.engine().CreateObject("colourSymbol", &block);
                auto& mark = symbol.AddComponent<SpriteRenderer>(Picture{}, Color::White(), 2);
                mark.size = symbolSize;
                mark.enabled = false;
                symbol.AddComponent<ColourSymbol>();

                // Laser beams hit objects tagged "kutu": a trigger area inside the block, which
                // balls bouncing off the block never reach.
                Object& target = block.engine().CreateObject("laserTarget", &block);
                target.SetTag(tags::laserTarget);
                BoxShape& area = target.AddComponent<BoxShape>(brickSize * 0.8f);
                area.SetTrigger(true);
                area.SetCollisionLayer(fieldparts::layers::laserTarget, fieldparts::layers::Only(fieldparts::layers::beam));
                target.AddComponent<BlockHitArea>();
            }};
}

Template BombTemplate() {
    return {
        "bomb", [](Object& bomb) {
            bomb.SetTag(tags::block);  // balls restart their idle timer on it
            // Kinematic: its blast area must meet the blocks and bombs around it, which
            // stand still as it does.
            bomb.AddComponent<Body>(BodyType::Kinematic);
            SolidBox(bomb);
            Sprite(bomb, "PaqeObj/Level/bomba", brickSize);
            bomb.AddComponent<Bomba>().effect = fieldparts::OneShotEffect("explosion", "PaqeObj/Level/Effects/explosion", {2, 2});
        }};
}

Template UnbreakableTemplate() {
    return {"unbreakable", [](Object& brick) {
                brick.SetTag(tags::unbreakable);
                SolidBox(brick);
                Sprite(brick, "PaqeObj/Level/kirilmaz", brickSize);
            }};
}

Template HexagonTemplate() {
    return {"hexagon", [](Object& hexagon) {
                hexagon.SetTag(tags::hexagon);
                hexagon.AddComponent<PolygonShape>(HexagonPoints()).SetMaterial(fieldparts::lossless);
                Object& face = hexagon.engine().CreateObject("face", &hexagon);
                Sprite(face, "PaqeObj/Level/altigen", {2 * hexagonRadius, 2 * hexagonRadius});
                hexagon.AddComponent<Hexagon>().can = 99;
            }};
}
