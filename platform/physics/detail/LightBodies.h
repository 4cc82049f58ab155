#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/physics/detail/Links.h"
#include "platform/physics/detail/ShapeIndex.h"

namespace platform::detail {

class ContactEvents;

/// The light path: bodies made only of trigger areas (shots, coins, pickups) are moved and
/// overlapped here instead of in Box2D's solver, which costs every body an island, a
/// broad-phase move and contacts to keep. Their Box2D bodies stay switched off and only hold
/// their state (pose, velocity, mass, fixtures). Each step finds what their areas overlap at
/// the poses the step starts from, as Box2D's sensors do (through an index of the world's
/// shapes made for many small queries), then moves them as Box2D would move a dynamic body
/// (gravity, forces, the same limits): the game sees the same motion and trigger events.
class LightBodies {
public:
    explicit LightBodies(ContactEvents& events) : events_(events) {}

    /// A body joining the light path: its shapes leave the world's index.
    void Add(Body& body);
    /// A body leaving it: its overlaps end now (their left events follow).
    void Remove(Body& body);
    /// Records the entered and left overlaps of the light areas at the poses they have now.
    void Touch();
    /// Moves the light body by one step of `seconds` when it takes part, and drops the forces
    /// it was given for the step. Follows `Touch` in the same step, with no body joining or
    /// leaving in between (Box2D's step, which runs no game code, comes between them): it
    /// refits the areas `Touch` collected.
    void Move(BodyLink& link, float seconds, b2Vec2 gravity);
    /// A shape leaving a light body: its overlaps end now (their left events follow).
    void EndTouches(ShapeLink& link);
    /// Refreshes the box of a light shape whose body moved or whose geometry changed.
    static void Refit(ShapeLink& link);
    /// Reports the light shapes (all triggers) the segment meets, as `b2World::RayCast` does.
    void RayCast(b2RayCastCallback& callback, b2Vec2 from, b2Vec2 to, float maxFraction) const;
    /// The shapes in Box2D's world, as the light areas look for them.
    ShapeIndex index;
    /// A new id for a fixture.
    std::uint64_t NewFixtureId() { return ++lastFixtureId_; }

private:
    /// A light area taking part in this step, with what finding its overlaps reads at hand.
    struct Area {
        ShapeLink* link;
        Object* object;
        const b2Body* body;
        b2AABB box;
        b2Filter filter;
        bool touching;       ///< it overlapped something after the last step
        std::uint32_t kind;  ///< slot in `kinds_`
    };
    struct Found {
        std::uint32_t area;
        std::uint64_t otherId;
        Object* other;
        bool operator<(const Found& o) const { return area != o.area ? area < o.area : otherId < o.otherId; }
    };

    void CollectAreas();
    std::uint32_t KindOf(const b2Filter& filter);
    void FindInWorld();
    void FindAmongLight();
    void Settle(std::uint32_t area, const Found* first, const Found* last);

    ContactEvents& events_;
    std::vector<BodyLink*> bodies_;
    std::uint64_t lastFixtureId_ = 0;
    std::uint64_t lastKey_ = 0;
    // Scratch of one step, kept to reuse its memory.
    std::vector<Area> areas_;
    std::vector<Found> found_;
    std::vector<ShapeLink*> met_;
    struct Kind {
        b2Filter filter;
        std::uint32_t count;
        bool swept;
    };
    std::vector<Kind> kinds_;
    std::vector<ShapeIndex::Reach> reaches_;  ///< by kind; only grows, to keep its memory
    std::vector<std::uint32_t> firstArea_;    ///< by body slot, and one past the last
    std::vector<std::uint32_t> sweep_;
    std::vector<LightTouch> settled_;
};

}  // namespace platform::detail
