/*
 * Builds small object trees from templates and checks what comes out: where the new root sits,
 * when created hooks run, and how references survive a copy. Pair() supplies a two-level tree
 * whose root points at its own child, so a copy that shared the old pointer would show up at once.
 * Counter holds the references to be checked, while Recorder writes hook calls into the fixture's
 * journal, which the build function also writes to so that the two can be ordered.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace platform;
using testing_support::EngineFixture;
using testing_support::Recorder;

namespace {

using Templates_ = EngineFixture;

// Carries plain state and references held singly, by component type and in a vector, so that one
// copy exercises them all.
struct Counter : Component {
    int count = 0;
    Ref<Object> target;    // points inside or outside the tree
    Ref<Counter> sibling;  // a component inside the tree
    std::vector<Ref<Object>> list;
};

Template Pair() {
    return {"pair", [](Object& root) {
                root.SetTag("pair");
                // The child must exist before the root's target can be bound to it below.
                Object& child = root.engine().CreateObject("child", &root);
                child.AddComponent<Counter>();
                auto& c = root.AddComponent<Counter>();
                c.target = Ref<Object>(child);
            }};
}

TEST_F(Templates_, RegisteredTemplateIsFoundByPathAndBuiltUnderParent) {
    platform::Templates::Register("Test/pair", Pair());
    const Template* t = platform::Templates::Find("Test/pair");
    ASSERT_NE(t, nullptr);
    Object& parent = Create("parent");
    Object& made = engine.Instantiate(*t, {3, 4}, 0, &parent);
    EXPECT_EQ(made.parent(), &parent);
    EXPECT_EQ(made.name(), "pair");
    EXPECT_EQ(made.position(), Vec2(3, 4));
    EXPECT_EQ(made.GetComponent<Counter>()->target.get(), &made.child(0));
    EXPECT_EQ(platform::Templates::Find("Test/missing"), nullptr);
}

TEST_F(Templates_, CreatedHooksRunOnceTheWholeTreeExists) {
    Template t{"t", [&](Object& root) {
                   root.AddComponent<Recorder>(journal, "root");
                   journal.push_back("built-root");
                   root.engine().CreateObject("kid", &root).AddComponent<Recorder>(journal, "kid");
                   journal.push_back("built-kid");
               }};
    engine.Instantiate(t);
    // Both created hooks come after the last line of the build function, the parent's before the
    // child's, so a hook may rely on children built after its own component.
    EXPECT_EQ(journal, (std::vector<std::string>{"built-root", "built-kid", "root:created", "kid:created"}));
}

TEST_F(Templates_, CopyKeepsStateAndRemapsReferencesInsideTheTree) {
    Object& outside = Create("outside");
    Object& original = engine.Instantiate(Pair());
    auto& rootCounter = *original.GetComponent<Counter>();
    auto& childCounter = *original.child(0).GetComponent<Counter>();
    rootCounter.count = 7;
    rootCounter.sibling = Ref<Counter>(childCounter);
    // One entry inside the tree and one outside, so remapping has to be decided per element and
    // not for the list as a whole.
    rootCounter.list = {Ref<Object>(original.child(0)), Ref<Object>(outside)};
    childCounter.target = Ref<Object>(outside);

    Object& copy = engine.Instantiate(original, {1, 2}, 0);
    auto& copyRoot = *copy.GetComponent<Counter>();
    auto& copyChild = *copy.child(0).GetComponent<Counter>();
    EXPECT_EQ(copy.tag(), "pair");
    EXPECT_EQ(copyRoot.count, 7);
    EXPECT_EQ(copyRoot.target.get(), &copy.child(0));  // remapped into the copy
    EXPECT_EQ(copyRoot.sibling.get(), &copyChild);
    EXPECT_EQ(copyRoot.list[0].get(), &copy.child(0));
    EXPECT_EQ(copyRoot.list[1].get(), &outside);  // outside the tree: unchanged
    EXPECT_EQ(copyChild.target.get(), &outside);
    EXPECT_EQ(rootCounter.target.get(), &original.child(0));  // the original is untouched
    EXPECT_EQ(copy.position(), Vec2(1, 2));
}

}  // namespace
