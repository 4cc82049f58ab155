#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace platform {

class Engine;

/// A node of the scene tree: name, tag, active flag, transform, children and components.
/// Objects are created and destroyed through the `Engine`; hold them by `Ref<Object>`.
class alignas(64) Object final {
public:
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Engine& engine() const { return *engine_; }
    const Life& life() const { return life_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return active_; }
    /// Kept up to date on every change of activity or parent, so reading it is free.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating runs the created hook of components that never ran it; deactivating
    /// stops every sequence in the subtree.
    void SetActive(bool active);

    /// Survives scene loads (only meaningful on a root object).
    void KeepAcrossScenes() { keepAcrossScenes_ = true; }
    bool keptAcrossScenes() const { return keepAcrossScenes_; }
    /// Destruction was asked for and happens at the end of the step or frame.
    bool isDestroying() const { return destroying_; }

    // Hierarchy
    Object* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Object& child(std::size_t index) const { return *children_.at(index); }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    /// Moves this object under a new parent (nullptr: to the scene root), as its last child.
    /// With `keepWorldPosition` its world position, rotation and scale stay as they were.
    void SetParent(Object* parent, bool keepWorldPosition = true);
    std::size_t siblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    /// The first descendant (depth first) with this name, or nullptr.
    Object* FindChild(std::string_view name) const;

    // Transform (world values derive from the parents'; they are cached until this object
    // or an ancestor changes). Setting the value an object already has changes nothing, so
    // nothing below it is told: a parent holding many children stays cheap to "reset".
    Vec2 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        TransformChanged(movedOnly);
    }
    float localRotation() const { return localRotation_; }  ///< degrees, counter-clockwise
    void SetLocalRotation(float degrees) {
        if (degrees == localRotation_) return;
        localRotation_ = degrees;
        TransformChanged(turned);
    }
    Vec2 localScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) {
        if (s == localScale_) return;
        localScale_ = s;
        TransformChanged(scaled);
    }
    Vec2 position() const;
    void SetPosition(Vec2 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    /// A move made by one of the object's own watching components (a physics body writing
    /// back where its step took it), which it and the others on the object need not hear of:
    /// as `SetPosition` and then `SetRotation` (when a rotation is given), but only the
    /// watchers below the object are told.
    void SetPoseFromWatcher(Vec2 worldPosition, std::optional<float> worldDegrees);
    Vec2 lossyScale() const;
    /// Changes whenever the world transform may have changed (this object or an ancestor moved,
    /// turned, was scaled or changed parent), so that values derived from it can be kept.
    std::uint32_t transformVersion() const { return world_.version; }
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    // Components
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        if constexpr (std::is_copy_constructible_v<T>)
            component->cloner_ = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        component->hooks_ = HookBitsOf<T>();
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    /// This object's component or the first one found among its descendants (depth first).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& c : children_)
            if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class HookLists;
    friend void CopyObjectTree(Engine&, const Object&, Object&, detail::CloneContext&);
    Object(Engine& engine, std::string name);
    void Attach(std::unique_ptr<Component> component);
    Component& AttachCopy(const Component& original);
    void RunCreatedHooks();
    /// Which cached world values a change of the local transform makes stale, in the whole subtree.
    enum Staleness : std::uint8_t { movedOnly = 1, turned = 1 | 2, scaled = 1 | 4, everything = 7 };
    /// Drops cached world values of this subtree and tells its watching components.
    void TransformChanged(Staleness stale);
    /// Recomputes `activeInHierarchy` over this subtree; watching components whose object
    /// changed are told.
    void RefreshActivity();
    void TellWatchers();
    /// Adds `delta` to the count of listed components of this object and its ancestors.
    void CountListed(std::int64_t delta);

    // The tree and the transform first, close together: physics moves hundreds of objects
    // every step, and each move reads these and nothing else of the object.
    Engine* engine_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<Component*> watchers_;  ///< the components that watch it, in order
    Vec2 localPosition_;
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    struct WorldCache {
        Vec2 position;
        float rotation = 0;
        Vec2 scale;
        std::uint8_t valid = 0;  ///< bits of `Staleness`: position 1, rotation 2, scale 4
        std::uint32_t version = 0;
    };
    mutable WorldCache world_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool keepAcrossScenes_ = false;
    bool destroying_ = false;
    Life life_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::uint64_t buildNumber_ = 0;  ///< the engine's build that made it, 0 outside one
    /// Components with a first-step, step or frame hook in this subtree: the engine's lists
    /// skip subtrees without any when they walk the tree.
    std::int64_t listedBelow_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
