// Where a ball goes after it meets walls, blocks and the paddle: off two surfaces at once, off
// the seam between edge-to-edge blocks, and never on near an axis.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/CircleShape.h"
#include "playfield/Block.h"
#include "tests/support/FieldFixture.h"

using namespace platform;

namespace {

constexpr float kPi = 3.1415927f;
// Box2D's polygons carry a skin this thick around their outline.
constexpr float kSkin = 0.01f;
constexpr Vec2 kCell{0.98f, 0.5f};  // a block at scale 1
constexpr Vec2 kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};

Vec2 Direction(float degrees) { return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)}; }
float DegreesOf(Vec2 v) { return std::atan2(v.y, v.x) * 180 / kPi; }
float DegreesBetween(Vec2 a, Vec2 b) { return std::fabs(std::atan2(a.x * b.y - a.y * b.x, Vec2::Dot(a, b))) * 180 / kPi; }
/// `d` reflected off every surface (given by its normal into it) it moves into.
Vec2 Mirror(Vec2 d, std::vector<Vec2> surfaces) {
    for (Vec2 n : surfaces)
        if (float into = Vec2::Dot(d, n); into > 0) d = d - n * (2 * into);
    return d;
}

/// What stands on the field of a case.
struct Piece {
    enum Kind { Wall, Block, Unbreakable, Paddle } kind;
    Vec2 at;
    Vec2 size{};  ///< walls only
};

struct Case {
    std::string name;
    std::vector<Piece> scenery;
    std::function<Vec2(float r)> impact;  ///< the ball's centre where it meets the surfaces
    float degrees;                        ///< the direction it comes in
    std::vector<Vec2> surfaces;           ///< normals into the surfaces it meets there
    /// Steps from the first change of direction until the ball moves away from every surface:
    /// 1 where the physics engine bounces it; the paddle's throw-off follows the step's bounce
    /// and may send it into the wall beside, which returns it in the next step.
    int within = 1;
    /// Where the surfaces send a ball coming in along `in` (default: the mirror off all of them).
    std::function<Vec2(Vec2 in, Vec2 impact)> mirror = {};
};

class BounceTest : public testing_support::FieldFixture {
protected:
    float r = 0;  // the ball's radius in this level

    /// A field with the paddle out of the way and no ball but the ones a case adds.
    void Fresh() {
        BuildField();
        Steps(1);
        Object& first = balls->child(0);
        r = first.GetComponent<CircleShape>()->radius() * first.lossyScale().x;  // at the level's scale
        engine.Destroy(first);
        tahta->isAimable = false;
        tahta->object().SetPosition({0, -40});
        Steps(1);
    }

    void Place(const std::vector<Piece>& scenery) {
        for (const Piece& p : scenery) {
            switch (p.kind) {
                case Piece::Wall: AddBox("wall", p.at, p.size); break;
                case Piece::Paddle: tahta->object().SetPosition(p.at); break;
                case Piece::Block:
                    engine.Instantiate(BlockTemplate(), p.at, 0, blocks).GetComponent<::Block>()->Initialize("mavi", 3, 1);
                    break;
                case Piece::Unbreakable: engine.Instantiate(UnbreakableTemplate(), p.at, 0, blocks); break;
            }
        }
    }

    /// Plays a case; false (with the reason added) when the ball did not leave as it should.
    ::testing::AssertionResult Bounce(const Case& c) {
        Fresh();
        Place(c.scenery);
        Vec2 in = Direction(c.degrees), impact = c.impact(r);
        Vec2 mirror = (c.mirror ? c.mirror(in, impact) : Mirror(in, c.surfaces)).Normalized();
        Object& ball = AddBall(impact - in * 1.2f, in * Ball::speed);  // 7.5 steps to the impact
        int step = 0, changed = -1;
        auto away = [&](Vec2 v) {
            for (Vec2 n : c.surfaces)
                if (Vec2::Dot(v, n) >= 0) return false;
            return true;
        };
        Vec2 v;
        for (; step < 15; ++step) {
            Steps(1);
            v = VelocityOf(ball);
            if (changed < 0 && DegreesBetween(v, in) > 0.5f) changed = step;
            if (changed >= 0 && away(v)) break;
        }
        if (changed < 0) return ::testing::AssertionFailure() << "never met the surfaces";
        if (step - changed >= c.within)
            return ::testing::AssertionFailure()
                   << "still moving into a surface " << step - changed << " steps on, at " << DegreesOf(v);
        if (DegreesBetween(v, mirror) > 2)
            return ::testing::AssertionFailure() << "left at " << DegreesOf(v) << " for a mirror at " << DegreesOf(mirror);
        Steps(10);
        // On its way the minimum angle from the axes is the one rule above the mirror.
        v = VelocityOf(ball);
        Vec2 expected = Ball::AwayFromTheAxes(mirror);
        if (DegreesBetween(v, expected) > 2)
            return ::testing::AssertionFailure() << "flies at " << DegreesOf(v) << " instead of " << DegreesOf(expected);
        if (std::fabs(v.Length() - Ball::speed) > 1e-3f) return ::testing::AssertionFailure() << "at speed " << v.Length();
        return ::testing::AssertionSuccess();
    }
};

TEST_F(BounceTest, ABallLeavesTwoSurfacesAndEveryFaceOfTheGridWithinTwoDegreesOfTheMirror) {
    const float wallX = 5.625f, paddleX = wallX - 1.6f, paddleTop = Tahta::Height + 0.15f;
    std::vector<Case> cases{
        // 6.5 degrees: the normal speed, 0.9, is below the physics engine's default bounce threshold.
        {"grazing the top wall into its corner with a side wall",
         {{Piece::Wall, {-2.5f, 0}, {1, 40}}, {Piece::Wall, {0, 3.5f}, {40, 1}}},
         [](float r) {
             return Vec2{-2 + r + kSkin, 3 - r - kSkin};
         },
         173.5f,
         {kUp, kLeft}},
        {"the paddle's end and a side wall together",
         {{Piece::Wall, {wallX + 0.5f, 0}, {1, 40}}, {Piece::Paddle, {paddleX, Tahta::Height}}},
         [=](float r) {
             return Vec2{wallX - r - kSkin, paddleTop + r + kSkin};
         },
         -35,
         {kDown, kRight},
         2,
         [=](Vec2, Vec2 at) { return Mirror(Direction(float(Tahta::ThrowOffAngle(at.x - paddleX))), {kRight}); }},
        {"the concave corner of two blocks",
         {{Piece::Block, {0, 0}}, {Piece::Unbreakable, {kCell.x, kCell.y}}},
         [](float r) {
             return Vec2{kCell.x / 2 - r - kSkin, kCell.y / 2 + r + kSkin};
         },
         -40,
         {kDown, kRight}},
    };
    const std::vector<Piece> sideBySide{{Piece::Block, {0, 0}}, {Piece::Block, {kCell.x, 0}}};
    const std::vector<Piece> stacked{{Piece::Block, {0, 0}}, {Piece::Unbreakable, {0, kCell.y}}};
    for (float offset : {-0.12f, -0.06f, -0.02f, 0.0f, 0.02f, 0.06f, 0.12f}) {
        std::string at = " at " + std::to_string(offset);
        auto onTop = [offset](float r) { return Vec2{kCell.x / 2 + offset, kCell.y / 2 + r + kSkin}; };
        auto onTheLeft = [offset](float r) { return Vec2{-kCell.x / 2 - r - kSkin, kCell.y / 2 + offset}; };
        cases.push_back({"the seam of two blocks side by side, coming from the left" + at, sideBySide, onTop, -50, {kDown}});
        cases.push_back({"the seam of two blocks side by side, coming from the right" + at, sideBySide, onTop, -125, {kDown}});
        cases.push_back({"the seam of two stacked blocks, coming up" + at, stacked, onTheLeft, 35, {kRight}});
        cases.push_back({"the seam of two stacked blocks, coming down" + at, stacked, onTheLeft, -55, {kRight}});
    }
    for (const Case& c : cases) EXPECT_TRUE(Bounce(c)) << c.name;
}

TEST_F(BounceTest, EveryBounceLeavesAtLeastFifteenDegreesFromTheLevelAndTheUpright) {
    struct Turn {
        const char* name;
        Piece surface;
        float in, out;            // degrees
        bool eitherSide = false;  ///< straight onto an axis: which side it turns to is the sign of a zero
        bool fire = false;
    };
    const Piece topWall{Piece::Wall, {0, 3.5f}, {40, 1}}, rightWall{Piece::Wall, {2.5f, 0}, {1, 40}};
    const Turn turns[] = {
        {"5 degrees off the upright into the top wall", topWall, 85, -75},
        {"straight up into an unbreakable block", {Piece::Unbreakable, {0, 3}}, 90, -75, true},
        {"3 degrees off the level into a side wall", rightWall, 3, 165},
        {"level into a side wall", rightWall, 0, 165, true},
        {"40 degrees into a side wall", rightWall, 40, 140},
        {"20 degrees off the level into the top wall", topWall, 160, -160},
        {"a fire ball straight up into an unbreakable block", {Piece::Unbreakable, {0, 3}}, 90, -75, true, true},
        {"a fire ball straight up through a block, on its way", {Piece::Block, {0, 3}}, 90, 90, false, true},
    };
    for (const Turn& t : turns) {
        Fresh();
        Place({t.surface});
        Object& ball = AddBall({0, 0}, Direction(t.in) * Ball::speed);
        if (t.fire) BallOf(ball).Fireball(6);
        Steps(t.fire ? 30 : 60);
        Vec2 v = VelocityOf(ball);
        if (t.eitherSide && (t.in == 0 ? v.y < 0 : v.x < 0)) v = t.in == 0 ? Vec2{v.x, -v.y} : Vec2{-v.x, v.y};
        EXPECT_NEAR(DegreesOf(v), t.out, 1e-3) << t.name;
        EXPECT_NEAR(v.Length(), Ball::speed, 1e-3) << t.name;
    }
    // Only bounces turn a ball: a copy flying off at (7, 1), 8 degrees off the level, keeps to it.
    Fresh();
    Object& copy = AddBall({0, 0}, {7, 1});
    Steps(60);
    EXPECT_NEAR(DegreesOf(VelocityOf(copy)), DegreesOf({7, 1}), 1e-3);
}

}  // namespace
