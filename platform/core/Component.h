#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Collision.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace platform {

class Component;
class Engine;
class Object;

/// A component's `enabled` switch: reads and writes as a bool. A write that changes it is
/// passed on to the component at once, so the physics follows a plain `shape.enabled = false`.
class EnabledSwitch {
public:
    EnabledSwitch(Component& owner, bool on) : owner_(&owner), on_(on) {}
    EnabledSwitch(const EnabledSwitch&) = delete;
    EnabledSwitch& operator=(const EnabledSwitch& other) { return *this = bool(other); }
    EnabledSwitch& operator=(bool on);
    operator bool() const { return on_; }

private:
    Component* owner_;
    bool on_;
};

/// The hooks a component type defines, as bits: the engine calls a hook only on the
/// components that define it.
enum HookBits : std::uint8_t {
    hookStarted = 1,
    hookFixedStep = 2,
    hookFrame = 4,
    hookContacts = 8,
    allHooks = 15,
};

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
    EnabledSwitch enabled{*this, true};
    bool isActiveAndEnabled() const;
    /// True when the component's type defines one of these hooks (`HookBits`).
    bool definesHook(std::uint8_t bits) const { return (hooks_ & bits) != 0; }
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

protected:
    /// For components that follow their object (physics): `ObjectChanged` is called when the
    /// object or an ancestor moves, turns, scales, changes parent or activity, and when
    /// `enabled` changes. Called in the constructor, before the component joins its object.
    void WatchObject() { watchesObject_ = true; }
    virtual void ObjectChanged() {}

private:
    friend class Object;
    friend class Engine;
    friend class EnabledSwitch;
    friend class HookLists;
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
    bool watchesObject_ = false;
    std::uint8_t hooks_ = allHooks;
    std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
    std::map<std::uint64_t, std::unique_ptr<RunningSequence>> sequences_;
    std::vector<std::pair<Event::Token, Event::Subscription>> subscriptions_;
};

namespace detail {
template <class P>
constexpr bool isComponentHook =
    std::is_same_v<P, void (Component::*)()> || std::is_same_v<P, void (Component::*)(const Collision&)>;
}  // namespace detail

/// The hooks `T` defines; one it keeps out of view (private) counts as defined.
template <class T>
constexpr std::uint8_t HookBitsOf() {
#define BRICKLIGHT_DEFINES(hook)                                 \
    [] {                                                         \
        if constexpr (requires { &T::hook; })                    \
            return !detail::isComponentHook<decltype(&T::hook)>; \
        else                                                     \
            return true;                                         \
    }()
    std::uint8_t bits = 0;
    if (BRICKLIGHT_DEFINES(Started)) bits |= hookStarted;
    if (BRICKLIGHT_DEFINES(FixedStep)) bits |= hookFixedStep;
    if (BRICKLIGHT_DEFINES(Frame)) bits |= hookFrame;
    if (BRICKLIGHT_DEFINES(ContactBegin) || BRICKLIGHT_DEFINES(ContactEnd) || BRICKLIGHT_DEFINES(TriggerEntered) ||
        BRICKLIGHT_DEFINES(TriggerOccupied) || BRICKLIGHT_DEFINES(TriggerLeft))
        bits |= hookContacts;
#undef BRICKLIGHT_DEFINES
    return bits;
}

}  // namespace platform
