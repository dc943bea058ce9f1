/*
 * Checks the event bus by subscribing receivers, raising events and comparing the resulting log or
 * counters. A handler is identified by its receiver together with a member function or an integer
 * tag, and removal needs both to match. A raise works through the handlers present when it began,
 * so changes made by a handler count from the next raise. The later tests use engine components to
 * show that a destroyed receiver is skipped and that the in-match bus keeps its static instance
 * pointer current.
 */
#include "game/foundation/bus_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/event_manager.h"
#include "game/foundation/event_manager_ingame.h"
#include "tests/support/engine_fixture.h"

namespace parabola {
namespace {

// Records which receiver heard which payload.
struct Listener {
    // Each receiver writes its own name into a log shared by pointer, so one vector shows who was
    // called, with what and in which order. The "/other" mark tells apart two operations of the
    // same receiver.
    std::string name;
    std::vector<std::string>* log;
    void OnInt(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void OnOther(int v) { log->push_back(name + "/other:" + std::to_string(v)); }
    void OnNone() { log->push_back(name); }
};

class BusEventTest : public ::testing::Test {
  protected:
    std::vector<std::string> log;
    Listener a{"a", &log}, b{"b", &log}, c{"c", &log};
};

TEST_F(BusEventTest, RaiseWithoutHandlersDoesNothing) {
    // Covers both ways of having no handlers: an event that never had one, and an event whose only
    // handler was removed again.
    SendParameterInt event;
    EXPECT_FALSE(event.HasHandlers());
    event.Raise(3);
    event.Add(&a, &Listener::OnInt);
    event.Remove(&a, &Listener::OnInt);
    EXPECT_FALSE(event.HasHandlers());
    event.Raise(4);
    EXPECT_TRUE(log.empty());
}

TEST_F(BusEventTest, HandlersRunInSubscriptionOrderWithThePayload) {
    SendParameterInt event;
    // The order b, a, b differs from the order of the names and brings one receiver in twice with
    // different operations. Handlers sorted or grouped by receiver would give another log.
    event.Add(&b, &Listener::OnInt);
    event.Add(&a, &Listener::OnInt);
    event.Add(&b, &Listener::OnOther);
    event.Raise(7);
    EXPECT_EQ(log, (std::vector<std::string>{"b:7", "a:7", "b/other:7"}));
}

TEST_F(BusEventTest, SetReplacesTheListAndLaterAddsFollowIt) {
    SendNoParameter event;
    // The same handler may be added twice and then holds two entries. Set drops both and leaves a
    // alone, hence the count of 1; c is heard again only because it is added once more afterwards.
    event.Add(&c, &Listener::OnNone);
    event.Add(&c, &Listener::OnNone);
    event.Set(&a, &Listener::OnNone);
    EXPECT_EQ(event.Count(), 1u);
    event.Add(&b, &Listener::OnNone);
    event.Add(&c, &Listener::OnNone);
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(BusEventTest, RemovingAnAbsentHandlerChangesNothing) {
    SendParameterInt event;
    event.Add(&a, &Listener::OnInt);
    event.Add(&b, &Listener::OnInt);
    event.Remove(&c, &Listener::OnInt);    // receiver never subscribed
    event.Remove(&a, &Listener::OnOther);  // receiver subscribed, other operation
    event.Remove(&a, 0);                   // a tag that was never used
    EXPECT_EQ(event.Count(), 2u);
    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1"}));
}

TEST_F(BusEventTest, RemoveTakesTheLastMatchingEntryOnly) {
    SendParameterInt event;
    event.Add(&a, &Listener::OnInt);
    event.Add(&b, &Listener::OnInt);
    event.Add(&a, &Listener::OnInt);
    // The list is a, b, a. Dropping the last match leaves a, b, while dropping the first would
    // leave b, a, so the order in the log tells the two apart.
    event.Remove(&a, &Listener::OnInt);
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST_F(BusEventTest, TaggedCallablesAreRemovedByReceiverAndTag) {
    SendParameterInt event;
    // Lambdas cannot be compared with each other, so the tag stands in as their identity. Two
    // callables of one receiver need different tags to be removed separately.
    event.Add(&a, 1, [&](int v) { log.push_back("tag1:" + std::to_string(v)); });
    event.Add(&a, 2, [&](int v) { log.push_back("tag2:" + std::to_string(v)); });
    event.Remove(&a, 1);
    event.Raise(5);
    EXPECT_EQ(log, (std::vector<std::string>{"tag2:5"}));
}

TEST_F(BusEventTest, HandlerRemovingItselfIsStillCalledForThatRaiseOnly) {
    SendNoParameter event;
    int calls = 0;
    // The handler takes its own entry out while the raise is still going on. That b is heard in
    // both raises shows that the entry after the removed one is not skipped.
    event.Add(&a, 0, [&] {
        ++calls;
        event.Remove(&a, 0);
    });
    event.Add(&b, &Listener::OnNone);
    event.Raise();
    EXPECT_EQ(calls, 1);
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "b"}));
}

TEST_F(BusEventTest, ChangesMadeDuringARaiseTakeEffectFromTheNext) {
    SendNoParameter event;
    // The first raise still runs the old list, giving first and b. The second finds first and c;
    // its own handler adds c once more, but that entry would be heard only in a third raise.
    event.Add(&a, 0, [&] {
        log.push_back("first");
        event.Add(&c, &Listener::OnNone);     // not part of this raise
        event.Remove(&b, &Listener::OnNone);  // still called in this raise
    });
    event.Add(&b, &Listener::OnNone);
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "b"}));
    log.clear();
    event.Raise();  // b is gone; the c added by the first raise is heard now
    EXPECT_EQ(log, (std::vector<std::string>{"first", "c"}));
}

TEST_F(BusEventTest, SetDuringARaiseFinishesTheOldList) {
    SendNoParameter event;
    event.Add(&a, 0, [&] {
        log.push_back("a");
        // Replacing the list from inside a handler does not cut the raise short: a and b finish
        // the first raise, and the second reaches c alone.
        event.Set(&c, &Listener::OnNone);
    });
    event.Add(&b, &Listener::OnNone);
    event.Raise();
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

// A listener that is an engine component, so the bus can watch whether it still exists.
class ListeningComponent : public engine::Component {
  public:
    // Points at a counter owned by the test, so the number of calls can still be read after the
    // component is destroyed.
    int* calls = nullptr;
    void OnNone() { ++*calls; }
};

class BusWithEngineTest : public engine::testing::EngineTest {};

TEST_F(BusWithEngineTest, DestroyedReceiverIsNotCalled) {
    SendNoParameter event;
    int calls = 0;
    engine::Object* o = Make("listener");
    auto* listener = o->AddComponent<ListeningComponent>();
    listener->calls = &calls;
    event.Add(listener, &ListeningComponent::OnNone);
    event.Raise();
    EXPECT_EQ(calls, 1);
    // The receiver is destroyed without being removed from the event, and the Step lets the
    // destruction finish. The second raise therefore meets an entry whose receiver no longer
    // exists.
    scene().Destroy(o);
    Step();
    event.Raise();  // the component's memory is gone; the bus must not touch it
    EXPECT_EQ(calls, 1);
}

TEST_F(BusWithEngineTest, NewestInMatchBusIsTheInstanceUntilDestroyed) {
    engine::Object* first = Make("bus1");
    auto* bus1 = first->AddComponent<EventManagerIngame>();
    EXPECT_EQ(EventManagerIngame::instance, bus1);
    engine::Object* second = Make("bus2");
    auto* bus2 = second->AddComponent<EventManagerIngame>();
    EXPECT_EQ(EventManagerIngame::instance, bus2);
    // Only the bus that is the current instance may clear the pointer when it goes. If every bus
    // cleared it, destroying bus1 would cut off bus2 while it is still in use.
    scene().Destroy(first);  // an older bus going away leaves the current one
    Step();
    EXPECT_EQ(EventManagerIngame::instance, bus2);
    scene().Destroy(second);
    Step();
    EXPECT_EQ(EventManagerIngame::instance, nullptr);
}

TEST_F(BusWithEngineTest, InMatchPayloadsArriveIntact) {
    auto* bus = Make("bus")->AddComponent<EventManagerIngame>();
    int shooter = -1, hitType = -1;
    // The weapon serves only as an address to compare and is never dereferenced, so no real
    // controller has to be built.
    WeaponController* weapon = reinterpret_cast<WeaponController*>(this);
    WeaponController* seen = nullptr;
    GroupChatAction action = GroupChatAction::START_GAME;
    // The variables start with values that differ from those raised, so a handler that is never
    // called makes the checks fail. Both subscriptions use the same receiver and tag 0 without a
    // clash, because each event keeps its own list.
    bus->SendHitPlayer.Add(this, 0, [&](int id, WeaponController* w, int type) {
        shooter = id;
        seen = w;
        hitType = type;
    });
    bus->SendChatAction.Add(this, 0, [&](GroupChatAction a) { action = a; });
    bus->SendHitPlayer.Raise(1, weapon, 3);
    bus->SendChatAction.Raise(GroupChatAction::BEING_HIT);
    EXPECT_EQ(shooter, 1);
    EXPECT_EQ(seen, weapon);
    EXPECT_EQ(hitType, 3);
    EXPECT_EQ(action, GroupChatAction::BEING_HIT);
}

}  // namespace
}  // namespace parabola
