#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace platform::detail {

/// Records Box2D's contact begin/end as they happen (never acting on them) and later calls
/// the components' hooks from the records.
class ContactEvents final : public b2ContactListener {
public:
    /// Marks the start of a Box2D step: overlaps that begin now count as entered in it.
    void BeginStep() { ++step_; }
    /// Calls the hooks of everything recorded since the last call, then the occupied hooks.
    void Dispatch();

    /// Trigger overlaps by key: Box2D's under their contact's address, the light path's
    /// (`LightBodies`) under keys with the top bit set, which no address has.
    static constexpr std::uint64_t ownKeyBit = std::uint64_t(1) << 63;
    void OverlapBegan(std::uint64_t key, Object& a, Object& b);
    void OverlapEnded(std::uint64_t key, const Ref<Object>& a, const Ref<Object>& b);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    /// Smooths the seams between edge-to-edge shapes (Seams.h).
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    enum class Kind { ContactBegin, ContactEnd, TriggerEntered, TriggerOccupied, TriggerLeft };
    struct Event {
        Kind kind;
        Ref<Object> a, b;
        std::string tagA, tagB;
        Vec2 point;
        Vec2 normal;            ///< from a towards b
        Vec2 relativeVelocity;  ///< b's velocity minus a's
    };
    struct Overlap {
        std::uint64_t key;  ///< 0 once ended
        Ref<Object> a, b;
        std::uint64_t enteredStep;
    };

    void Record(Kind kind, b2Contact* contact);
    void Record(Kind kind, const Ref<Object>& a, const Ref<Object>& b);
    void DropEndedOverlaps();
    static void Deliver(const Event& event);

    std::uint64_t step_ = 0;
    std::vector<Event> pending_;
    std::vector<Event> dispatching_;
    // Trigger overlaps in the order they began. An ended one is only marked (its key cleared)
    // through the index, and the marks are swept once before the next dispatch: a step in which
    // n overlaps end costs n lookups, not n walks of the list.
    std::vector<Overlap> overlaps_;
    std::unordered_map<std::uint64_t, std::size_t> overlapIndex_;
    bool overlapsEnded_ = false;
};

}  // namespace platform::detail
