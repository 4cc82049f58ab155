/*
 * Exercises the object tree: transforms through parents, lookup by name and tag, deferred
 * destruction, the order of component hooks, scene changes and singletons. Tests build objects
 * through the fixture's engine and, where hooks matter, advance it by hand with Steps or Frames.
 * Recorder components append lines such as "a:fixed" to the shared journal, which is then compared
 * with an expected list. A component added to an active object outside a scene build writes its
 * "created" line at once, so tests interested in later hooks clear the journal first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "platform/core/Scenes.h"
#include "tests/support/EngineFixture.h"

using namespace platform;
using testing_support::EngineFixture;
using testing_support::Recorder;

namespace {

using Objects = EngineFixture;

TEST_F(Objects, WorldTransformFollowsParents) {
    Object& parent = Create("parent");
    parent.SetLocalPosition({2, 1});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2});
    Object& child = Create("child", &parent);
    child.SetLocalPosition({1, 0});

    // (1,0) scaled by 2 → (2,0), turned 90° → (0,2), moved by (2,1) → (2,3).
    EXPECT_NEAR(child.position().x, 2, 1e-5);
    EXPECT_NEAR(child.position().y, 3, 1e-5);
    EXPECT_FLOAT_EQ(child.rotation(), 90);
    EXPECT_EQ(child.lossyScale(), Vec2(2, 2));

    // Setting a world position runs the same chain backwards: (2,5) less (2,1) is (0,4), turned
    // back by 90° it is (4,0), and halved by the scale it is (2,0).
    child.SetPosition({2, 5});
    EXPECT_NEAR(child.localPosition().x, 2, 1e-5);  // 4 up in world = 2 along local x
    EXPECT_NEAR(child.localPosition().y, 0, 1e-5);
}

// Counts how often its object tells it of a change.
class Watcher final : public Component {
public:
    // Without this call the object would not report its changes to the component, and the count
    // would stay at zero.
    Watcher() { WatchObject(); }
    int told = 0;

protected:
    void ObjectChanged() override { ++told; }
};

// A move made by one of an object's own watchers (a body writing back its step) lands where
// SetPosition and SetRotation would put it, and only the watchers below the object hear of it.
TEST_F(Objects, AMoveByAnOwnWatcherTellsOnlyTheWatchersBelow) {
    // Builds the same three-level chain for each name. The parent is moved and turned and the
    // mover scaled unevenly, so turning a world pose into a local one takes real work and a
    // shortcut would show as a difference between the twins.
    auto tree = [&](const char* name) -> std::pair<Object*, Object*> {
        Object& parent = Create(std::string(name) + "-parent");
        parent.SetLocalPosition({1, 2});
        parent.SetLocalRotation(30);
        Object& mover = Create(name, &parent);
        mover.SetLocalScale({2, 1});
        Object& child = Create(std::string(name) + "-child", &mover);
        child.SetLocalPosition({1, 0});
        return {&mover, &child};
    };
    auto [mover, child] = tree("quiet");
    auto [twin, twinChild] = tree("plain");
    // The watchers are added only now, after the trees are in place, so the moves made while
    // building are not counted. The twin needs none: it only supplies the expected pose.
    auto& own = mover->AddComponent<Watcher>();
    auto& below = child->AddComponent<Watcher>();

    mover->SetPoseFromWatcher({4, -3}, 75.f);
    twin->SetPosition({4, -3});
    twin->SetRotation(75);
    EXPECT_EQ(own.told, 0);
    EXPECT_EQ(below.told, 1);  // once for both changes
    // Compared exactly, not within a tolerance: the quiet path must give the very same numbers as
    // the two plain setters.
    EXPECT_EQ(mover->localPosition(), twin->localPosition());
    EXPECT_EQ(mover->localRotation(), twin->localRotation());
    EXPECT_EQ(child->position(), twinChild->position());
    EXPECT_EQ(child->rotation(), twinChild->rotation());

    // Without a rotation it keeps its own; the pose it has already changes nothing.
    mover->SetPoseFromWatcher({5, -3}, std::nullopt);
    // The twin was left at the rotation set before, so it still serves as the expected value,
    // though its position no longer matches.
    EXPECT_EQ(mover->localRotation(), twin->localRotation());
    EXPECT_EQ(below.told, 2);
    mover->SetPoseFromWatcher({5, -3}, std::nullopt);
    EXPECT_EQ(below.told, 2);
    EXPECT_EQ(own.told, 0);
}

// Under a, c stands at (5,0) + (1,1) = (6,1) in the world. Its new parent b was never moved, so
// keeping that position means that the local position has to change with the parent.
TEST_F(Objects, ReparentingKeepsWorldPositionAndOrdersChildren) {
    Object& a = Create("a");
    a.SetLocalPosition({5, 0});
    Object& b = Create("b");
    Object& c = Create("c", &a);
    c.SetLocalPosition({1, 1});
    c.SetParent(&b);
    EXPECT_EQ(c.parent(), &b);
    EXPECT_EQ(a.childCount(), 0u);
    EXPECT_NEAR(c.position().x, 6, 1e-5);

    Object& d = Create("d", &b);
    Object& e = Create("e", &b);
    // The children stand as c, d, e in the order they were attached; moving e to index 0 shifts
    // the others back without swapping them.
    e.SetSiblingIndex(0);
    EXPECT_EQ(&b.child(0), &e);
    EXPECT_EQ(&b.child(1), &c);
    EXPECT_EQ(&b.child(2), &d);
    EXPECT_EQ(b.FindChild("d"), &d);
}

TEST_F(Objects, FindByTagSkipsInactiveAndDestroying) {
    Object& a = Create("a");
    a.SetTag("block");
    Object& holder = Create("holder");
    Object& b = Create("b", &holder);
    b.SetTag("block");
    EXPECT_EQ(engine.FindWithTag("block"), &a);
    EXPECT_EQ(engine.FindAllWithTag("block").size(), 2u);
    // No step or frame runs after this, so a still exists; the search must skip it merely because
    // it is marked for destruction.
    engine.Destroy(a);
    EXPECT_EQ(engine.FindWithTag("block"), &b);
    // Switching off the parent hides b from the search, although b's own flag stays on.
    holder.SetActive(false);
    EXPECT_EQ(engine.FindWithTag("block"), nullptr);
    EXPECT_TRUE(b.activeSelf());
    EXPECT_FALSE(b.activeInHierarchy());
}

TEST_F(Objects, HandleReadsEmptyAtEndOfStepNotBefore) {
    struct Killer : Component {
        Ref<Object> victim;
        bool sawVictimAfterDestroy = false;
        void FixedStep() override {
            // The handle is empty on any step after the victim is gone, and dereferencing it then
            // would be invalid.
            if (!victim) return;
            engine().Destroy(*victim);
            sawVictimAfterDestroy = static_cast<bool>(victim);
        }
    };
    Object& victim = Create("victim");
    Object& grandchild = Create("grandchild", &Create("child", &victim));
    // After the step the plain references to these objects dangle; only the handles may still be
    // asked, as they can tell that their object is gone.
    Ref<Object> victimRef(victim), grandchildRef(grandchild);
    auto& killer = Create("killer").AddComponent<Killer>();
    killer.victim = victimRef;

    Steps(1);
    EXPECT_TRUE(killer.sawVictimAfterDestroy);  // still there inside the step
    EXPECT_FALSE(victimRef);                    // gone at its end
    EXPECT_FALSE(grandchildRef);                // with its children
    EXPECT_EQ(engine.roots().size(), 1u);
}

TEST_F(Objects, DestroyedHooksRunForTheWholeTreeOnce) {
    Object& parent = Create("parent");
    parent.AddComponent<Recorder>(journal, "parent");
    Create("child", &parent).AddComponent<Recorder>(journal, "child");
    journal.clear();
    engine.Destroy(parent);
    // The second call on an object already marked must not make its hooks run twice.
    engine.Destroy(parent);
    EXPECT_TRUE(journal.empty());  // deferred
    Frames(1);
    // Children hear of it before their parent, so a parent's hook runs after those of everything
    // beneath it.
    EXPECT_EQ(journal, (std::vector<std::string>{"child:destroyed", "parent:destroyed"}));
}

TEST_F(Objects, HookOrderWithinAStepAndAFrame) {
    Create("a").AddComponent<Recorder>(journal, "a");
    Create("b").AddComponent<Recorder>(journal, "b");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "b:created"}));  // at once, outside a scene build
    journal.clear();
    // This frame is just long enough for one fixed step. Each hook runs for all objects before the
    // next hook begins: a and b both start before either takes its step, and both step before
    // either gets its frame call.
    engine.RunFrame(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:started", "b:started", "a:fixed", "b:fixed", "a:frame", "b:frame"}));
}

// The engine keeps per-hook lists instead of walking the tree each step: whatever happens to
// the tree, a step must still call the components in the order a depth-first walk meets them.
TEST_F(Objects, FixedStepsFollowTheTreeOrderThroughEveryChange) {
    // Works out the right order from the tree alone, as a model to hold against the engine's
    // lists: an object's own components in the order they were added, then its children, one root
    // after another.
    auto expected = [&] {
        std::vector<std::string> order;
        std::function<void(const Object&)> walk = [&](const Object& o) {
            // Returning here leaves out the whole subtree, not just this object, as an inactive or
            // dying parent silences everything below it.
            if (!o.activeSelf() || o.isDestroying()) return;
            for (auto& c : o.components())
                if (auto* r = dynamic_cast<Recorder*>(c.get()); r && r->enabled) order.push_back(r->label + ":fixed");
            for (auto& child : o.children()) walk(*child);
        };
        for (auto& root : engine.roots()) walk(*root);
        return order;
    };
    // Runs one step and keeps only its fixed lines, since newly made components also write created
    // and started lines.
    auto stepped = [&] {
        journal.clear();
        Steps(1);
        std::vector<std::string> fixed;
        for (auto& line : journal)
            if (line.ends_with(":fixed")) fixed.push_back(line);
        return fixed;
    };
    Object& a = Create("a");
    a.AddComponent<Recorder>(journal, "a");
    Object& a1 = Create("a1", &a);
    a1.AddComponent<Recorder>(journal, "a1");
    Object& b = Create("b");
    b.AddComponent<Recorder>(journal, "b");
    Object& b1 = Create("b1", &b);
    b1.AddComponent<Recorder>(journal, "b1");
    Object& holder = Create("holder");  // acts in no hook itself, its child does
    Create("h1", &holder).AddComponent<Recorder>(journal, "h1");
    Template bare{"bare", [](Object& o) { o.SetTag("bare"); }};
    Template reaching{"reaching", [&](Object&) { b.AddComponent<Recorder>(journal, "b-reached"); }};
    int made = 0;
    // Every instance takes a new number and gives it to both of its components, t1 and t1i for the
    // first, so the instances can be told apart in the order.
    Template two{"two", [&](Object& o) {
                     o.AddComponent<Recorder>(journal, "t" + std::to_string(++made));
                     engine.CreateObject("inner", &o).AddComponent<Recorder>(journal, "t" + std::to_string(made) + "i");
                 }};
    // Its instance gets no component of its own, but building it creates a second instance at the
    // root, in the middle of the outer build and in another part of the tree.
    Template nesting{"nesting", [&](Object&) { engine.Instantiate(two); }};
    // The changes add up: each works on the tree the earlier ones left behind. Their order
    // therefore matters; the object tagged by the bare template must exist before it is looked up
    // and moved, and b1 must not be used once it is destroyed.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"a template at the end of the tree", [&] { engine.Instantiate(two); }},
        {"a template under the first root", [&] { engine.Instantiate(two, &a); }},
        {"a component on an object in the middle", [&] { a1.AddComponent<Recorder>(journal, "a1bis"); }},
        {"a child moved to the other root", [&] { a1.SetParent(&b); }},
        {"a root moved to the front", [&] { b.SetSiblingIndex(0); }},
        {"a template under a child with a sibling after it", [&] { engine.Instantiate(two, &b1); }},
        {"a subtree switched off", [&] { b.SetActive(false); }},
        {"a component switched off", [&] { a.GetComponent<Recorder>()->enabled = false; }},
        {"the subtree back on", [&] { b.SetActive(true); }},
        {"an object destroyed", [&] { engine.Destroy(b1); }},
        {"a copy of a live tree at the end", [&] { engine.Instantiate(b); }},
        {"a copy under a child", [&] { engine.Instantiate(a, &a1); }},
        {"a template without hooks under the first root", [&] { engine.Instantiate(bare, &a); }},
        {"a root without hooks of its own moved to the front", [&] { holder.SetSiblingIndex(0); }},
        {"a template without hooks adding one elsewhere", [&] { engine.Instantiate(reaching, &a); }},
        {"a child without hooks moved", [&] { engine.Find("bare")->SetParent(&b); }},
        {"a template building another one at the end of the tree", [&] { engine.Instantiate(nesting, &a1); }},
    };
    for (auto& [change, make] : changes) {
        make();
        // Taken before the step runs, while a destroyed object is still in the tree and only
        // marked, so the model judges the same tree that the step will meet.
        std::vector<std::string> want = expected();
        EXPECT_EQ(stepped(), want) << "after " << change;
    }
}

TEST_F(Objects, InactiveObjectsGetNoHooksUntilActivated) {
    Load([&](Engine& e) {
        Object& o = e.CreateObject("sleeper");
        // Switched off before the component is added, so that even its created hook is held back.
        o.SetActive(false);
        o.AddComponent<Recorder>(journal, "s");
    });
    Frames(3, 0.02);
    EXPECT_TRUE(journal.empty());
    engine.Find("sleeper");  // inactive objects are not found
    EXPECT_EQ(engine.Find("sleeper"), nullptr);
    // Reached through the roots, because the search by name does not return inactive objects.
    // Activation runs the created hook at once, while the started hook waits for the next step.
    engine.roots()[0]->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"s:created"}));
    Steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"s:created", "s:started", "s:fixed"}));
}

TEST_F(Objects, DisabledComponentGetsNoHooks) {
    auto& r = Create("a").AddComponent<Recorder>(journal, "a");
    r.enabled = false;
    // Drops the created line, which was written before the component was disabled.
    journal.clear();
    Frames(2, 0.02);
    EXPECT_TRUE(journal.empty());
    // The started hook was put off, not lost: it runs on the first step after enabling, ahead of
    // the fixed one.
    r.enabled = true;
    Steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:started", "a:fixed"}));
}

TEST_F(Objects, ComponentAddedDuringStepStartsNextStep) {
    struct Spawner : Component {
        std::vector<std::string>* journal;
        explicit Spawner(std::vector<std::string>& j) : journal(&j) {}
        void FixedStep() override {
            // Testing for one step count makes this spawn a single object. If it also ran in the
            // step that created it, the journal would hold two "late:fixed" lines after two steps.
            if (engine().time().fixedStepCount == 1) engine().CreateObject("late").AddComponent<Recorder>(*journal, "late");
        }
    };
    Create("spawner").AddComponent<Spawner>(journal);
    Steps(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"late:created", "late:started", "late:fixed"}));
}

TEST_F(Objects, SceneLoadKeepsSurvivorsAndRunsCreatedHooksAfterAssembly) {
    Scenes::Register("test-first", [&](Engine& e) {
        Object& keeper = e.CreateObject("keeper");
        keeper.KeepAcrossScenes();
        e.CreateObject("temp").AddComponent<Recorder>(journal, "temp");
        // Written as the builder's last act. It comes before "temp:created" in the journal, which
        // shows that created hooks wait until the whole scene stands, so they may look for objects
        // built after their own.
        journal.push_back("assembled");
    });
    Scenes::Register("test-second", [&](Engine& e) { e.CreateObject("second"); });
    ASSERT_TRUE(engine.LoadSceneNow("test-first"));
    EXPECT_EQ(journal, (std::vector<std::string>{"assembled", "temp:created"}));
    // Unlike LoadSceneNow this only asks for the change, so the code that calls it can go on using
    // the old scene's objects until the frame ends.
    engine.LoadScene("test-second");
    EXPECT_NE(engine.Find("temp"), nullptr);  // loads at the end of the frame
    Frames(1);
    EXPECT_EQ(engine.Find("temp"), nullptr);
    EXPECT_NE(engine.Find("keeper"), nullptr);
    EXPECT_NE(engine.Find("second"), nullptr);
    EXPECT_EQ(engine.sceneName(), "test-second");
    EXPECT_FALSE(engine.LoadSceneNow("no-such-scene"));
}

struct Manager : Component {
    // Shared by all managers and kept across scene loads. Being a handle, it empties itself when
    // its object is destroyed, so no hook has to reset it.
    static inline Ref<Manager> Instance;
    bool claimed = false;
    void Created() override { claimed = ClaimSingleton(Instance, *this); }
};

TEST_F(Objects, SingletonNewcomerDestroysItselfAndInstanceClearsWithItsObject) {
    Scenes::Register("test-menu", [](Engine& e) { e.CreateObject("manager").AddComponent<Manager>(); });
    engine.LoadSceneNow("test-menu");
    Manager* first = Manager::Instance.get();
    ASSERT_NE(first, nullptr);
    engine.LoadSceneNow("test-menu");  // the menu again: a second manager is created
    // Gives the newcomer's deferred destruction a frame to finish; before that both managers could
    // still be among the roots.
    Frames(1);
    EXPECT_EQ(Manager::Instance.get(), first);
    int managers = 0;
    for (auto& r : engine.roots()) managers += r->GetComponent<Manager>() != nullptr;
    EXPECT_EQ(managers, 1);
    // The manager outlives scene loads, so it has to be destroyed explicitly.
    engine.Destroy(first->object());
    Frames(1);
    EXPECT_FALSE(Manager::Instance);
}

}  // namespace
