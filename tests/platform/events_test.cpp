#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace platform;
using testing_support::EngineFixture;

namespace {

TEST(Events, RaiseInSubscriptionOrderAndUnsubscribeByToken) {
    Event e;
    std::string order;
    e.Subscribe([&] { order += "a"; });
    auto b = e.Subscribe([&] { order += "b"; });
    e.Subscribe([&] { order += "c"; });
    e.Raise();
    e.Unsubscribe(b);
    e.Unsubscribe(12345);  // unknown: ignored
    e.Raise();
    EXPECT_EQ(order, "abcac");
}

TEST(Events, HandlersMayRemoveThemselvesOrOthersDuringARaise) {
    Event e;
    std::string order;
    Event::Token second = 0, first = 0;
    first = e.Subscribe([&] {
        order += "1";
        e.Unsubscribe(first);
        e.Unsubscribe(second);  // not called in this raise any more
    });
    second = e.Subscribe([&] { order += "2"; });
    e.Subscribe([&] {
        order += "3";
        e.Subscribe([&] { order += "n"; });  // waits for the next raise
    });
    e.Raise();
    EXPECT_EQ(order, "13");
    e.Raise();
    EXPECT_EQ(order, "133n");
}

// Many listeners leaving in any order (shots and coins come and go by the hundred): the rest
// keep their order and count, also when most of them leave during a raise.
TEST(Events, ManyUnsubscribesKeepTheRestInOrder) {
    Event e;
    std::string order;
    std::vector<Event::Token> tokens;
    bool leave = false;
    Event::Token leaver = e.Subscribe([&] {
        if (!leave) return;
        order += "!";
        for (int i : {1, 2, 4, 6, 8, 9}) e.Unsubscribe(tokens[std::size_t(i)]);
    });
    for (char c = 'a'; c <= 'l'; ++c) tokens.push_back(e.Subscribe([&order, c] { order += c; }));
    for (int i : {7, 0, 3, 11, 5}) e.Unsubscribe(tokens[std::size_t(i)]);
    e.Unsubscribe(tokens[3]);  // twice: ignored
    EXPECT_EQ(e.SubscriberCount(), 8u);
    e.Raise();
    EXPECT_EQ(order, "bcegijk");

    order.clear();
    leave = true;
    e.Subscribe([&] { order += "z"; });
    e.Raise();  // the first handler removes six of those after it
    EXPECT_EQ(order, "!kz");
    EXPECT_EQ(e.SubscriberCount(), 3u);
    order.clear();
    e.Unsubscribe(leaver);
    e.Raise();
    EXPECT_EQ(order, "kz");
    EXPECT_EQ(e.SubscriberCount(), 2u);
}

using ComponentEvents = EngineFixture;

struct Listener : Component {
    Event* event;
    int* calls;
    Listener(Event& e, int& c) : event(&e), calls(&c) {}
    void Created() override {
        Listen(*event, [this] { ++*calls; });
    }
};

TEST_F(ComponentEvents, SubscriptionEndsWithItsComponent) {
    Event e;
    int calls = 0;
    Object& o = Create("listener");
    o.AddComponent<Listener>(e, calls);
    e.Raise();
    EXPECT_EQ(calls, 1);
    engine.Destroy(o);
    e.Raise();  // destruction is deferred: still subscribed within the step
    EXPECT_EQ(calls, 2);
    Steps(1);
    EXPECT_EQ(e.SubscriberCount(), 0u);
    e.Raise();
    EXPECT_EQ(calls, 2);
}

TEST_F(ComponentEvents, EventGoneBeforeItsListenerIsSafe) {
    int calls = 0;
    Object& o = Create("listener");
    {
        Event e;
        o.AddComponent<Listener>(e, calls);
    }
    engine.Destroy(o);
    Steps(1);  // the listener's destructor cancels a subscription whose event is gone
    EXPECT_TRUE(engine.roots().empty());
}

}  // namespace
