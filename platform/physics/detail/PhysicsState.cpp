#include "platform/physics/detail/PhysicsState.h"

#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"
#include "platform/physics/detail/Links.h"

namespace platform::detail {

namespace {
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

// Lists keep each member's slot in its link, so leaving is a swap with the last. A new
// member starts dirty.
template <class T>
void Enlist(std::vector<T*>& list, std::vector<std::uint8_t>& dirty, T& item, std::size_t& slot) {
    slot = list.size();
    list.push_back(&item);
    dirty.push_back(1);
}

template <class T>
void Delist(std::vector<T*>& list, std::vector<std::uint8_t>& dirty, std::size_t slot, auto slotOf) {
    T* last = list.back();
    list[slot] = last;
    dirty[slot] = dirty.back();
    slotOf(*last) = slot;
    list.pop_back();
    dirty.pop_back();
}

bool Moves(const b2Body& b) { return b.GetType() != b2_staticBody && b.IsAwake() && b.IsEnabled(); }

// Syncs the dirty members in list order (the order every member used to be synced in).
template <class T>
void SyncDirty(const std::vector<T*>& list, std::vector<std::uint8_t>& dirty, auto sync) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (dirty[i]) {
            dirty[i] = 0;
            sync(*list[i]);
        }
}
}  // namespace

PhysicsState::PhysicsState() : world(b2Vec2(0, -9.81f)) { world.SetContactListener(&events_); }

PhysicsState::~PhysicsState() { world.SetContactListener(nullptr); }

void PhysicsState::Add(Body& body) { Enlist(bodies_, bodyDirty_, *body.link_, body.link_->index); }
void PhysicsState::Remove(Body& body) {
    Delist(bodies_, bodyDirty_, body.link_->index, [](BodyLink& b) -> std::size_t& { return b.index; });
}
void PhysicsState::Add(Shape& shape) { Enlist(shapes_, shapeDirty_, shape, shape.link_->index); }
void PhysicsState::Remove(Shape& shape) {
    Delist(shapes_, shapeDirty_, shape.link_->index, [](Shape& s) -> std::size_t& { return s.link_->index; });
}
void PhysicsState::MarkDirty(const Body& body) { bodyDirty_[body.link_->index] = 1; }
void PhysicsState::MarkDirty(const Shape& shape) { shapeDirty_[shape.link_->index] = 1; }

void PhysicsState::Step(float seconds) {
    SyncDirty(bodies_, bodyDirty_, [](BodyLink& body) { body.owner->Sync(); });
    // Building a shape may build its body, which only adds to `bodies_`.
    SyncDirty(shapes_, shapeDirty_, [](Shape& shape) { shape.Sync(); });
    events_.BeginStep();
    // Light areas overlap at the poses the step starts from, as Box2D's sensors do in it.
    light.Touch();
    world.Step(seconds, velocityIterations, positionIterations);
    // A light body moves where it is written back: what both read of it is fetched once, and
    // the write-back keeps its order.
    const b2Vec2 gravity = world.GetGravity();
    for (BodyLink* body : bodies_) {
        if (body->light) light.Move(*body, seconds, gravity);
        WriteBack(*body);
    }
}

// The body moves its object to where it went. That move is the body's own: the body and its
// shapes stay as clean as they were, since syncing them would find nothing to do. Those on
// its object are not marked at all; those on its children are put back as they were.
void PhysicsState::WriteBack(BodyLink& link) {
    if (link.light ? !link.lightMoving : !Moves(*link.follower.body)) return;
    Object& object = *link.object;
    if (link.childShapes == 0) return link.follower.WriteBack(object);
    shapesWere_.clear();
    for (const ShapeLink* shape : link.shapes)
        if (shape->object != &object) shapesWere_.push_back(shapeDirty_[shape->index]);
    link.follower.WriteBack(object);
    std::size_t i = 0;
    for (const ShapeLink* shape : link.shapes)
        if (shape->object != &object) shapeDirty_[shape->index] = shapesWere_[i++];
}

}  // namespace platform::detail
