#include "platform/physics/detail/PhysicsState.h"

#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"
#include "platform/physics/detail/Links.h"

namespace platform::detail {

namespace {
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

// Lists keep each member's slot in its link, so leaving is a swap with the last.
template <class T>
void Enlist(std::vector<T*>& list, T& item, std::size_t& slot) {
    slot = list.size();
    list.push_back(&item);
}

template <class T>
void Delist(std::vector<T*>& list, std::size_t slot, auto slotOf) {
    T* last = list.back();
    list[slot] = last;
    slotOf(*last) = slot;
    list.pop_back();
}
}  // namespace

PhysicsState::PhysicsState() : world(b2Vec2(0, -9.81f)) { world.SetContactListener(&events_); }

PhysicsState::~PhysicsState() { world.SetContactListener(nullptr); }

void PhysicsState::Add(Body& body) { Enlist(bodies_, body, body.link_->index); }
void PhysicsState::Remove(Body& body) {
    Delist(bodies_, body.link_->index, [](Body& b) -> std::size_t& { return b.link_->index; });
}
void PhysicsState::Add(Shape& shape) { Enlist(shapes_, shape, shape.link_->index); }
void PhysicsState::Remove(Shape& shape) {
    Delist(shapes_, shape.link_->index, [](Shape& s) -> std::size_t& { return s.link_->index; });
}

void PhysicsState::Step(float seconds) {
    for (Body* body : bodies_) body->Sync();
    // Building a shape may build its body, which only adds to `bodies_`.
    for (Shape* shape : shapes_) shape->Sync();
    events_.BeginStep();
    world.Step(seconds, velocityIterations, positionIterations);
    for (Body* body : bodies_) body->link_->follower.WriteBack(body->object());
}

}  // namespace platform::detail
