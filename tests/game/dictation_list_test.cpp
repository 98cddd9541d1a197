/*
 * Drives the dictation list through the game fixture and checks its paging, slot contents,
 * completion marks and filter by tier. A test puts its catalogue, and any preferences it needs, in
 * place first, then relaunches the game and taps through to page 1, since the launch has to find
 * the new data. From there it taps, turns the wheel or calls the menu, and reads labels, sprites
 * and button states back. The tier tests extend the plain list fixture with a catalogue in which
 * the tier follows from the ID.
 */
#include "engine/base/log.h"
#include "engine/math/contrast.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "game/behaviours/choice_segment.h"
#include "game/sections/color_theme.h"
#include "game/sections/dictations.h"
#include "game/sections/game_state.h"
#include "game/sections/menu.h"
#include "game/text_index.h"
#include "game_screen_test.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using Menu = GameManager::GameUI::Menu;

class DictationList : public GameScreenTest {
  protected:
    // Replaces the catalogue before the relaunch, so that the new start works with it. A test may
    // call this again, as the loops below do, and is then back on the open list.
    void Open(int dictations) {
        game.Resources().Set("Dictations", GameFixtures::Catalogue(dictations));
        LaunchAgainIn("01");
        game.Tap("Page_0/Dictations");
    }

    // Slots are numbered by place on the page from 0, not by dictation ID: on the second
    // unfiltered page slot 0 holds dictation 8.
    static std::string Slot(int slot, const char* child) {
        return "Page_1/DictationsList/" + std::to_string(slot) + "/" + child;
    }

    // The names and authors of the eight slots, and whether their mode buttons are shown.
    void ExpectEntries(int first, int shown) {
        // Walks the blank slots too, so that leftovers from a fuller page are caught: with first
        // 16 and shown 4, slots 0 to 3 must read 16 to 19 and slots 4 to 7 must be empty with
        // hidden buttons.
        for (int slot = 0; slot < Menu::entriesPerPage; ++slot) {
            const bool filled = slot < shown;
            const int id = first + slot;
            EXPECT_EQ(game.Label(Slot(slot, "Text")), filled ? "en name " + std::to_string(id) : "") << slot;
            EXPECT_EQ(game.Label(Slot(slot, "Author")), filled ? "Author " + std::to_string(id) : "") << slot;
            EXPECT_EQ(game.IsShown(Slot(slot, "B_S")), filled) << slot;
            EXPECT_EQ(game.IsShown(Slot(slot, "B_D")), filled) << slot;
        }
    }

    void ExpectArrows(bool left, bool right) {
        EXPECT_EQ(game.Interactable("Page_1/Bottom Panel/Left"), left);
        EXPECT_EQ(game.Interactable("Page_1/Bottom Panel/Right"), right);
    }
};

TEST_F(DictationList, PagesThroughTwentyDictations) {
    Open(20);
    // This is the index of the last page, not a count: 20 entries fill pages 0, 1 and 2, so it is
    // 2 while the label says 3.
    EXPECT_EQ(UI().Get<Menu>().dictationPages, 2);
    EXPECT_EQ(game.Label("PageCount"), "en 401 / 3");
    ExpectEntries(0, 8);
    ExpectArrows(false, true);

    const size_t clicks = game.ClicksPlayed();
    game.Tap("Page_1/Bottom Panel/Right");
    EXPECT_EQ(game.Label("PageCount"), "en 402 / 3");
    ExpectEntries(8, 8);
    ExpectArrows(true, true);

    game.Tap("Page_1/Bottom Panel/Right");
    EXPECT_EQ(game.Label("PageCount"), "en 403 / 3");
    ExpectEntries(16, 4);
    ExpectArrows(true, false);
    EXPECT_EQ(game.ClicksPlayed(), clicks + 2);

    game.Tap("Page_1/Bottom Panel/Left");
    EXPECT_EQ(game.Label("PageCount"), "en 402 / 3");
    ExpectEntries(8, 8);
    ExpectArrows(true, true);
}

TEST_F(DictationList, TheArrowsStopAtTheEnds) {
    Open(20);
    Menu& menu = UI().Get<Menu>();
    // Calls the menu directly instead of tapping, so the page change itself is tested at its
    // bounds and not the locked arrow. The four steps forward below would lead to page 4 but must
    // stop at 2.
    menu.TryChangePage(false);
    EXPECT_EQ(menu.activeDictationPage, 0);
    ExpectArrows(false, true);
    for (int i = 0; i < 4; ++i) menu.TryChangePage(true);
    EXPECT_EQ(menu.activeDictationPage, 2);
    EXPECT_EQ(game.Label("PageCount"), "en 403 / 3");
    ExpectArrows(true, false);
}

TEST_F(DictationList, AFullLastPageIsNotFollowedByAnEmptyOne) {
    struct Case {
        int dictations;
        int lastPage;
    };
    // The sizes lie on both sides of a page boundary: 8 and 16 still fit the pages they fill, 9
    // and 17 need one more. An empty catalogue has last page 0 as well.
    for (const auto [dictations, lastPage] : std::vector<Case>{{0, 0}, {8, 0}, {9, 1}, {16, 1}, {17, 2}}) {
        Open(dictations);
        EXPECT_EQ(UI().Get<Menu>().dictationPages, lastPage) << dictations;
        for (int page = 0; page < lastPage; ++page) game.Tap("Page_1/Bottom Panel/Right");
        ExpectEntries(8 * lastPage, std::min(8, dictations - 8 * lastPage));
        // On a single page the last-page rule wins and leaves "Left" as it is.
        ExpectArrows(true, false);
    }
}

TEST_F(DictationList, AFewDictationsMakeOnePage) {
    Open(5);
    EXPECT_EQ(game.Label("PageCount"), "en 401 / 1");
    ExpectEntries(0, 5);
    // With one page the last-page rule wins: "Left" is left interactable, and pressing it locks it.
    ExpectArrows(true, false);
    game.Tap("Page_1/Bottom Panel/Left");
    EXPECT_EQ(UI().Get<Menu>().activeDictationPage, 0);
    ExpectArrows(false, false);
}

TEST_F(DictationList, TheListReopensOnThePageLastShown) {
    Open(20);
    game.Tap("Page_1/Bottom Panel/Right");
    // Leaves the list without a relaunch, so the page has to survive while the game keeps running.
    game.PressBack();
    game.Tap("Page_0/Dictations");
    EXPECT_EQ(game.Label("PageCount"), "en 402 / 3");
    ExpectEntries(8, 8);
}

TEST_F(DictationList, TheModeButtonsShowEachDictationsCompletionInMarksThatReadOnTheCard) {
    const engine::Color card{1, 1, 1, 1};
    // Expected sprites, indexed by the digit in the State string: 1 checks the first button, 2 the
    // second and 3 both, like two bits.
    const std::vector<std::pair<std::string, std::string>> marks{{"round", "time"},
                                                                 {"roundChecked", "time"},
                                                                 {"round", "timeChecked"},
                                                                 {"roundChecked", "timeChecked"}};
    // The light grey of an open entry and a pale theme are shaded until they read; a dark theme is kept.
    const engine::Color grey = GameManager::GameUI::ColorTheme::ThemeTable()[24];
    for (const int theme : {8, 2, 20, 15}) {
        // The preferences are written before Open because that relaunches the game. State holds
        // one digit per dictation, so the first four slots cover the four combinations.
        game.Prefs().SetString("State", "0123");
        game.Prefs().SetInt("Color", theme);
        game.Prefs().SetInt("FirstLaunchColor", 1);
        Open(20);
        const engine::Color themeColor = GameManager::GameUI::ColorTheme::ThemeTable()[theme];
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(game.Sprite(Slot(slot, "B_S")), marks[slot].first) << slot;
            EXPECT_EQ(game.Sprite(Slot(slot, "B_D")), marks[slot].second) << slot;
            const engine::Color drawn = game.Get(Slot(slot, "B_S")).GetComponent<engine::Image>()->GetColor();
            EXPECT_GE(engine::ContrastRatio(drawn, card), engine::GraphicContrast) << theme << " " << slot;
            // Digits 1 and 3 mark the first mode as done and fall on the odd slots, so B_S is
            // meant to have the theme's colour there and grey on the even ones.
            const engine::Color meant = slot % 2 == 1 ? themeColor : grey;
            // A colour with enough contrast must come through unchanged; any other must equal what
            // ReadableOn gives for the same inputs.
            if (engine::ContrastRatio(meant, card) >= engine::GraphicContrast)
                EXPECT_EQ(drawn, meant) << theme << " " << slot;
            else
                EXPECT_EQ(drawn, engine::ReadableOn(card, meant, engine::GraphicContrast))
                    << theme << " " << slot;
        }
    }
}

// An easy picture of straight moves, a medium one with a diagonal and a hard one of 31 moves.
TEST_F(DictationList, EachEntryTellsItsTierAndMovesAndATapOnItsRowOpensItsBoard) {
    std::string hard = "3200";
    for (int k = 0; k < 31; ++k) hard += "13";
    // After 3200 the first record has the pairs 43, 45, 47 and 41, a count and a direction each. A
    // move is a pair, so there are 4 moves and not the 16 that the counts add up to. With 42 in
    // place of 43 the first move is diagonal, which makes the picture medium.
    game.Resources().Set(
        "Dictations", GameFixtures::CatalogueOf({{"A", "320043454741"}, {"B", "320042454741"}, {"C", hard}}));
    LaunchAgainIn("01");
    game.Tap("Page_0/Dictations");
    // The fixture's texts are the language's code and the text's number; the move count's "{0}" follows.
    const auto info = [](std::string_view language, int tier, int moves) {
        return fmt::format("<b>{0} {1}</b> · {0} {2} {3}", language, tier, ScreenText::MoveCount, moves);
    };
    EXPECT_EQ(game.Label(Slot(0, "Info")), info("en", ScreenText::TierEasy, 4));
    EXPECT_EQ(game.Label(Slot(1, "Info")), info("en", ScreenText::TierMedium, 4));
    EXPECT_EQ(game.Label(Slot(2, "Info")), info("en", ScreenText::TierHard, 31));
    EXPECT_EQ(game.Label(Slot(3, "Info")), "");
    EXPECT_FALSE(game.Interactable("Page_1/DictationsList/3"));

    game.Tap("Page_1/DictationsList/2");
    EXPECT_EQ(game.ActivePage(), 2);
    EXPECT_EQ(UI().Get<GameManager::GameUI::GameState>().activeDictation, 2);
    EXPECT_EQ(UI().Get<GameManager::GameUI::GameState>().mode, 1);

    // A language change writes the line in the new language.
    game.Get("LocalizationIndex").GetComponent<engine::Dropdown>()->SetValueWithoutNotify(0);
    // SetValueWithoutNotify does not fire the dropdown's handler, so the change is started by
    // hand. The board is the active page here, yet the list's labels must be rewritten too.
    game.Game().ChangeLocalization();
    EXPECT_EQ(game.Label(Slot(0, "Info")), info("ru", ScreenText::TierEasy, 4));
}

// Thirty pictures in turn easy, medium and hard: ten of each tier, two list pages of each.
class TierFilter : public DictationList {
  protected:
    static constexpr int count = 30;

    // The remainder of the ID by 3 gives the tier: 0 easy, 1 medium, 2 hard. The entry at place p
    // of a tier, counted from 0, therefore has ID 3p, 3p + 1 or 3p + 2. The text tables get the
    // same count as the catalogue.
    void SetUp() override {
        std::string hard = "3200";
        for (int k = 0; k < 31; ++k) hard += "13";
        const std::array<std::string, 3> tiers{"320043454741", "320042454741", hard};
        std::vector<std::pair<std::string, std::string>> records;
        for (int ID = 0; ID < count; ++ID) records.emplace_back(fmt::format("Author {}", ID), tiers[ID % 3]);
        game.Resources().Set("Dictations", GameFixtures::CatalogueOf(records));
        game.Resources().Set("00", GameFixtures::TextTable("ru", count));
        game.Resources().Set("01", GameFixtures::TextTable("en", count));
    }

    // Relaunches without touching the preferences, so a choice stored earlier in the test is still
    // there.
    void OpenList() {
        LaunchAgainIn("01");
        game.Tap("Page_0/Dictations");
    }

    static std::string Choice(std::string_view name) { return fmt::format("Page_1/TierFilter/{}", name); }

    // The names the eight slots show, empty for an empty slot, and whether their buttons are shown.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int slot = 0; slot < Menu::entriesPerPage; ++slot) {
            names.push_back(game.Label(Slot(slot, "Text")));
            EXPECT_EQ(game.IsShown(Slot(slot, "B_S")), !names.back().empty()) << slot;
            EXPECT_EQ(game.IsShown(Slot(slot, "B_D")), !names.back().empty()) << slot;
        }
        return names;
    }
    // A negative ID stands for an empty slot.
    static std::vector<std::string> NamesOf(const std::vector<int>& IDs) {
        std::vector<std::string> names;
        for (int ID : IDs) names.push_back(ID < 0 ? "" : fmt::format("en name {}", ID));
        return names;
    }

    // Which of the four choices is marked as chosen, by name.
    std::string Chosen() {
        // Joins the names of all marked choices, so two marked at once would give a text such as
        // "AllEasy" and none an empty one; neither equals the single name a test expects.
        std::string chosen;
        for (std::string_view name : {"All", "Easy", "Medium", "Hard"}) {
            const bool marked = game.Get(Choice(name)).GetComponent<ChoiceSegment>()->IsChosen();
            EXPECT_EQ(game.IsShown(Choice(name) + "/Chosen"), marked) << name;
            if (marked) chosen += name;
        }
        return chosen;
    }
};

TEST_F(TierFilter, AllIsTheWholeCatalogueInPlaceOrder) {
    OpenList();
    EXPECT_EQ(Chosen(), "All");
    EXPECT_EQ(game.Label("PageCount"), "en 401 / 4");
    for (int page = 0; page < 4; ++page) {
        std::vector<int> IDs;
        for (int slot = 0; slot < 8; ++slot) IDs.push_back(page * 8 + slot < count ? page * 8 + slot : -1);
        EXPECT_EQ(Names(), NamesOf(IDs)) << page;
        game.Tap("Page_1/Bottom Panel/Right");
    }
}

TEST_F(TierFilter, AChoiceShowsOnlyItsTierInCatalogueOrderFromTheFirstPage) {
    OpenList();
    game.Tap("Page_1/Bottom Panel/Right");
    game.Tap("Page_1/Bottom Panel/Right");
    const size_t clicks = game.ClicksPlayed();

    game.Tap(Choice("Easy"));
    EXPECT_EQ(game.ClicksPlayed(), clicks + 1);
    EXPECT_EQ(Chosen(), "Easy");
    EXPECT_EQ(game.Label("PageCount"), "en 401 / 2");
    EXPECT_EQ(Names(), NamesOf({0, 3, 6, 9, 12, 15, 18, 21}));
    ExpectArrows(false, true);
    game.Tap("Page_1/Bottom Panel/Right");
    EXPECT_EQ(Names(), NamesOf({24, 27, -1, -1, -1, -1, -1, -1}));
    ExpectArrows(true, false);

    // The entry opens the picture it shows, from its row or its buttons.
    game.Tap(Slot(1, "B_D"));
    EXPECT_EQ(game.ActivePage(), 2);
    // Slot 1 on the second page is place 8 + 1 = 9 of the easy tier, so the ID is 3 * 9 = 27.
    // Using the place as an ID would open dictation 9.
    EXPECT_EQ(UI().Get<GameManager::GameUI::GameState>().activeDictation, 27);
    EXPECT_TRUE(game.IsShown("Page_2/Scroll/Viewport/InstructionsPanel/StartB")) << "the puzzle's start";
    game.PressBack();
    ASSERT_EQ(game.ActivePage(), 1);
    EXPECT_EQ(Chosen(), "Easy");
    EXPECT_EQ(game.Label("PageCount"), "en 402 / 2");

    // From the short last page of one tier to the first page of another: every slot is filled again.
    game.Tap(Choice("Hard"));
    EXPECT_EQ(Names(), NamesOf({2, 5, 8, 11, 14, 17, 20, 23}));
    game.Tap("Page_1/DictationsList/7");
    EXPECT_EQ(UI().Get<GameManager::GameUI::GameState>().activeDictation, 23);
    EXPECT_EQ(UI().Get<GameManager::GameUI::GameState>().mode, 1);
}

TEST_F(TierFilter, TappingTheChosenTierKeepsThePageAndTheWheelPagesWithinTheTier) {
    OpenList();
    game.Tap(Choice("Medium"));
    game.Tap("Page_1/Bottom Panel/Right");
    EXPECT_EQ(Names(), NamesOf({25, 28, -1, -1, -1, -1, -1, -1}));
    // Tapping the tier already shown must not count as a new choice, which would go back to the
    // first page.
    game.Tap(Choice("Medium"));
    EXPECT_EQ(game.Label("PageCount"), "en 402 / 2");
    game.Wheel("Page_1/DictationsList/3", 1);
    EXPECT_EQ(Names(), NamesOf({1, 4, 7, 10, 13, 16, 19, 22}));
}

TEST_F(TierFilter, TheChoiceIsKeptForTheNextStartAndAStoredValueThatNamesNoTierShowsAll) {
    OpenList();
    game.Tap(Choice("Hard"));
    EXPECT_EQ(game.Prefs().GetInt(Menu::TierFilterKey), 3);
    OpenList();
    EXPECT_EQ(Chosen(), "Hard");
    EXPECT_EQ(Names(), NamesOf({2, 5, 8, 11, 14, 17, 20, 23}));

    // Hard is stored as 3, so 4 lies just above the tiers and -1 below them.
    for (const int stored : {4, -1}) {
        game.Prefs().SetInt(Menu::TierFilterKey, stored);
        // Capturing starts before the launch so that a message logged on the way to the list is
        // caught. The object is local to the loop, so the second value cannot pass on the first
        // one's message.
        const engine::LogCapture log;
        OpenList();
        EXPECT_TRUE(log.Contains("names no tier")) << stored;
        EXPECT_EQ(Chosen(), "All") << stored;
        EXPECT_EQ(game.Label("PageCount"), "en 401 / 4") << stored;
    }
}

} // namespace
