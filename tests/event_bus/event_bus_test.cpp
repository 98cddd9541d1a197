#include "core/boot/i_scene_change_handler.h"
#include "core/events/i_color_theme_handler.h"
#include "core/events/i_currency_handler.h"
#include "core/events/i_hide_handler.h"
#include "core/events/i_input_block_handler.h"
#include "core/events/i_scene_close_handler.h"
#include "core/events/i_stars_handler.h"
#include "core/screen_fit/i_safe_area_offset.h"
#include "core/services/i_language_handler.h"
#include "engine/base/log.h"
#include "event_bus/event_bus.h"
#include "event_bus/subscribes.h"
#include "event_bus/subscription.h"
#include "game/behaviours/i_color_change_handler.h"
#include "game/behaviours/i_color_handler.h"

#include <fmt/format.h>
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

class INeverSubscribedHandler : public virtual IGlobalSubscriber {
  public:
    virtual void Never() = 0;
};

// Writes its name to a shared journal when called, then runs whatever the test asks of it.
class Probe : public Subscribes<IPingHandler, IPongHandler> {
  public:
    Probe(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}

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
    Subscription b(&second);
    Subscription a(&first);
    Subscription c(&third);

    EXPECT_EQ(Ping(), (Names{"second", "first", "third"}));
}

TEST_F(EventBusTest, AListThatBecameEmptyCallsNothing) {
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
        log.Clear();
        Probe before("before", journal), failing("failing", journal), after("after", journal);
        failing.onPing = fail;
        Subscription a(&before), b(&failing), c(&after);

        EXPECT_EQ(Ping(), (Names{"before", "failing", "after"}));

        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains(logged)) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains("IPingHandler")) << log.Lines()[0].text;
    }
}

TEST_F(EventBusTest, ASubscriberLeavingDuringTheRaiseLetsTheOthersBeCalled) {
    Probe first("first", journal), leaving("leaving", journal), last("last", journal);
    leaving.onPing = [&] { EventBus::Unsubscribe(&leaving); };
    Subscription a(&first), b(&leaving), c(&last);

    EXPECT_EQ(Ping(), (Names{"first", "leaving", "last"}));
    EXPECT_EQ(Ping(), (Names{"first", "last"}));
    EXPECT_EQ(Pong(), (Names{"first.pong", "last.pong"}));
}

TEST_F(EventBusTest, ASubscriberRemovedByAnEarlierHandlerIsNotCalled) {
    Probe remover("remover", journal), middle("middle", journal), removed("removed", journal);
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
    leaver.action = [&] {
        EventBus::Unsubscribe(&guest);
        heardInside = Ping();
    };
    Subscription c(&leaver);

    EventBus::RaiseEvent<IPongHandler>([](IPongHandler& handler) { handler.Pong(); });

    EXPECT_EQ(heardInside, Names{"host"});
    EXPECT_EQ(Ping(), Names{"host"});
}

TEST_F(EventBusTest, OneSubscribeServesBothInterfacesAndOneUnsubscribeEndsBoth) {
    Probe probe("probe", journal);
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

    EventBus::Subscribe(&bystander);
    EventBus::Unsubscribe(&bystander);
    EventBus::Unsubscribe(&stranger);

    EXPECT_EQ(Ping(), Names{"probe"});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventBusTest, ASubscriberAddedDuringARaiseIsCalledFromTheNextOne) {
    Probe host("host", journal), late("late", journal);
    std::optional<Subscription> lateSubscription;
    host.onPing = [&] {
        if (!lateSubscription) lateSubscription.emplace(&late);
    };
    Subscription a(&host);

    EXPECT_EQ(Ping(), Names{"host"});
    EXPECT_EQ(Ping(), (Names{"host", "late"}));
}

// Every operation of the game's handler interfaces, with its arguments, reaches a subscriber of all of them.
class EveryHandler
    : public Subscribes<IColorHandler, IColorChangeHandler, ISafeAreaOffset, ISceneChangeHandler,
                        ICurrencyHandler, ILanguageHandler, IColorThemeHandler, IHideHandler,
                        IInputBlockHandler, ISceneCloseHandler, IStarsHandler> {
  public:
    std::vector<std::string> calls;

    void ChangeColor(engine::Color c) override { Record("ChangeColor {} {} {} {}", c.r, c.g, c.b, c.a); }
    void OnColorChange(int newIndex) override { Record("OnColorChange {}", newIndex); }
    void OnChange(float top, float bottom, float left, float right) override {
        Record("OnChange {} {} {} {}", top, bottom, left, right);
    }
    void OnUpdateOffset(bool isBannerActive) override { Record("OnUpdateOffset {}", isBannerActive); }
    void OnSceneChange() override { Record("OnSceneChange"); }
    void OnUpdate() override { Record("OnUpdate"); }
    void OnSelect(const engine::Locale& locale) override { Record("OnSelect {}", locale.Code); }
    void OnRefresh() override { Record("OnRefresh"); }
    void OnHide(bool isHide) override { Record("OnHide {}", isHide); }
    void OnToggle(bool isBlocking) override { Record("OnToggle {}", isBlocking); }
    void OnClose() override { Record("OnClose"); }
    void OnSetIsCanClose(bool isCanClose) override { Record("OnSetIsCanClose {}", isCanClose); }
    void OnChange(int index) override { Record("OnChange {}", index); }

  private:
    template <class... Args>
    void Record(fmt::format_string<Args...> format, Args&&... args) {
        calls.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
};

TEST_F(EventBusTest, TheGameHandlerInterfacesCarryTheirArguments) {
    EveryHandler handler;
    Subscription subscription(&handler);

    EventBus::RaiseEvent<IColorHandler>([](auto& h) { h.ChangeColor({0.5f, 0.25f, 1, 1}); });
    EventBus::RaiseEvent<IColorChangeHandler>([](auto& h) { h.OnColorChange(7); });
    EventBus::RaiseEvent<ISafeAreaOffset>([](auto& h) { h.OnChange(90, 0, 0, 0); });
    EventBus::RaiseEvent<ISafeAreaOffset>([](auto& h) { h.OnUpdateOffset(true); });
    EventBus::RaiseEvent<ISceneChangeHandler>([](auto& h) { h.OnSceneChange(); });
    EventBus::RaiseEvent<ICurrencyHandler>([](auto& h) { h.OnUpdate(); });
    EventBus::RaiseEvent<ILanguageHandler>([](auto& h) { h.OnSelect(engine::Locale{"ru", "Русский"}); });
    EventBus::RaiseEvent<IColorThemeHandler>([](auto& h) { h.OnRefresh(); });
    EventBus::RaiseEvent<IHideHandler>([](auto& h) { h.OnHide(true); });
    EventBus::RaiseEvent<IInputBlockHandler>([](auto& h) { h.OnToggle(false); });
    EventBus::RaiseEvent<ISceneCloseHandler>([](auto& h) { h.OnClose(); });
    EventBus::RaiseEvent<ISceneCloseHandler>([](auto& h) { h.OnSetIsCanClose(true); });
    EventBus::RaiseEvent<IStarsHandler>([](auto& h) { h.OnChange(3); });

    EXPECT_EQ(handler.calls,
              (Names{"ChangeColor 0.5 0.25 1 1", "OnColorChange 7", "OnChange 90 0 0 0",
                     "OnUpdateOffset true", "OnSceneChange", "OnUpdate", "OnSelect ru", "OnRefresh",
                     "OnHide true", "OnToggle false", "OnClose", "OnSetIsCanClose true", "OnChange 3"}));
}

} // namespace
