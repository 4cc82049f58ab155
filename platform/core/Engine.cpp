/*
 * Owns the scene tree and drives it through frames and fixed steps, with building, copying, scene
 * loads and deferred destruction around them. RunFrame runs posted work, spends the accumulated
 * time on fixed steps, then runs frame hooks and waiting sequences. Destroy just marks and queues;
 * FlushDestroyed, called near the end of a step or frame and when a scene is cleared, runs the
 * destroyed hooks and frees the objects, so raw pointers gathered for a pass stay usable during
 * it. Builds nest through a depth counter, and created hooks wait until the outermost one ends.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/core/Scenes.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}

// Visits a parent before its children and siblings in list order. `f` must not add or remove
// objects, as that would invalidate the loops' iterators.
template <class F>
void ForEachObject(const std::vector<std::unique_ptr<Object>>& list, F&& f) {
    for (auto& o : list) {
        f(*o);
        ForEachObject(o->children(), f);
    }
}
}  // namespace

// Engines nest like a stack: each remembers the one before it and puts it back, which relies on
// destroying them in reverse order of construction.
Engine::Engine() : physics_(std::make_unique<PhysicsWorld>(*this)), previous_(CurrentEngine()) { CurrentEngine() = this; }

Engine::~Engine() {
    ClearScene();
    // ClearScene leaves the objects kept across scenes, so their destroyed hooks run here. The
    // physics world goes after the objects, so it still exists while their components are freed.
    for (auto& root : roots_) DestroyTree(*root);
    roots_.clear();
    physics_.reset();
    CurrentEngine() = previous_;
}

Engine* Engine::Current() { return CurrentEngine(); }

Object& Engine::NewObject(std::string name, Object* parent) {
    auto object = std::unique_ptr<Object>(new Object(*this, std::move(name)));
    Object& ref = *object;
    ref.parent_ = parent;
    ref.activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    if (isBuilding()) ref.buildNumber_ = buildNumber_;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    return ref;
}

Object& Engine::CreateObject(std::string name, Object* parent) { return NewObject(std::move(name), parent); }

void Engine::Destroy(Object& object) {
    if (object.destroying_) return;
    NoteLayoutChange();
    // The whole subtree is marked at once, so searches and hooks skip it from now on, but only its
    // top is queued: freeing that frees the rest.
    std::vector<Object*> stack{&object};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    pendingDestroy_.push_back(Ref<Object>(&object));
}

Object* Engine::FindWithTag(std::string_view tag) const {
    Object* found = nullptr;
    ForEachObject(roots_, [&](Object& o) {
        if (!found && o.tag_ == tag && o.activeInHierarchy() && !o.destroying_) found = &o;
    });
    return found;
}

std::vector<Object*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    ForEachObject(roots_, [&](Object& o) {
        if (o.tag_ == tag && o.activeInHierarchy() && !o.destroying_) found.push_back(&o);
    });
    return found;
}

Object* Engine::Find(std::string_view name) const {
    Object* found = nullptr;
    ForEachObject(roots_, [&](Object& o) {
        if (!found && o.name_ == name && o.activeInHierarchy() && !o.destroying_) found = &o;
    });
    return found;
}

void Engine::BeginBuilding() {
    // Only the outermost build resets the count and takes a new number; nested ones join it.
    if (building_++ > 0) return;
    attachedWhileBuilding_ = 0;
    ++buildNumber_;
}

void Engine::FinishBuilding(Object& root) {
    if (--building_ > 0) {
        createAfterBuilding_.emplace_back(&root);  // it may lie outside the outer subtree
        return;
    }
    hooks_.Built(root, attachedWhileBuilding_);
    root.RunCreatedHooks();
    RunCreatedHooksLeftByBuilding();
}

// Running them twice does nothing: each component's created hook comes once.
void Engine::RunCreatedHooksLeftByBuilding() {
    // The list is emptied before the loop, so a created hook that builds something can queue into
    // a fresh list without disturbing this one.
    for (const Ref<Object>& o : std::exchange(createAfterBuilding_, {}))
        if (o) o->RunCreatedHooks();
}

Object& Engine::Instantiate(const Template& t, Object* parent) {
    BeginBuilding();
    Object& root = NewObject(t.name, parent);
    if (t.build) t.build(root);
    FinishBuilding(root);
    return root;
}

Object& Engine::Instantiate(const Template& t, Vec2 position, float rotation, Object* parent) {
    BeginBuilding();
    Object& root = NewObject(t.name, parent);
    if (t.build) t.build(root);
    // Placed before the build finishes, so created hooks already see the final position and
    // rotation.
    root.SetPosition(position);
    root.SetRotation(rotation);
    FinishBuilding(root);
    return root;
}

// Copies the tree's objects and components; references are fixed up afterwards.
void CopyObjectTree(Engine& engine, const Object& from, Object& to, detail::CloneContext& context) {
    to.SetTag(from.tag());
    to.SetActive(from.activeSelf());
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    // Pairs the original's life token with the copy's, which is how references into the original
    // tree are later turned towards the copy.
    context.remap.emplace_back(from.life().get(), to.life());
    for (auto& c : from.components()) {
        if (!c->isCopyable()) {
            LogWarning("object \"" + from.name() + "\": a component cannot be copied and was left out");
            continue;
        }
        Component& copy = to.AttachCopy(*c);
        context.remap.emplace_back(c->life().get(), copy.life());
    }
    for (auto& child : from.children()) {
        Object& childCopy = engine.CreateObject(child->name(), &to);
        CopyObjectTree(engine, *child, childCopy, context);
    }
}

Object& Engine::Instantiate(const Object& original, Object* parent) {
    BeginBuilding();
    Object& root = NewObject(original.name(), parent);
    detail::CloneContext context;
    // The previous context is put back after the copying, so a copy made during another copy
    // leaves the outer one intact.
    auto* outer = std::exchange(detail::CloneContext::Current(), &context);
    CopyObjectTree(*this, original, root, context);
    detail::CloneContext::Current() = outer;
    // Rebinding waits until the whole tree is in the remap table, because a component may refer to
    // an object that was copied after it.
    for (auto& fixup : context.fixups) fixup.rebind(fixup.ref, context);
    FinishBuilding(root);
    return root;
}

Object& Engine::Instantiate(const Object& original, Vec2 position, float rotation, Object* parent) {
    // The depth goes to 1 here and to 2 in the inner Instantiate, whose finish drops it to 1 and
    // merely queues the root. The finish below reaches 0 and runs the created hooks.
    BeginBuilding();  // keep created hooks until the copy is placed
    Object& root = Instantiate(original, parent);
    root.SetPosition(position);
    root.SetRotation(rotation);
    FinishBuilding(root);
    return root;
}

void Engine::LoadScene(std::string name) { pendingScene_ = std::move(name); }

bool Engine::LoadSceneNow(std::string_view name) {
    const Scenes::Assembly* assembly = Scenes::Find(name);
    // An unknown name is turned away before anything is cleared, so the current scene stays as it
    // was.
    if (!assembly) {
        LogError("scene not found: \"" + std::string(name) + "\"");
        return false;
    }
    LoadSceneNow(*assembly, std::string(name));
    return true;
}

void Engine::ClearScene() {
    for (auto& root : roots_)
        if (!root->keepAcrossScenes_) Destroy(*root);
    FlushDestroyed();
    // Cleared after the flush, so waits queued by destroyed hooks go too.
    fixedWaiters_.clear();
    frameWaiters_.clear();
}

void Engine::LoadSceneNow(const std::function<void(Engine&)>& assembly, std::string name) {
    ClearScene();
    sceneName_ = std::move(name);
    // Kept roots stay at the front of the list: with two of them, the created hooks below start at
    // index 2. Indexing also copes with hooks that add roots and make the vector grow.
    std::size_t firstNew = roots_.size();
    BeginBuilding();
    assembly(*this);
    --building_;
    hooks_.Invalidate();
    // Created hooks of the new scene's objects, in tree order (kept objects already ran theirs).
    for (std::size_t i = firstNew; i < roots_.size(); ++i) roots_[i]->RunCreatedHooks();
    RunCreatedHooksLeftByBuilding();
    if (sceneBuiltHook) sceneBuiltHook(*this);
}

void Engine::LoadPendingScene() {
    if (pendingScene_.empty()) return;
    // The request is taken out before loading, so a load asked for by the new scene's created
    // hooks is kept for a later frame.
    std::string name = std::exchange(pendingScene_, {});
    LoadSceneNow(name);
}

const std::vector<Component*>& Engine::CollectOverlayComponents() {
    active_.clear();
    walk_.clear();
    // The walk uses a stack, so overlays and children are pushed in reverse to come out in their
    // list order. Activity of the ancestors is checked here because the walk itself looks just at
    // each object's own switch.
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
        if (const Object* o = it->get(); o && o->activeInHierarchy()) walk_.push_back(o);
    return CollectFromWalk();
}

const std::vector<Component*>& Engine::CollectFromWalk() {
    while (!walk_.empty()) {
        const Object* o = walk_.back();
        walk_.pop_back();
        if (!o->active_ || o->destroying_) continue;
        for (auto& c : o->components_)
            if (c->enabled && c->createdCalled_) active_.push_back(c.get());
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) walk_.push_back(it->get());
    }
    return active_;
}

void Engine::RunStartedHooks(const std::vector<Component*>& components) {
    for (Component* c : components) {
        // Asked again for each component, since an earlier hook may have switched it off or
        // destroyed it. One that is inactive now keeps its flag unset and can still start later.
        if (!c->startedCalled_ && c->isActiveAndEnabled()) {
            c->startedCalled_ = true;
            c->Started();
        }
    }
}

void Engine::QueueFixedStepWaiter(Component& owner, std::uint64_t id) {
    fixedWaiters_.push_back({Ref<Component>(&owner), id, time_.fixedStepCount, inFixedStep_});
}

void Engine::QueueFrameWaiter(Component& owner, std::uint64_t id) {
    frameWaiters_.push_back({Ref<Component>(&owner), id, time_.frameCount, inFixedStep_});
}

// Resumes the waiters that are due; those queued now or later wait for the next turn.
void Engine::ResumeWaiters(std::vector<Waiter>& waiters, bool framePhase, bool onlyOverlays) {
    std::vector<Waiter> due;
    std::vector<Waiter> later;
    for (auto& w : waiters) {
        // A wait queued in fixed step 7 carries stamp 7, so it is not due in that step but is in
        // step 8. A frame wait queued in a fixed step of frame 5 is due in frame 5 itself; one
        // queued by a frame hook there waits for frame 6.
        bool isDue = framePhase ? (w.stamp < time_.frameCount || w.queuedInFixedStep) : w.stamp < time_.fixedStepCount;
        if (isDue && onlyOverlays) {
            const Component* owner = w.owner.get();
            isDue = owner && IsUnderOverlay(owner->object());
        }
        (isDue ? due : later).push_back(std::move(w));
    }
    // Stored before anything is resumed, because a resumed sequence may queue its next wait into
    // this same vector.
    waiters = std::move(later);
    for (auto& w : due)
        if (Component* c = w.owner.get(); c && !c->object().isDestroying()) c->Resume(w.id);
}

void Engine::RunFixedStep() {
    inFixedStep_ = true;
    ++time_.fixedStepCount;
    time_.deltaTime = Time::fixedDeltaTime;

    // Activity is checked again at each call, as a hook may disable or destroy a component further
    // down the list.
    const auto& starting = hooks_.Snapshot(HookLists::started);
    const auto& stepping = hooks_.Snapshot(HookLists::fixedStep);
    RunStartedHooks(starting);
    for (Component* c : stepping)
        if (c->isActiveAndEnabled()) c->FixedStep();

    physics_->Step(Time::fixedDeltaTime);
    physics_->DispatchEvents();

    ResumeWaiters(fixedWaiters_, false);
    FlushDestroyed();
    // Advanced last, so hooks in this step read the time at which it began.
    time_.fixedTime += Time::fixedDeltaTime;
    inFixedStep_ = false;
}

void Engine::Post(std::function<void()> work) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back({-1, std::move(work)});
}

void Engine::PostAfter(double realSeconds, std::function<void()> work) {
    std::lock_guard lock(postedMutex_);
    // Reads the clock, which RunFrame changes without taking this lock; that is why it belongs to
    // the main thread, unlike Post.
    posted_.push_back({time_.realTime + realSeconds, std::move(work)});
}

void Engine::Cover(Object& overlay) {
    std::erase_if(overlays_, [](const Ref<Object>& o) { return !o || o->isDestroying(); });
    overlays_.emplace_back(&overlay);
}

bool Engine::covered() const {
    for (const Ref<Object>& o : overlays_)
        if (o && !o->isDestroying()) return true;
    return false;
}

bool Engine::IsUnderOverlay(const Object& object) const {
    for (const Object* o = &object; o; o = o->parent())
        for (const Ref<Object>& overlay : overlays_)
            if (overlay.get() == o) return true;
    return false;
}

void Engine::RunPosted() {
    std::vector<Posted> posted;
    {
        std::lock_guard lock(postedMutex_);
        // Work runs with the lock released, so it may call Post itself without deadlocking; what
        // it posts waits for the next frame.
        posted.swap(posted_);
    }
    std::vector<Posted> later;
    for (auto& p : posted) {
        // The clock has not yet taken in this frame's time. Work posted at 10 s with a delay of 1
        // s is due at 11 s and runs in the first frame that begins at 11 s or later.
        if (p.due <= time_.realTime)
            p.work();
        else
            later.push_back(std::move(p));
    }
    if (later.empty()) return;
    std::lock_guard lock(postedMutex_);
    // Work posted while this ran comes after what was already waiting.
    later.insert(later.end(), std::make_move_iterator(posted_.begin()), std::make_move_iterator(posted_.end()));
    posted_ = std::move(later);
}

void Engine::RunFrame(double realSeconds) {
    ++time_.frameCount;
    RunPosted();
    time_.realTime += realSeconds;
    time_.unscaledDeltaTime = static_cast<float>(realSeconds);

    // Time spent covered is not accumulated, so no burst of steps follows when the overlay goes.
    if (!covered()) {
        accumulator_ += realSeconds * time_.timeScale;
        int steps = 0;
        // A small tolerance keeps float drift from skipping a step that is due. A step that puts
        // up an overlay is the last: the time left waits beneath it.
        while (accumulator_ + 1e-9 >= Time::fixedDeltaTime && steps < Time::maxStepsPerFrame && !covered()) {
            RunFixedStep();
            // The tolerance can leave this slightly below zero; the next frame's time makes it up.
            accumulator_ -= Time::fixedDeltaTime;
            ++steps;
        }
        // Drops a backlog after a long frame: with a limit of 8, time for 20 steps runs 8, and the
        // 12 left over are cut to one.
        if (steps == Time::maxStepsPerFrame) accumulator_ = std::min(accumulator_, double(Time::fixedDeltaTime));
    }

    // Asked again, because a fixed step above may have put up an overlay. The frame's delta also
    // replaces the fixed one that the steps left behind.
    bool isCovered = covered();
    time_.deltaTime = isCovered ? 0.f : static_cast<float>(realSeconds * time_.timeScale);
    time_.time += time_.deltaTime;
    // Covered, only the overlays act: their walk is rare and keeps the covered order as it is.
    const auto& starting = isCovered ? CollectOverlayComponents() : hooks_.Snapshot(HookLists::started);
    const auto& framing = isCovered ? starting : hooks_.Snapshot(HookLists::frame);
    RunStartedHooks(starting);
    for (Component* c : framing)
        if (c->isActiveAndEnabled()) c->Frame();
    ResumeWaiters(frameWaiters_, true, isCovered);
    FlushDestroyed();
    // Loaded once this frame's hooks and sequences are done, so the tree is not replaced under
    // them; drawing below then shows the new scene.
    LoadPendingScene();
    input_.EndFrame();
    if (drawHook) drawHook(*this);
}

// Runs hooks from the children up and frees nothing, so the whole subtree still exists while they
// run. A component whose created hook has not run gets no destroyed hook.
void Engine::DestroyTree(Object& object) {
    for (auto& child : object.children_) DestroyTree(*child);
    for (auto& c : object.components_) {
        if (c->createdCalled_ && !c->destroyedCalled_) {
            c->destroyedCalled_ = true;
            c->Destroyed();
        }
        c->StopAllSequences();
    }
}

void Engine::FlushDestroyed() {
    // Destroyed hooks may destroy more objects: keep going until none is left.
    while (!pendingDestroy_.empty()) {
        auto batch = std::exchange(pendingDestroy_, {});
        hooks_.DropDestroying();  // the whole batch is marked already
        // A layout cached since the objects were marked may point into them: it is stale now.
        NoteLayoutChange();
        for (auto& ref : batch) {
            Object* o = ref.get();
            if (!o) continue;
            DestroyTree(*o);
            // Looked up after the hooks have run, since they may have changed the list.
            auto& list = o->parent_ ? o->parent_->children_ : roots_;
            auto it = std::find_if(list.begin(), list.end(), [o](auto& p) { return p.get() == o; });
            if (it != list.end()) {
                if (o->parent_) o->parent_->CountListed(-o->listedBelow_);
                // Taken out of the list before it is freed, so its destructors run after the erase
                // has finished and not in the middle of it.
                std::unique_ptr<Object> doomed = std::move(*it);
                list.erase(it);
            }
        }
    }
}

}  // namespace platform
