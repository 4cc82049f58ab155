/*
 * Keeps a scene tree in which each object is owned by its parent's child list or, at the top, by
 * the engine's root list. Changes to activity and transform run down the subtree and tell watching
 * components, while counts of hooked components run up to the ancestors. World position, rotation
 * and scale are computed on first read and cached until a change here or above clears their bits.
 * Moves within the tree are reported to the engine.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

Object::Object(Engine& engine, std::string name)
    : engine_(&engine), life_(std::make_shared<LifeToken>()), name_(std::move(name)) {
    // Rebinding a copied `Ref<Object>` casts this untyped pointer straight back, so it must hold
    // exactly the Object address.
    life_->owner = this;
}

Object::~Object() = default;

namespace {
void StopSequencesInTree(Object& o) {
    for (auto& c : o.components()) c->StopAllSequences();
    for (auto& child : o.children()) StopSequencesInTree(*child);
}
}  // namespace

void Object::SetActive(bool active) {
    if (active_ == active) return;
    bool wasActive = activeInHierarchy();
    active_ = active;
    engine_->NoteLayoutChange();
    RefreshActivity();
    if (wasActive && !active) StopSequencesInTree(*this);
    // Runs after RefreshActivity, because under an inactive parent the object stays inactive and
    // its hooks must wait. During a build they wait too.
    if (!wasActive && activeInHierarchy() && !engine_->isBuilding()) RunCreatedHooks();
}

void Object::RunCreatedHooks() {
    if (!activeInHierarchy() || destroying_) return;
    // Components may be added by created hooks: index, don't iterate.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.createdCalled_) {
            // Set before the call, so a hook that leads back here cannot run Created twice.
            c.createdCalled_ = true;
            c.Created();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunCreatedHooks();
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // Taken before the move below empties `component`; the component itself stays at the same
    // address.
    Component& c = *component;
    components_.push_back(std::move(component));
    if (c.watchesObject_) watchers_.push_back(&c);
    const bool listed = c.definesHook(hookStarted | hookFixedStep | hookFrame);
    if (listed) CountListed(1);
    if (engine_->isBuilding()) {
        ++engine_->attachedWhileBuilding_;
        // True for an object this build did not make. It is queued once per component added, so it
        // can appear several times.
        if (buildNumber_ != engine_->buildNumber_) engine_->createAfterBuilding_.emplace_back(this);
    } else {
        engine_->ComponentAttached(listed);
    }
    if (!engine_->isBuilding() && activeInHierarchy() && !destroying_) {
        c.createdCalled_ = true;
        c.Created();
    }
}

// Needs an original whose `cloner_` is set, which AddComponent does only for copy-constructible
// types.
Component& Object::AttachCopy(const Component& original) {
    auto copy = original.cloner_(original);
    Component& c = *copy;
    Attach(std::move(copy));
    return c;
}

void Object::SetParent(Object* parent, bool keepWorldPosition) {
    if (parent == parent_) {
        // The index is one past the end and gets clamped, so the object becomes the last child.
        SetSiblingIndex(parent_ ? parent_->children_.size() : engine_->roots_.size());
        return;
    }
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before relinking, since these values derive from the old parent.
    Vec2 worldPos = position();
    float worldRot = rotation();
    Vec2 worldScale = lossyScale();

    auto& from = parent_ ? parent_->children_ : engine_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);
    auto& to = parent ? parent->children_ : engine_->roots_;
    to.push_back(std::move(self));
    // With 3 listed components in the subtree, the old ancestors lose 3 here and the new ones gain
    // 3 below; HookLists skips subtrees whose count is 0.
    if (parent_) parent_->CountListed(-listedBelow_);
    parent_ = parent;
    if (parent_) parent_->CountListed(listedBelow_);
    engine_->SubtreeMoved(*this);
    RefreshActivity();
    TransformChanged(everything);

    if (keepWorldPosition) {
        SetRotation(worldRot);
        Vec2 parentScale = parent ? parent->lossyScale() : Vec2{1, 1};
        // World scale 2 under a parent scale of 4 gives local 0.5; a zero parent axis gives 0
        // instead of a division by zero.
        SetLocalScale(
            {parentScale.x != 0 ? worldScale.x / parentScale.x : 0, parentScale.y != 0 ? worldScale.y / parentScale.y : 0});
        SetPosition(worldPos);
    }
}

std::size_t Object::siblingIndex() const {
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void Object::SetSiblingIndex(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    std::size_t from = siblingIndex();
    // The index is the final place, counted after removal: moving A to 2 in A, B, C leaves B, C,
    // then inserts A at the end.
    index = std::min(index, list.size() - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
    engine_->SubtreeMoved(*this);
}

// Searches an earlier child's whole subtree before the next child, so a deep match can win over a
// direct child.
Object* Object::FindChild(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Object* found = c->FindChild(name)) return found;
    }
    return nullptr;
}

Vec2 Object::TransformPoint(Vec2 local) const {
    // With scale 2, no rotation and position (10, 0), the local point (1, 3) becomes (12, 6) in
    // the parent's space.
    Vec2 p = local.Scaled(localScale_).Rotated(localRotation_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec2 Object::InverseTransformPoint(Vec2 world) const {
    // Undoes the outermost ancestor first, then each level in reverse order: position, rotation,
    // scale.
    Vec2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = (p - localPosition_).Rotated(-localRotation_);
    return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0};
}

// The cached values are computed exactly as they would be without the cache.
Vec2 Object::position() const {
    if (!(world_.valid & 1)) {
        world_.position = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
        world_.valid |= 1;
    }
    return world_.position;
}

void Object::SetPosition(Vec2 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

void Object::SetPoseFromWatcher(Vec2 worldPosition, std::optional<float> worldDegrees) {
    Vec2 position = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
    std::uint8_t stale = 0;
    if (position != localPosition_) {
        localPosition_ = position;
        stale |= movedOnly;
    }
    if (worldDegrees) {
        float degrees = parent_ ? *worldDegrees - parent_->rotation() : *worldDegrees;
        if (degrees != localRotation_) {
            localRotation_ = degrees;
            stale |= turned;
        }
    }
    // An unchanged pose leaves the version alone, so values derived from it stay usable.
    if (stale == 0) return;
    world_.valid &= std::uint8_t(~stale);
    ++world_.version;
    for (auto& child : children_) child->TransformChanged(Staleness(stale));
}

float Object::rotation() const {
    if (!(world_.valid & 2)) {
        // Angles are summed without wrapping: 350 under a parent at 20 reads 370.
        world_.rotation = parent_ ? parent_->rotation() + localRotation_ : localRotation_;
        world_.valid |= 2;
    }
    return world_.rotation;
}

void Object::SetRotation(float worldDegrees) { SetLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees); }

Vec2 Object::lossyScale() const {
    if (!(world_.valid & 4)) {
        world_.scale = parent_ ? parent_->lossyScale().Scaled(localScale_) : localScale_;
        world_.valid |= 4;
    }
    return world_.scale;
}

void Object::TransformChanged(Staleness stale) {
    // Cleared before the watchers are told, so one that reads this object's position gets the new
    // value. A turn clears bits 1 and 2, taking 7 to 4: the scale stays cached.
    world_.valid &= std::uint8_t(~stale);
    ++world_.version;
    TellWatchers();
    for (auto& child : children_) child->TransformChanged(stale);
}

void Object::RefreshActivity() {
    // Reads the parent's cached flag, so parents must be refreshed before their children.
    bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        TellWatchers();
    }
    for (auto& child : children_) child->RefreshActivity();
}

void Object::CountListed(std::int64_t delta) {
    for (Object* o = this; o; o = o->parent_) o->listedBelow_ += delta;
}

void Object::TellWatchers() {
    // Indexed because a watcher may attach another one and grow the list; the newcomer is then
    // told in the same pass.
    for (std::size_t i = 0; i < watchers_.size(); ++i) watchers_[i]->ObjectChanged();
}

}  // namespace platform
