/*
 * Raises each operation of eleven handler interfaces on the event bus and checks that one
 * subscriber to all of them receives it with its arguments intact. The subscriber writes each call
 * down as a line of text, and the test compares the whole list at the end. The subscriber has to
 * be registered through a Subscription before the first event is raised.
 */
#include "core/boot/i_scene_change_handler.h"
#include "core/events/i_color_theme_handler.h"
#include "core/events/i_currency_handler.h"
#include "core/events/i_hide_handler.h"
#include "core/events/i_input_block_handler.h"
#include "core/events/i_scene_close_handler.h"
#include "core/events/i_stars_handler.h"
#include "core/screen_fit/i_safe_area_offset.h"
#include "core/services/i_language_handler.h"
#include "event_bus/event_bus.h"
#include "event_bus/subscribes.h"
#include "event_bus/subscription.h"
#include "game/behaviours/i_color_change_handler.h"
#include "game/behaviours/i_color_handler.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace EventBusSystem;

namespace {

using Names = std::vector<std::string>;

// Every operation of the game's handler interfaces, with its arguments, reaches a subscriber of all of them.
class EveryHandler
    : public Subscribes<IColorHandler, IColorChangeHandler, ISafeAreaOffset, ISceneChangeHandler,
                        ICurrencyHandler, ILanguageHandler, IColorThemeHandler, IHideHandler,
                        IInputBlockHandler, ISceneCloseHandler, IStarsHandler> {
  public:
    // Filled in the order in which the calls arrive, which the final comparison relies on.
    std::vector<std::string> calls;

    void ChangeColor(engine::Color c) override { Record("ChangeColor {} {} {} {}", c.r, c.g, c.b, c.a); }
    void OnColorChange(int newIndex) override { Record("OnColorChange {}", newIndex); }
    // Two interfaces have an operation named OnChange. This one takes four floats, the other a
    // single int, and the number of logged values tells them apart in the list.
    void OnChange(float top, float bottom, float left, float right) override {
        Record("OnChange {} {} {} {}", top, bottom, left, right);
    }
    void OnUpdateOffset(bool isBannerActive) override { Record("OnUpdateOffset {}", isBannerActive); }
    void OnSceneChange() override { Record("OnSceneChange"); }
    void OnUpdate() override { Record("OnUpdate"); }
    // Logs the code and leaves out the locale's display name, so the expected line is "OnSelect
    // ru".
    void OnSelect(const engine::Locale& locale) override { Record("OnSelect {}", locale.Code); }
    void OnRefresh() override { Record("OnRefresh"); }
    void OnHide(bool isHide) override { Record("OnHide {}", isHide); }
    void OnToggle(bool isBlocking) override { Record("OnToggle {}", isBlocking); }
    void OnClose() override { Record("OnClose"); }
    void OnSetIsCanClose(bool isCanClose) override { Record("OnSetIsCanClose {}", isCanClose); }
    void OnChange(int index) override { Record("OnChange {}", index); }

  private:
    // The format is tied to the argument types, so with compile-time checks in fmt a wrong
    // placeholder does not build.
    template <class... Args>
    void Record(fmt::format_string<Args...> format, Args&&... args) {
        calls.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
};

TEST(GameEventInterfaces, CarryTheirArgumentsThroughTheBus) {
    EveryHandler handler;
    // Must be alive while the events are raised, and is declared after the handler so that it is
    // destroyed before it.
    Subscription subscription(&handler);

    // 0.5 and 0.25 are exact in binary, and fmt prints a whole float without a decimal point, so
    // the line reads "0.5 0.25 1 1".
    EventBus::RaiseEvent<IColorHandler>([](auto& h) { h.ChangeColor({0.5f, 0.25f, 1, 1}); });
    EventBus::RaiseEvent<IColorChangeHandler>([](auto& h) { h.OnColorChange(7); });
    // The one non-zero value comes first, so a mix-up of top with another side would show in the
    // text.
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

    // Comparing the complete list also catches a call that arrives twice, in the wrong order or at
    // the wrong operation.
    EXPECT_EQ(handler.calls,
              (Names{"ChangeColor 0.5 0.25 1 1", "OnColorChange 7", "OnChange 90 0 0 0",
                     "OnUpdateOffset true", "OnSceneChange", "OnUpdate", "OnSelect ru", "OnRefresh",
                     "OnHide true", "OnToggle false", "OnClose", "OnSetIsCanClose true", "OnChange 3"}));
}

} // namespace
