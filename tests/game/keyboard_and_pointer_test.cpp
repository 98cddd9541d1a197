#include "engine/input/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/sections/menu.h"
#include "game_screen_test.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Menu = GameManager::GameUI::Menu;

class KeyboardAndPointer : public GameScreenTest {
  protected:
    void SetUp() override { LaunchAgainIn("01"); }

    engine::FocusNavigator& Focus() { return game.World().GetSystem<engine::EventSystem>()->Focus(); }

    std::string FocusedName() {
        const engine::Selectable* focused = Focus().Focused();
        return focused ? focused->GetGameObject().Name() : "";
    }

    std::vector<std::string> TabThrough(int presses, engine::Key key = engine::Key::Tab) {
        std::vector<std::string> names;
        for (int k = 0; k < presses; ++k) {
            game.PressKey(key);
            names.push_back(FocusedName());
        }
        return names;
    }
};

// Tab walks the controls of the topmost page row by row, left to right, and wraps; Shift+Tab walks back.
TEST_F(KeyboardAndPointer, TabMovesTheFocusOverTheTopmostPageInReadingOrder) {
    const std::vector<std::string> mainPage{"HeadLineButton", "Dictations", "Create",   "OpenCode",
                                            "HowToPlay",      "Colors",     "Settings", "About"};
    std::vector<std::string> twice = mainPage;
    twice.push_back(mainPage.front());
    EXPECT_EQ(TabThrough(9), twice);
    EXPECT_TRUE(Focus().RingShown());
    EXPECT_EQ(TabThrough(2, engine::Key::ShiftTab), (std::vector<std::string>{"About", "Settings"}));

    // An overlay takes the focus to its own controls only.
    UI().Get<Menu>().ShowOrHidePage(8, true);
    EXPECT_EQ(TabThrough(3), (std::vector<std::string>{"Yes", "No", "Yes"}));
}

TEST_F(KeyboardAndPointer, EnterAndSpacePressTheFocusedControlAsATapWould) {
    for (const engine::Key key : {engine::Key::Enter, engine::Key::Space}) {
        UI().Get<Menu>().ChangePage(0);
        const size_t clicks = game.ClicksPlayed();
        TabThrough(2);
        ASSERT_EQ(FocusedName(), "Dictations");
        game.PressKey(key);
        EXPECT_EQ(game.ActivePage(), 1);
        EXPECT_EQ(game.ClicksPlayed(), clicks + 1);
        // The ring left with the page its control was on.
        EXPECT_FALSE(Focus().RingShown());
    }
    // Without a ring shown the keys press nothing.
    UI().Get<Menu>().ChangePage(0);
    game.PressKey(engine::Key::Enter);
    EXPECT_EQ(game.ActivePage(), 0);
}

// Enter on a text field starts editing it; from then on Space and Enter are the field's, and Tab moves on.
TEST_F(KeyboardAndPointer, TextFieldsKeepTheirKeys) {
    UI().Get<Menu>().ChangePage(9);
    UI().Get<Menu>().ShowOrHidePage(11, true);
    EXPECT_EQ(TabThrough(2), (std::vector<std::string>{"Input", "Input"}));
    const auto* author = game.Get("Page_11/Panel/Image/Name/Input").GetComponent<engine::Selectable>();
    ASSERT_EQ(Focus().Focused(), author);
    game.PressKey(engine::Key::Enter);
    ASSERT_EQ(game.World().GetSystem<engine::EventSystem>()->Selected(), &author->GetGameObject());
    game.World().GetInput().EnterText(" ");
    game.PressKey(engine::Key::Space);
    EXPECT_EQ(game.ShownPages(), (std::vector<int>{9, 11}));
    EXPECT_EQ(game.Label("Page_11/Panel/Image/Name/Input/Text"), " ");
    game.PressKey(engine::Key::Tab);
    EXPECT_EQ(FocusedName(), "Share");
    EXPECT_EQ(game.World().GetSystem<engine::EventSystem>()->Selected(), nullptr);
}

TEST_F(KeyboardAndPointer, EscClosesAnOpenDropDownBeforeAnythingElse) {
    game.Tap("Page_0/Settings");
    auto* selector = game.Get("Page_5").GetComponentInChildren<engine::Dropdown>();
    ASSERT_NE(selector, nullptr);
    selector->Show();
    ASSERT_TRUE(selector->IsExpanded());
    game.PressBack();
    EXPECT_FALSE(selector->IsExpanded());
    EXPECT_EQ(game.ActivePage(), 5);
    game.PressBack();
    EXPECT_EQ(game.ActivePage(), 0);
}

TEST_F(KeyboardAndPointer, TheWheelTurnsTheListsPages) {
    game.Tap("Page_0/Dictations");
    struct Case {
        float steps;
        std::string counter;
        std::string first;
    };
    // 20 dictations make three pages of eight; half steps add up to whole ones.
    const std::vector<Case> cases{{-1, "en 402 / 3", "en name 8"},     {-0.5f, "en 402 / 3", "en name 8"},
                                  {-0.5f, "en 403 / 3", "en name 16"}, {-1, "en 403 / 3", "en name 16"},
                                  {2, "en 401 / 3", "en name 0"},      {1, "en 401 / 3", "en name 0"}};
    for (const Case& test : cases) {
        game.Wheel("Page_1/DictationsList/3", test.steps);
        EXPECT_EQ(game.Label("PageCount"), test.counter) << test.steps;
        EXPECT_EQ(game.Label("Page_1/DictationsList/0/Text"), test.first) << test.steps;
    }
}

// The second click of a double click on "Settings" would land on "Privacy policy", which the settings
// page has at the same place; a page change ignores it, and a fresh click afterwards works.
TEST_F(KeyboardAndPointer, ADoubleClickAcrossAPageChangeClicksOnce) {
    const std::string path = "Page_0/Settings";
    game.ClickAt(path, 1);
    ASSERT_EQ(game.ActivePage(), 5);
    game.ClickAt(path, 2);
    EXPECT_EQ(game.ActivePage(), 5);
    game.ClickAt(path, 1);
    EXPECT_EQ(game.ActivePage(), 14);
}

} // namespace

namespace {

// The test banner arrives a moment after the main page shows: the header glides down to make room for it
// in a few short eased steps, never jumping, and ends the banner's height lower.
TEST(BannerArrival, TheHeaderGlidesToTheBannersRoom) {
    GameScreenHarness game;
    game.Prefs().SetInt("FirstLaunch", 1);
    game.Prefs().SetInt(GameManager::LanguageChosenKey, 1);
    game.Prefs().SetInt("FirstPrivacyPolicy", 1);
    game.Launch();
    const auto headerTop = [&] { return engine::RectTransform::Of(game.Get("Header")).WindowRect()->y; };
    const float before = headerTop();
    std::vector<float> moves;
    float last = before;
    for (int frame = 0; frame < 240; ++frame) {
        game.Step();
        const float now = headerTop();
        if (now != last) moves.push_back(now - last);
        last = now;
    }
    const float room = last - before;
    ASSERT_GT(room, 20) << "the banner never arrived";
    // Eased out over a quarter of a second at 60 frames a second: no frame moves more than a fifth of it.
    EXPECT_GE(moves.size(), 5u);
    for (const float move : moves) {
        EXPECT_GT(move, 0);
        EXPECT_LE(move, room * 0.2f + 0.5f);
    }
}

} // namespace
