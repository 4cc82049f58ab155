#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Collision.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace platform {

class Engine;
class Object;

/// A behaviour attached to an object. Hooks run only while the object is active in the
/// hierarchy and the component is enabled. Copying a live object copies its components
/// with their copy constructors; `Ref` fields that point into the copied tree are remapped.
class Component {
public:
    Component();
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Object& object() const { return *object_; }
    Engine& engine() const;
    const Life& life() const { return life_; }

    /// A disabled component gets no hooks (its sequences keep running, as they belong to it).
    bool enabled = true;
    bool isActiveAndEnabled() const;
    /// Components whose type is copy-constructible can be copied with their object.
    /// Their copy constructors must not make temporary `Ref`s (copies are remapped in place).
    bool isCopyable() const { return cloner_ != nullptr; }

    /// Starts a sequence; it runs at once up to its first wait. Returns its id.
    std::uint64_t StartSequence(Sequence sequence);
    void StopSequence(std::uint64_t id);
    void StopAllSequences();
    bool IsSequenceRunning(std::uint64_t id) const;
    std::size_t RunningSequenceCount() const { return sequences_.size(); }

    /// Subscribes to an event for as long as this component lives.
    Event::Token Listen(Event& event, Event::Handler handler);
    /// Ends a subscription made with `Listen`.
    void Unlisten(Event& event, Event::Token token);

    // Hooks (empty by default).
    virtual void Created() {}
    virtual void Started() {}
    virtual void FixedStep() {}
    virtual void Frame() {}
    virtual void ContactBegin(const Collision&) {}
    virtual void ContactEnd(const Collision&) {}
    virtual void TriggerEntered(const Collision&) {}
    virtual void TriggerOccupied(const Collision&) {}
    virtual void TriggerLeft(const Collision&) {}
    virtual void Destroyed() {}

private:
    friend class Object;
    friend class Engine;
    friend struct NextFixedStep;
    friend struct NextFrame;

    struct RunningSequence {
        Sequence root;
        SequenceState state;
        bool running = false;
        bool stopped = false;
    };
    void Resume(std::uint64_t id);
    void DestroySequences();

    Object* object_ = nullptr;
    Life life_;
    bool createdCalled_ = false;
    bool startedCalled_ = false;
    bool destroyedCalled_ = false;
    std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
    std::map<std::uint64_t, std::unique_ptr<RunningSequence>> sequences_;
    std::vector<std::pair<Event::Token, Event::Subscription>> subscriptions_;
};

}  // namespace platform
