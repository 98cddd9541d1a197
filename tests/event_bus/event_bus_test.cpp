/*
 * Registers small subscribers with the event bus, raises events and compares the calls they write
 * to a journal with the expected order. The fixture owns the journal and a log capture;
 * subscribers hold a reference to the journal, and Ping and Pong clear it, raise one interface and
 * return what was written. Most tests register through a Subscription, which ends the registration
 * with its scope. The bus is reached through static calls, so whatever a test leaves registered
 * would outlive it. Several tests change the subscriptions from inside a handler, while a raise is
 * still running.
 */
#include "engine/base/log.h"
#include "event_bus/event_bus.h"
#include "event_bus/subscribes.h"
#include "event_bus/subscription.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace EventBusSystem;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Interfaces of these tests alone, so no other test's registrations can be in their lists.
class IPingHandler : public virtual IGlobalSubscriber {
  public:
    virtual void Ping() = 0;
};

class IPongHandler : public virtual IGlobalSubscriber {
  public:
    virtual void Pong() = 0;
};

// No class here implements this, so a raise for it finds no subscriber.
class INeverSubscribedHandler : public virtual IGlobalSubscriber {
  public:
    virtual void Never() = 0;
};

// Writes its name to a shared journal when called, then runs whatever the test asks of it.
class Probe : public Subscribes<IPingHandler, IPongHandler> {
  public:
    Probe(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}

    // Runs after the name is in the journal, so a handler that throws or unsubscribes still shows
    // as called. Empty means the probe does nothing more.
    std::function<void()> onPing;

    void Ping() override {
        journal.push_back(name);
        if (onPing) onPing();
    }
    void Pong() override { journal.push_back(name + ".pong"); }

  private:
    std::string name;
    std::vector<std::string>& journal;
};

// Has no part in Pong, so a raise of that interface leaves this subscriber's own list untouched.
class PingOnly : public Subscribes<IPingHandler> {
  public:
    explicit PingOnly(std::vector<std::string>& journal) : journal(journal) {}
    void Ping() override { journal.push_back("ping-only"); }

  private:
    std::vector<std::string>& journal;
};

class Bystander : public Subscribes<> {};

class EventBusTest : public ::testing::Test {
  protected:
    std::vector<std::string> journal;
    LogCapture log;

    // Returns a copy, because the next call clears the journal. A call from inside a handler
    // clears it too, including what the outer raise has written so far.
    std::vector<std::string> Ping() {
        journal.clear();
        EventBus::RaiseEvent<IPingHandler>([](IPingHandler& handler) { handler.Ping(); });
        return journal;
    }
    std::vector<std::string> Pong() {
        journal.clear();
        EventBus::RaiseEvent<IPongHandler>([](IPongHandler& handler) { handler.Pong(); });
        return journal;
    }
};

using Names = std::vector<std::string>;

TEST_F(EventBusTest, ARaiseNobodySubscribedToCallsNothingAndLogsNothing) {
    bool called = false;
    EventBus::RaiseEvent<INeverSubscribedHandler>([&](INeverSubscribedHandler&) { called = true; });

    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventBusTest, SubscribersAreCalledInTheOrderTheySubscribed) {
    Probe first("first", journal), second("second", journal), third("third", journal);
    // Subscribing in another order than the probes were created tells the two orders apart.
    Subscription b(&second);
    Subscription a(&first);
    Subscription c(&third);

    EXPECT_EQ(Ping(), (Names{"second", "first", "third"}));
}

TEST_F(EventBusTest, AListThatBecameEmptyCallsNothing) {
    // The Subscription lives for the inner block alone, so the probe is already unregistered when
    // the raise comes.
    Probe probe("probe", journal);
    { Subscription once(&probe); }

    EXPECT_EQ(Ping(), Names{});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventBusTest, TwiceSubscribedIsTwiceCalledAndOneUnsubscribeRemovesTheFirstRegistration) {
    Probe twice("twice", journal), other("other", journal);
    Subscription first(&twice);
    Subscription middle(&other);
    Subscription second(&twice);
    EXPECT_EQ(Ping(), (Names{"twice", "other", "twice"}));

    // Of "twice", "other", "twice" the first entry goes. Had the last one gone, the order would be
    // "twice", "other".
    EventBus::Unsubscribe(&twice);
    EXPECT_EQ(Ping(), (Names{"other", "twice"}));
}

TEST_F(EventBusTest, AFailingHandlerIsLoggedAndTheRaiseGoesOn) {
    struct Case {
        std::string what;
        std::function<void()> fail;
        std::string logged;
    };
    const std::vector<Case> cases{
        {"std::exception", [] { throw std::runtime_error("swatch has no material"); },
         "swatch has no material"},
        {"anything else", [] { throw 42; }, "not a std::exception"},
    };
    for (const auto& [what, fail, logged] : cases) {
        SCOPED_TRACE(what);
        // The capture lasts for the whole test, so without this the second case would find two
        // lines instead of one.
        log.Clear();
        Probe before("before", journal), failing("failing", journal), after("after", journal);
        // The throwing probe stands between two others: "after" in the journal proves that the
        // raise went on past the exception.
        failing.onPing = fail;
        Subscription a(&before), b(&failing), c(&after);

        EXPECT_EQ(Ping(), (Names{"before", "failing", "after"}));

        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        // An exception derived from std::exception is logged with its own message, anything else
        // with a fixed phrase. The log also names the interface being raised.
        EXPECT_TRUE(log.Contains(logged)) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains("IPingHandler")) << log.Lines()[0].text;
    }
}

TEST_F(EventBusTest, ASubscriberLeavingDuringTheRaiseLetsTheOthersBeCalled) {
    Probe first("first", journal), leaving("leaving", journal), last("last", journal);
    // The probe removes itself while its own call is still running, so the bus must not lose its
    // place in the list and skip "last".
    leaving.onPing = [&] { EventBus::Unsubscribe(&leaving); };
    Subscription a(&first), b(&leaving), c(&last);

    EXPECT_EQ(Ping(), (Names{"first", "leaving", "last"}));
    EXPECT_EQ(Ping(), (Names{"first", "last"}));
    // The one Unsubscribe made during Ping took the probe out of the Pong list as well.
    EXPECT_EQ(Pong(), (Names{"first.pong", "last.pong"}));
}

TEST_F(EventBusTest, ASubscriberRemovedByAnEarlierHandlerIsNotCalled) {
    Probe remover("remover", journal), middle("middle", journal), removed("removed", journal);
    // The removed probe stands two places further on, so its turn is still to come when it leaves.
    // The running raise has to notice and pass it over.
    remover.onPing = [&] { EventBus::Unsubscribe(&removed); };
    Subscription a(&remover), b(&middle), c(&removed);

    EXPECT_EQ(Ping(), (Names{"remover", "middle"}));
}

TEST_F(EventBusTest, LeavingDuringARaiseOfAnotherInterfaceTakesEffectAtOnce) {
    Probe host("host", journal);
    PingOnly guest(journal);
    Subscription a(&host), b(&guest);
    // host hears Pong; guest is not a Pong handler, so its Ping list is idle and it leaves it outright.
    std::vector<std::string> heardInside;
    class Leaver : public Subscribes<IPongHandler> {
      public:
        std::function<void()> action;
        void Pong() override { action(); }
    } leaver;
    // Runs inside a Pong raise and starts a Ping raise within it. The guest must be gone from the
    // Ping list by then, without waiting for the outer raise to end.
    leaver.action = [&] {
        EventBus::Unsubscribe(&guest);
        heardInside = Ping();
    };
    Subscription c(&leaver);

    // Raised directly because the nested Ping clears the shared journal; the result is kept in
    // heardInside instead.
    EventBus::RaiseEvent<IPongHandler>([](IPongHandler& handler) { handler.Pong(); });

    EXPECT_EQ(heardInside, Names{"host"});
    EXPECT_EQ(Ping(), Names{"host"});
}

TEST_F(EventBusTest, OneSubscribeServesBothInterfacesAndOneUnsubscribeEndsBoth) {
    Probe probe("probe", journal);
    // No Subscription guards this registration, so the Unsubscribe below is also what keeps a dead
    // probe out of later raises.
    EventBus::Subscribe(&probe);
    EXPECT_EQ(Ping(), Names{"probe"});
    EXPECT_EQ(Pong(), Names{"probe.pong"});

    EventBus::Unsubscribe(&probe);
    EXPECT_EQ(Ping(), Names{});
    EXPECT_EQ(Pong(), Names{});
}

TEST_F(EventBusTest, ASubscriberWithoutHandlersOrNotSubscribedChangesNothing) {
    Probe probe("probe", journal);
    PingOnly stranger(journal);
    Bystander bystander;
    Subscription a(&probe);

    // An empty handler list means there is nothing to add to or remove from, and the stranger was
    // never registered. None of these calls may log or disturb the probe already there.
    EventBus::Subscribe(&bystander);
    EventBus::Unsubscribe(&bystander);
    EventBus::Unsubscribe(&stranger);

    EXPECT_EQ(Ping(), Names{"probe"});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventBusTest, ASubscriberAddedDuringARaiseIsCalledFromTheNextOne) {
    Probe host("host", journal), late("late", journal);
    std::optional<Subscription> lateSubscription;
    // The second raise runs this handler again, and the check then leaves the existing
    // subscription alone instead of replacing it in the middle of that raise.
    host.onPing = [&] {
        if (!lateSubscription) lateSubscription.emplace(&late);
    };
    Subscription a(&host);

    EXPECT_EQ(Ping(), Names{"host"});
    EXPECT_EQ(Ping(), (Names{"host", "late"}));
}

} // namespace
