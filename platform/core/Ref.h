#pragma once
#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

class Object;
class Component;

/// Identity of a live object or component; weak references watch it.
struct LifeToken {
    void* owner = nullptr;  ///< the Object* or Component* it belongs to
};
using Life = std::shared_ptr<LifeToken>;

namespace detail {
/// While a live tree is copied, every reference copied with it is recorded so it can be
/// pointed at the copy of its target once the whole tree exists.
struct CloneContext {
    struct Fixup {
        void* ref;
        void (*rebind)(void* ref, const CloneContext& context);
    };
    std::vector<Fixup> fixups;
    std::vector<std::pair<const LifeToken*, Life>> remap;  ///< original → copy
    const Life* Find(const LifeToken* original) const {
        for (auto& [from, to] : remap)
            if (from == original) return &to;
        return nullptr;
    }
    static CloneContext*& Current() {
        thread_local CloneContext* current = nullptr;
        return current;
    }
};
}  // namespace detail

/// A weak reference to an object or component: reads as empty once its target is destroyed.
/// Hold these, never raw pointers, across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    Ref(const Ref& other) : life_(other.life_), ptr_(other.ptr_) { RecordForClone(); }
    Ref& operator=(const Ref& other) {
        life_ = other.life_;
        ptr_ = other.ptr_;
        return *this;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.get());
    }

    /// The target, or nullptr once it is destroyed.
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? target->life() : std::weak_ptr<LifeToken>{};
    }

private:
    void RecordForClone() {
        if (auto* context = detail::CloneContext::Current(); context && !life_.expired())
            context->fixups.push_back({this, &Ref::Rebind});
    }
    static void Rebind(void* self, const detail::CloneContext& context) {
        auto& ref = *static_cast<Ref*>(self);
        auto original = ref.life_.lock();
        if (!original) return;
        const Life* copy = context.Find(original.get());
        if (!copy) return;  // target lies outside the copied tree: keep pointing at it
        if constexpr (std::is_base_of_v<Component, T>)
            ref.ptr_ = dynamic_cast<T*>(static_cast<Component*>((*copy)->owner));
        else
            ref.ptr_ = static_cast<T*>((*copy)->owner);
        ref.life_ = ref.ptr_ ? *copy : Life{};
    }

    std::weak_ptr<LifeToken> life_;
    T* ptr_ = nullptr;
};

}  // namespace platform
