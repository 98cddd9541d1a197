#include "engine/math/contrast.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "game/sections/color_theme.h"
#include "game/sections/dictations.h"
#include "game/sections/game_state.h"
#include "game/sections/menu.h"
#include "game/text_index.h"
#include "game_screen_test.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Menu = GameManager::GameUI::Menu;

class DictationList : public GameScreenTest {
  protected:
    void Open(int dictations) {
        game.Resources().Set("Dictations", GameFixtures::Catalogue(dictations));
        LaunchAgainIn("01");
        game.Tap("Page_0/Dictations");
    }

    static std::string Slot(int slot, const char* child) {
        return "Page_1/DictationsList/" + std::to_string(slot) + "/" + child;
    }

    // The names and authors of the eight slots, and whether their mode buttons are shown.
    void ExpectEntries(int first, int shown) {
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
    game.PressBack();
    game.Tap("Page_0/Dictations");
    EXPECT_EQ(game.Label("PageCount"), "en 402 / 3");
    ExpectEntries(8, 8);
}

TEST_F(DictationList, TheModeButtonsShowEachDictationsCompletionInMarksThatReadOnTheCard) {
    const engine::Color card{1, 1, 1, 1};
    const std::vector<std::pair<std::string, std::string>> marks{{"round", "time"},
                                                                 {"roundChecked", "time"},
                                                                 {"round", "timeChecked"},
                                                                 {"roundChecked", "timeChecked"}};
    // The light grey of an open entry and a pale theme are shaded until they read; a dark theme is kept.
    const engine::Color grey = GameManager::GameUI::ColorTheme::ThemeTable()[24];
    for (const int theme : {8, 2, 20, 15}) {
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
            const engine::Color meant = slot % 2 == 1 ? themeColor : grey;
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
    game.Game().ChangeLocalization();
    EXPECT_EQ(game.Label(Slot(0, "Info")), info("ru", ScreenText::TierEasy, 4));
}

} // namespace
