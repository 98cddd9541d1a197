/*
 * Checks how the player moves between the pages: buttons, the back key, the header button and the
 * swipe from the left edge. One page is active at a time, and overlays are shown on top of it
 * without becoming the active page, which is why the tests compare both the active page and the
 * list of shown ones. A shared table of routes opens the pages, and the tests then leave them in
 * different ways. Routes begin with taps on the main page, so page 0 has to be shown before one is
 * run.
 */
#include "engine/ui/rect_transform.h"
#include "game/sections/menu.h"
#include "game_screen_test.h"

#include <functional>
#include <map>
#include <utility>

namespace {

using Menu = GameManager::GameUI::Menu;

class GameScreenNavigation : public GameScreenTest {
  protected:
    // Starts in a chosen language, so the first-launch pages don't cover the main page and the
    // headlines read "en" and a number.
    void SetUp() override { LaunchAgainIn("01"); }

    Menu& Pages() { return UI().Get<Menu>(); }

    float HeadlineRightOffset() { return engine::RectTransform::Of(game.Get("HeadLine")).OffsetMax().x; }
};

// One way to a page. The function gets the harness for taps and the menu for pages that are opened
// directly, and the page number is what it must end on.
struct Route {
    const char* name;
    int page;
    std::function<void(GameScreenHarness&, Menu&)> reach;
    // The headline the page shows; absent where the page keeps the one before it.
    const char* headline = nullptr;
};

// Every page the back key acts on, reached the way a player reaches it where the game lets them.
std::vector<Route> Routes() {
    // The path is moved into the returned function, which outlives this call; a reference to the
    // parameter would dangle.
    auto tap = [](std::string path) {
        return [path = std::move(path)](GameScreenHarness& game, Menu&) { game.Tap(path); };
    };
    auto show = [](int page) { return [page](GameScreenHarness&, Menu& menu) { menu.ChangePage(page); }; };
    return {
        {"list", 1, tap("Page_0/Dictations"), "en 1"},
        {"board", 2,
         [](GameScreenHarness& game, Menu&) {
             game.Tap("Page_0/Dictations");
             game.Tap("Page_1/DictationsList/0/B_S");
         }},
        {"how to play", 3, tap("Page_0/HowToPlay"), "en 2"},
        {"colour themes", 4, tap("Page_0/Colors"), "en 3"},
        {"settings", 5, tap("Page_0/Settings"), "en 4"},
        {"preview", 6, show(6)},
        {"editor", 9, tap("Page_0/Create"), "en 26"},
        {"about", 13, tap("Page_0/About"), "en 42"},
        {"privacy policy", 14,
         [](GameScreenHarness& game, Menu&) {
             game.Tap("Page_0/Settings");
             game.Tap("Page_5/PrivacyPolicyButton");
         },
         "en 43"},
    };
}

TEST_F(GameScreenNavigation, TheMainPageButtonsOpenTheirPagesWithAClick) {
    for (const Route& route : Routes()) {
        // The preview is opened through the menu here and not by a button, so there would be no
        // click to count.
        if (route.name == std::string("board") || route.name == std::string("preview")) continue;
        Pages().ChangePage(0);
        const size_t clicks = game.ClicksPlayed();
        route.reach(game, Pages());
        EXPECT_EQ(game.ActivePage(), route.page) << route.name;
        EXPECT_EQ(game.ShownPages(), std::vector<int>{route.page}) << route.name;
        // Only an increase is asked for, since the privacy policy takes two taps and the other
        // pages take one.
        EXPECT_GT(game.ClicksPlayed(), clicks) << route.name;
        EXPECT_EQ(game.Sprite("HeadLineButton"), "back") << route.name;
        if (route.headline) {
            EXPECT_EQ(game.Label("HeadLine"), route.headline) << route.name;
        }
    }
}

TEST_F(GameScreenNavigation, TheBackKeyGoesWhereEachPageSays) {
    // Pairs a page with the one the back key leads to: the board goes to the list, the preview to
    // the board, the privacy policy to the settings and the rest to the main page. The lookup
    // throws for a page without an entry, so a new route needs one here too.
    const std::map<int, int> backTo{{1, 0}, {2, 1}, {3, 0}, {4, 0}, {5, 0}, {6, 2}, {9, 0}, {13, 0}, {14, 5}};
    for (const Route& route : Routes()) {
        Pages().ChangePage(0);
        route.reach(game, Pages());
        ASSERT_EQ(game.ActivePage(), route.page) << route.name;
        game.PressBack();
        EXPECT_EQ(game.ActivePage(), backTo.at(route.page)) << route.name;
        EXPECT_EQ(game.ShownPages(), std::vector<int>{backTo.at(route.page)}) << route.name;
    }
}

TEST_F(GameScreenNavigation, TheBackKeyOnTheMainPageAsksToQuitWithoutAClick) {
    const size_t clicks = game.ClicksPlayed();
    game.PressBack();
    EXPECT_EQ(game.ShownPages(), (std::vector<int>{0, 8}));
    EXPECT_EQ(game.ActivePage(), 0);
    EXPECT_EQ(game.ClicksPlayed(), clicks);

    game.Tap("Page_8/Panel/Image/No");
    EXPECT_EQ(game.ShownPages(), std::vector<int>{0});
    EXPECT_EQ(game.Shell().QuitRequests, 0);
    game.PressBack();
    game.Tap("Page_8/Panel/Image/Yes");
    EXPECT_EQ(game.Shell().QuitRequests, 1);
    // The two clicks are the taps on No and Yes; neither press of the back key adds one.
    EXPECT_EQ(game.ClicksPlayed(), clicks + 2);
}

// While an overlay shows, the back key answers it as its own close or "no" control does, and nothing
// happens beneath it; the next back key acts by the page again.
TEST_F(GameScreenNavigation, TheBackKeyAnswersTheTopmostOverlayFirst) {
    struct Case {
        const char* name;
        int page;
        std::vector<int> overlays;
        std::vector<int> shownAfter;
    };
    // The "empty field" case has two overlays open, and one press closes only the upper one, 12,
    // leaving 11 over the editor.
    const std::vector<Case> cases{
        {"rate prompt", 0, {7}, {0}},          {"quit", 0, {8}, {0}},
        {"leave editor", 9, {10}, {9}},        {"send dialog", 9, {11}, {9}},
        {"empty field", 9, {11, 12}, {9, 11}}, {"video offer", 0, {15}, {0}},
    };
    for (const Case& test : cases) {
        Pages().ChangePage(test.page);
        for (int overlay : test.overlays) Pages().ShowOrHidePage(overlay, true);
        game.PressBack();
        EXPECT_EQ(game.ShownPages(), test.shownAfter) << test.name;
        EXPECT_EQ(game.ActivePage(), test.page) << test.name;
        EXPECT_EQ(game.Shell().QuitRequests, 0) << test.name;
        // Closing the rate prompt with the back key is not a lasting refusal, so the preference
        // that stops the prompt stays at 0.
        EXPECT_EQ(game.Prefs().GetInt("DontShowRatePage"), 0) << test.name;
        // Overlays that one press left open, such as 11, are hidden here so they don't show up in
        // the next case.
        for (int overlay : test.overlays) Pages().ShowOrHidePage(overlay, false);
    }
    // With no overlay the back key's own table holds.
    Pages().ChangePage(0);
    game.PressBack();
    EXPECT_EQ(game.ShownPages(), (std::vector<int>{0, 8}));
}

TEST_F(GameScreenNavigation, TheBackKeyDoesNothingUnderTheFirstLaunchPages) {
    for (const char* first : {"FirstStartPage", "PrivacyPolicyPage"}) {
        // The set-up has already gone past these pages, so they are switched on directly and off
        // again before the next round.
        game.Get(first).SetActive(true);
        game.PressBack();
        EXPECT_EQ(game.ShownPages(), std::vector<int>{0}) << first;
        EXPECT_TRUE(game.IsShown(first)) << first;
        game.Get(first).SetActive(false);
    }
}

TEST_F(GameScreenNavigation, LeavingThePrivacyPageByTheBackKeyRestoresTheHeadline) {
    game.Tap("Page_0/Settings");
    game.Tap("Page_5/PrivacyPolicyButton");
    // The headline's right edge is pulled in by 45 while the policy link is shown in the header.
    // Leaving the page has to undo both, or later headlines would stay narrowed.
    EXPECT_EQ(HeadlineRightOffset(), -45);
    EXPECT_TRUE(game.IsShown("Header/PrivacyPolicy"));
    EXPECT_EQ(game.Label("HeadLine"), "en 43");
    game.PressBack();
    EXPECT_EQ(HeadlineRightOffset(), 0);
    EXPECT_FALSE(game.IsShown("Header/PrivacyPolicy"));
    EXPECT_EQ(game.Label("HeadLine"), "en 4");
}

TEST_F(GameScreenNavigation, TheLinkOnThePrivacyPageOpensThePolicy) {
    game.Tap("Page_0/Settings");
    game.Tap("Page_5/PrivacyPolicyButton");
    game.Tap("Header/PrivacyPolicy");
    // The address is opened only after this gate has been passed, and the comparison below also
    // requires that it is opened once.
    game.PassGrownUpsGate();
    EXPECT_EQ(game.Shell().Opened,
              std::vector<std::string>{std::string(GameScreenHarness::PrivacyPolicyUrl)});
}

TEST_F(GameScreenNavigation, TheHeaderButtonIsTheStarOnTheMainPageAndBackElsewhere) {
    game.Tap("HeadLineButton");
    EXPECT_EQ(game.ShownPages(), (std::vector<int>{0, 15}));
    game.Tap("Page_15/Panel/Image/NotNow");
    EXPECT_EQ(game.ShownPages(), std::vector<int>{0});

    game.Tap("Page_0/Dictations");
    game.Tap("HeadLineButton");
    EXPECT_EQ(game.ShownPages(), std::vector<int>{0});
    EXPECT_EQ(game.Sprite("HeadLineButton"), "star");
    EXPECT_EQ(game.Label("HeadLine"), "en 0");
}

TEST_F(GameScreenNavigation, ASwipeFromTheLeftEdgeReturnsToTheMainPage) {
    struct Case {
        float from;
        float to;
        bool toMain;
    };
    // A swipe counts when it starts left of 50 and ends beyond 100, with both limits excluded.
    // Where it ends decides, not how far it goes: 49 to 101 covers 52 and counts, while 10 to 100
    // covers 90 and doesn't.
    const std::vector<Case> cases{{49, 101, true},  {0, 300, true},    {50, 300, false},
                                  {10, 100, false}, {120, 400, false}, {49, 49, false}};
    for (const Case& c : cases) {
        Pages().ChangePage(0);
        game.Tap("Page_0/About");
        game.Swipe(c.from, c.to);
        EXPECT_EQ(game.ActivePage(), c.toMain ? 0 : 13) << c.from << " to " << c.to;
    }
}

TEST_F(GameScreenNavigation, ASwipeShowsTheMainPageWithoutAClickOrTheBackAction) {
    for (const Route& route : Routes()) {
        Pages().ChangePage(0);
        route.reach(game, Pages());
        const size_t clicks = game.ClicksPlayed();
        // On the privacy page this is -45, and it has to be the same after the swipe.
        const float offset = HeadlineRightOffset();
        game.Swipe(20, 300);
        EXPECT_EQ(game.ShownPages(), std::vector<int>{0}) << route.name;
        EXPECT_EQ(game.ClicksPlayed(), clicks) << route.name;
        // The back action of the privacy page would have restored the headline's width.
        EXPECT_EQ(HeadlineRightOffset(), offset) << route.name;
    }
}

TEST_F(GameScreenNavigation, OverlaysLieOverThePageAndNeverBecomeIt) {
    game.Tap("Page_0/Create");
    Pages().ShowOrHidePage(10, true);
    EXPECT_EQ(game.ActivePage(), 9);
    EXPECT_EQ(game.ShownPages(), (std::vector<int>{9, 10}));
    // No closes just the overlay and leaves the editor active; Yes, further down, closes both and
    // returns to the main page.
    game.Tap("Page_10/Panel/Image/No");
    EXPECT_EQ(game.ShownPages(), std::vector<int>{9});
    Pages().ShowOrHidePage(10, true);
    game.Tap("Page_10/Panel/Image/Yes");
    EXPECT_EQ(game.ShownPages(), std::vector<int>{0});
}

} // namespace
