/*
 * Runs the sequences a component owns and ties its event subscriptions to its lifetime.
 * StartSequence stores the sequence under an id from the engine and runs it to its first wait;
 * later turns come through Resume with that id, which ignores ids no longer in the map. A sequence
 * stopped while it executes is merely flagged, and Resume erases it once control comes back.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace platform {

Component::Component() : life_(std::make_shared<LifeToken>()) { life_->owner = this; }

// A copy shares field values only: it has its own identity, no sequences, no subscriptions.
Component::Component(const Component& other)
    : enabled(*this, other.enabled),
      life_(std::make_shared<LifeToken>()),
      watchesObject_(other.watchesObject_),
      hooks_(other.hooks_),
      cloner_(other.cloner_) {
    life_->owner = this;
}

Component::~Component() {
    DestroySequences();
    for (auto& [token, subscription] : subscriptions_) subscription.Cancel();
}

EnabledSwitch& EnabledSwitch::operator=(bool on) {
    if (on == on_) return *this;
    on_ = on;
    // A component that has not joined an object yet has nothing to follow, so a write in its
    // constructor just stores the flag.
    if (owner_->watchesObject_ && owner_->object_) owner_->ObjectChanged();
    return *this;
}

Engine& Component::engine() const { return object_->engine(); }

bool Component::isActiveAndEnabled() const {
    return enabled && object_ && object_->activeInHierarchy() && !object_->isDestroying();
}

std::uint64_t Component::StartSequence(Sequence sequence) {
    // Zero means not started; real ids count up from 1. The object's activity is asked here, not
    // `enabled`.
    if (!sequence.valid() || !object_ || !object_->activeInHierarchy()) return 0;
    std::uint64_t id = engine().NextSequenceId();
    auto running = std::make_unique<RunningSequence>();
    running->root = std::move(sequence);
    running->state.id = id;
    running->state.owner = this;
    running->state.resumePoint = running->root.handle();
    // The promise keeps a raw pointer to the state, so the entry lives on the heap, where its
    // address outlasts changes to the map.
    running->root.handle().promise().state = &running->state;
    sequences_.emplace(id, std::move(running));
    Resume(id);
    return id;
}

void Component::Resume(std::uint64_t id) {
    auto it = sequences_.find(id);
    if (it == sequences_.end()) return;
    RunningSequence& s = *it->second;
    // Resuming a coroutine that is not suspended is undefined, so a nested call for the same id
    // returns here.
    if (s.stopped || s.running) return;
    s.running = true;
    s.state.resumePoint.resume();
    s.running = false;
    // The sequence may have ended, or stopped itself while it ran.
    if (s.state.done || s.stopped) sequences_.erase(id);
}

void Component::StopSequence(std::uint64_t id) {
    auto it = sequences_.find(id);
    if (it == sequences_.end()) return;
    if (it->second->running)
        it->second->stopped = true;  // destroyed when it suspends
    else
        sequences_.erase(it);
}

void Component::StopAllSequences() {
    for (auto it = sequences_.begin(); it != sequences_.end();) {
        if (it->second->running) {
            it->second->stopped = true;
            ++it;
        } else {
            it = sequences_.erase(it);
        }
    }
}

bool Component::IsSequenceRunning(std::uint64_t id) const {
    auto it = sequences_.find(id);
    return it != sequences_.end() && !it->second->stopped;
}

void Component::DestroySequences() { sequences_.clear(); }

Event::Token Component::Listen(Event& event, Event::Handler handler) {
    Event::Token token = event.Subscribe(std::move(handler));
    subscriptions_.emplace_back(token, Event::Subscription(event, token));
    return token;
}

}  // namespace platform
