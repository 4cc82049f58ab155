#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/HookLists.h"
#include "platform/core/Object.h"
#include "platform/core/Screen.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace platform {

class PhysicsWorld;

/// The running game: the scene tree, the clock, the physics world, input and the screen.
///
/// One fixed step, in order: due before-first-step hooks; fixed-step hooks; the physics
/// step; contact and trigger hooks; sequences waiting for a fixed step; deferred
/// destruction. One frame (`RunFrame`): fixed steps for the scaled real time (at most 8);
/// due before-first-step hooks; frame hooks; sequences waiting for a frame; deferred
/// destruction; a pending scene load; drawing. Nothing blocks.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The most recently constructed engine still alive.
    static Engine* Current();

    // Objects
    /// A new empty, active object under `parent` (or at the root).
    Object& CreateObject(std::string name, Object* parent = nullptr);
    /// Destroys the object and its children at the end of the current step or frame.
    void Destroy(Object& object);
    void Destroy(Object* object) {
        if (object) Destroy(*object);
    }
    /// The first active object with this tag (depth first over the roots), or nullptr.
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    /// The first active object with this name, or nullptr.
    Object* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

    // Templates
    /// Builds the template under `parent`; created hooks run once the whole tree exists.
    Object& Instantiate(const Template& t, Object* parent = nullptr);
    Object& Instantiate(const Template& t, Vec2 position, float rotation, Object* parent = nullptr);
    /// Copies a live object with its components' state; references into the copy are remapped.
    Object& Instantiate(const Object& original, Object* parent = nullptr);
    Object& Instantiate(const Object& original, Vec2 position, float rotation, Object* parent = nullptr);

    // Scenes
    /// Loads a registered scene at the end of the current frame.
    void LoadScene(std::string name);
    /// Loads a registered scene now (start-up and tests; never from inside a step or frame).
    /// False when the name is unknown.
    bool LoadSceneNow(std::string_view name);
    /// Builds an unregistered scene now, as a scene load would.
    void LoadSceneNow(const std::function<void(Engine&)>& assembly, std::string name = "test");
    const std::string& sceneName() const { return sceneName_; }

    // Time
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    /// One frame of `realSeconds` of real time.
    void RunFrame(double realSeconds);
    /// Exactly one fixed step, outside any frame (tests).
    void RunFixedStep();
    void RunFixedSteps(int count) {
        for (int i = 0; i < count; ++i) RunFixedStep();
    }
    bool inFixedStep() const { return inFixedStep_; }

    /// Counts changes that may move a UI layout: objects destroyed, moved to another parent or
    /// place among their siblings, switched on or off, and what layout rectangles note. A
    /// layout pass is skipped while it stays the same.
    std::uint64_t layoutChanges() const { return layoutChanges_; }
    void NoteLayoutChange() { ++layoutChanges_; }

    // Subsystems
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    PhysicsWorld& physics() { return *physics_; }
    /// Called at the end of every frame to draw it (set by the window or screenshot runner).
    std::function<void(Engine&)> drawHook;
    /// Called once a scene is built, before its first frame, so that what draws it can ready the
    /// pictures it shows (set by the window runner).
    std::function<void(Engine&)> sceneBuiltHook;

    /// Hands work to the main thread: it runs at the start of the next frame. Safe from any
    /// thread (SDK callbacks use it).
    void Post(std::function<void()> work);
    /// Hands work to the main thread after `realSeconds` of real time: it runs at the start of the
    /// first frame that begins that late. Main thread only (local services time their replies so).
    void PostAfter(double realSeconds, std::function<void()> work);

    /// Covers the game with `overlay` (a full-screen ad, a system prompt) for as long as that object
    /// lives. While covered the game stands still as an app does beneath another app's window: no
    /// fixed steps run and game time stays, and only components under an overlay get their frame
    /// hooks and frame sequences, so only an overlay's canvas sees the finger. Posted work still runs.
    void Cover(Object& overlay);
    /// Whether an overlay covers the game.
    bool covered() const;

    /// Asks the app to end after this frame (the back key in the menu of a desktop game).
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Used by sequences and components
    void QueueFixedStepWaiter(Component& owner, std::uint64_t sequenceId);
    void QueueFrameWaiter(Component& owner, std::uint64_t sequenceId);
    std::uint64_t NextSequenceId() { return ++lastSequenceId_; }
    /// True while a scene is assembled or a template built: created hooks wait for the end.
    bool isBuilding() const { return building_ > 0; }

private:
    friend class Object;
    struct Waiter {
        Ref<Component> owner;
        std::uint64_t id;
        std::uint64_t stamp;     // fixed step or frame counter when queued
        bool queuedInFixedStep;  // frame waiters queued during a fixed step resume this frame
    };

    Object& NewObject(std::string name, Object* parent);
    void BeginBuilding();
    /// A component joined an object in the tree: the hook lists are walked anew when it acts
    /// in hooks (`listed`).
    void ComponentAttached(bool listed) {
        if (listed) hooks_.Invalidate();
        NoteLayoutChange();
    }
    /// An object (and its subtree) moved in the tree.
    void SubtreeMoved(const Object& subtree) {
        hooks_.Moved(subtree);
        NoteLayoutChange();
    }
    // Components are freed only by deferred destruction, so raw pointers to them stay valid
    // for the rest of the step or frame that took the snapshot or collected them.
    /// The active components under the live overlays only (a covered frame walks them).
    const std::vector<Component*>& CollectOverlayComponents();
    const std::vector<Component*>& CollectFromWalk();
    bool IsUnderOverlay(const Object& object) const;
    void RunStartedHooks(const std::vector<Component*>& components);
    /// With `onlyOverlays`, waiters of components outside the overlays stay queued.
    void ResumeWaiters(std::vector<Waiter>& waiters, bool framePhase, bool onlyOverlays = false);
    void RunPosted();
    void FlushDestroyed();
    void DestroyTree(Object& object);
    void FinishBuilding(Object& root);
    void RunCreatedHooksLeftByBuilding();
    void LoadPendingScene();
    void ClearScene();

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Ref<Object>> pendingDestroy_;
    HookLists hooks_{roots_};
    std::size_t attachedWhileBuilding_ = 0;
    std::uint64_t buildNumber_ = 0;  ///< counts outermost builds; objects made in one carry it
    /// Objects outside the subtree being built that got components, and subtrees built inside
    /// another build: their created hooks run when the outermost build ends.
    std::vector<Ref<Object>> createAfterBuilding_;
    std::vector<Component*> active_;
    std::vector<const Object*> walk_;
    std::vector<Waiter> fixedWaiters_;
    std::vector<Waiter> frameWaiters_;
    std::string pendingScene_;
    std::string sceneName_;
    Time time_;
    double accumulator_ = 0;
    bool inFixedStep_ = false;
    int building_ = 0;
    std::uint64_t lastSequenceId_ = 0;
    std::uint64_t layoutChanges_ = 0;
    Input input_;
    Screen screen_;
    std::unique_ptr<PhysicsWorld> physics_;
    Engine* previous_ = nullptr;
    bool quitRequested_ = false;
    struct Posted {
        double due;  ///< real time at which it may run
        std::function<void()> work;
    };
    std::mutex postedMutex_;
    std::vector<Posted> posted_;
    std::vector<Ref<Object>> overlays_;
};

/// Claims a singleton slot for a manager that lives across scenes: when the slot is
/// already taken, the newcomer destroys its own object and this returns false.
template <class T>
bool ClaimSingleton(Ref<T>& instance, T& self, bool keepAcrossScenes = true) {
    if (instance && instance.get() != &self) {
        self.engine().Destroy(self.object());
        return false;
    }
    instance = Ref<T>(&self);
    if (keepAcrossScenes) {
        Object* root = &self.object();
        while (root->parent()) root = root->parent();
        root->KeepAcrossScenes();
    }
    return true;
}

}  // namespace platform
