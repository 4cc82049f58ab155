/*
 * Turns Box2D's contact callbacks, and overlaps reported by key, into queued events, then calls
 * the matching hooks on both objects. Begins and ends queue up as they happen, while open trigger
 * overlaps are also kept in a list, from which each dispatch makes the occupied events. A dispatch
 * first drops the ended overlaps, then takes the queue and delivers it, so whatever a hook causes
 * waits for the next one.
 */
#include "platform/physics/detail/ContactEvents.h"

#include <algorithm>

#include "platform/core/Collision.h"
#include "platform/core/Object.h"
#include "platform/physics/Shape.h"
#include "platform/physics/detail/Box2DConvert.h"
#include "platform/physics/detail/Seams.h"

namespace platform::detail {

namespace {
Object& ObjectOf(b2Fixture* fixture) { return reinterpret_cast<Shape*>(fixture->GetUserData().pointer)->object(); }

bool IsTriggerPair(const b2Contact* contact) { return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(); }

// The address is unique only while the contact lives and Box2D may reuse it, so an ended overlap
// must give up its key. It is never 0, which marks an ended entry.
std::uint64_t KeyOf(const b2Contact* contact) { return std::uint64_t(reinterpret_cast<std::uintptr_t>(contact)); }
}  // namespace

void ContactEvents::BeginContact(b2Contact* contact) {
    if (IsTriggerPair(contact))
        OverlapBegan(KeyOf(contact), ObjectOf(contact->GetFixtureA()), ObjectOf(contact->GetFixtureB()));
    else
        Record(Kind::ContactBegin, contact);
}

void ContactEvents::EndContact(b2Contact* contact) {
    if (IsTriggerPair(contact))
        OverlapEnded(KeyOf(contact), ObjectOf(contact->GetFixtureA()), ObjectOf(contact->GetFixtureB()));
    else
        Record(Kind::ContactEnd, contact);
}

void ContactEvents::OverlapBegan(std::uint64_t key, Object& a, Object& b) {
    overlapIndex_[key] = overlaps_.size();
    overlaps_.push_back({key, a, b, step_});
    Record(Kind::TriggerEntered, a, b);
}

// The entry is only marked, not erased, because erasing would shift the positions `overlapIndex_`
// holds for the others.
void ContactEvents::OverlapEnded(std::uint64_t key, const Ref<Object>& a, const Ref<Object>& b) {
    if (auto ended = overlapIndex_.find(key); ended != overlapIndex_.end()) {
        overlaps_[ended->second].key = 0;
        overlapIndex_.erase(ended);
        overlapsEnded_ = true;
    }
    Record(Kind::TriggerLeft, a, b);
}

// Box2D calls this before solving a touching solid contact, and not for sensors.
void ContactEvents::PreSolve(b2Contact* contact, const b2Manifold*) { SmoothSeam(*contact); }

void ContactEvents::Record(Kind kind, b2Contact* contact) {
    Object& a = ObjectOf(contact->GetFixtureA());
    Object& b = ObjectOf(contact->GetFixtureB());
    // Tags are copied now, so hooks see them as they were when the event was recorded.
    Event event{kind, a, b, a.tag(), b.tag(), {}, {}, {}};
    if (kind == Kind::ContactBegin) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        b2Vec2 point = contact->GetManifold()->pointCount > 0 ? manifold.points[0] : b2Vec2_zero;
        event.point = FromB2(point);
        event.normal = FromB2(manifold.normal);
        // Velocity of B as seen from A, read before Box2D solves this contact: with A at rest and
        // B falling at 5, it is (0, -5).
        event.relativeVelocity = FromB2(contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                                        contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(point));
    }
    pending_.push_back(std::move(event));
}

// An object already gone leaves its tag empty; the event is dropped when it is delivered.
void ContactEvents::Record(Kind kind, const Ref<Object>& a, const Ref<Object>& b) {
    Object* x = a.get();
    Object* y = b.get();
    pending_.push_back({kind, a, b, x ? x->tag() : std::string(), y ? y->tag() : std::string(), {}, {}, {}});
}

void ContactEvents::DropEndedOverlaps() {
    if (!overlapsEnded_) return;
    overlapsEnded_ = false;
    std::erase_if(overlaps_, [](const Overlap& o) { return o.key == 0; });
    // Erasing closes gaps: if entry 1 of 0, 1, 2 ended, entry 2 is now 1 and its index must
    // follow.
    for (std::size_t i = 0; i < overlaps_.size(); ++i) overlapIndex_[overlaps_[i].key] = i;
}

void ContactEvents::Dispatch() {
    DropEndedOverlaps();
    std::swap(pending_, dispatching_);
    for (const Overlap& o : overlaps_) {
        Object* a = o.a.get();
        Object* b = o.b.get();
        // An overlap entered at step 5 gives no occupied event while `step_` is 5, and its first
        // at 6.
        if (a && b && o.enteredStep != step_)
            dispatching_.push_back({Kind::TriggerOccupied, o.a, o.b, a->tag(), b->tag(), {}, {}, {}});
    }
    // Hooks may end contacts (a shape switched, a body frozen): those are recorded into
    // `pending_` for the next dispatch, so this list stays as it is.
    for (const Event& event : dispatching_) Deliver(event);
    // Must be empty before the next swap, or these events would return to `pending_` and be
    // delivered again.
    dispatching_.clear();
}

namespace {
void CallHooks(Object& object, auto hook, const Collision& collision) {
    const auto& components = object.components();
    // Enabled state is checked just before each call, so a component switched off by an earlier
    // hook is skipped.
    for (std::size_t i = 0; i < components.size(); ++i)  // hooks may add components
        if (Component& c = *components[i]; c.definesHook(hookContacts) && c.isActiveAndEnabled()) (c.*hook)(collision);
}
}  // namespace

void ContactEvents::Deliver(const Event& e) {
    Object* a = e.a.get();
    Object* b = e.b.get();
    if (!a || !b) return;
    void (Component::*hook)(const Collision&) = nullptr;
    switch (e.kind) {
        case Kind::ContactBegin: hook = &Component::ContactBegin; break;
        case Kind::ContactEnd: hook = &Component::ContactEnd; break;
        case Kind::TriggerEntered: hook = &Component::TriggerEntered; break;
        case Kind::TriggerOccupied: hook = &Component::TriggerOccupied; break;
        case Kind::TriggerLeft: hook = &Component::TriggerLeft; break;
    }
    CallHooks(*a, hook, Collision{e.b, e.tagB, e.point, e.normal, e.relativeVelocity});
    // B gets the mirrored view: a velocity of (0, -5) for A becomes (0, 5) here.
    CallHooks(*b, hook, Collision{e.a, e.tagA, e.point, -e.normal, -e.relativeVelocity});
}

}  // namespace platform::detail
