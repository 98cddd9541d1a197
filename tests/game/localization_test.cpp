/*
 * Checks how a language, named by a two-digit index such as "01", travels from the settings
 * dropdown or a direct call into the stored preference, the labels and the list of dictations. The
 * wording of cell counts and the opening of the privacy link are covered too. Each test launches
 * first, since the sections it reads or calls belong to the running game.
 */
#include "engine/ui/dropdown.h"
#include "game/sections/dictations.h"
#include "game/sections/localization.h"
#include "game/sections/menu.h"
#include "game_screen_test.h"

namespace {

using Dictations = GameManager::GameUI::Dictations;
using Localization = GameManager::GameUI::Localization;

TEST_F(GameScreenTest, ChangingTheLanguageRenamesTheListAndKeepsTheAuthors) {
    LaunchAgainIn("00");
    game.Tap("Page_0/Dictations");
    // Slot 2 of the second page holds entry 8 + 2 = 10, so the checks after the switch also show
    // that the list keeps its page; on the first page the slot would hold entry 2.
    game.Tap("Page_1/Bottom Panel/Right");
    EXPECT_EQ(game.Label("Page_1/DictationsList/2/Text"), "ru name 10");
    UI().Get<GameManager::GameUI::Menu>().ChangePage(5);

    game.Tap("LocalizationIndex");
    game.Tap("Dropdown List/Content/Item 1");
    EXPECT_EQ(game.Prefs().GetString("CountryIndex"), "01");
    EXPECT_EQ(game.Label("LocalizationIndex"), "English");
    EXPECT_EQ(game.Label("Page_5/CheckSound"), "en 21");
    EXPECT_EQ(game.Label("Page_1/DictationsList/2/Text"), "en name 10");
    EXPECT_EQ(game.Label("Page_1/DictationsList/2/Author"), "Author 10");
    EXPECT_EQ(game.Label("PageCount"), "en 402 / 3");
    const Dictations& dictations = UI().Get<Dictations>();
    EXPECT_EQ(dictations.GetName(19), "en name 19");
    EXPECT_EQ(dictations.GetAuthor(19), "Author 19");
    // The settings page keeps its own headline, now in the new language.
    EXPECT_EQ(game.Label("HeadLine"), "en 4");

    // No preference is set before this second start, so English can only come from what the choice
    // stored.
    game.Launch();
    EXPECT_EQ(game.Label("LocalizationIndex"), "English");
    EXPECT_EQ(game.Label("Page_0/Dictations"), "en 1");
}

TEST_F(GameScreenTest, SettingTheSelectorFromCodeDoesNotApplyTheLanguageAgain) {
    LaunchAgainIn("01");
    EXPECT_EQ(game.Get("LocalizationIndex").GetComponent<engine::Dropdown>()->Value(), 1);
    // Applying a language loads its table once; a second, silent load would log its table's shortfall twice.
    game.Resources().Set("00", GameFixtures::TextTableOf({}, {"only one"}, {}));
    game.Log().Clear();
    UI().SetLocalization("00");
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Warning), 2u)
        << "one for the table, one for the missing names";
    EXPECT_EQ(game.Get("LocalizationIndex").GetComponent<engine::Dropdown>()->Value(), 0);
}

TEST_F(GameScreenTest, TheSelectorsOptionNumberIsTheTwoDigitIndex) {
    LaunchAgainIn("00");
    auto& selector = *game.Get("LocalizationIndex").GetComponent<engine::Dropdown>();
    // Thirteen options make 12 the last valid number; their equal labels show that the index comes
    // from the position and not from the text.
    selector.SetOptions(std::vector<std::string>(13, "language"));
    for (const auto& [option, index] :
         std::vector<std::pair<int, std::string>>{{0, "00"}, {9, "09"}, {12, "12"}}) {
        selector.SetValueWithoutNotify(option);
        EXPECT_EQ(UI().GetLocalizationIndex(), index) << option;
    }
}

TEST_F(GameScreenTest, CountsAreWrittenWithTheCellWordOfTheLanguageInItsPlural) {
    LaunchAgainIn("00");
    Localization& localization = UI().Get<Localization>();
    struct Case {
        std::string language;
        char count;
        std::string text;
    };
    // A shared picture's dot may lie ten or more cells in: 'A' is 10, 'L' 21, 'M' 22.
    const std::vector<Case> cases{{"00", '1', "1 клетку"},    {"00", '3', "3 клетки"},
                                  {"00", '4', "4 клетки"},    {"00", '0', "0 клеток"},
                                  {"00", '7', "7 клеток"},    {"00", 'A', "10 клеток"},
                                  {"00", 'B', "11 клеток"},   {"00", 'C', "12 клеток"},
                                  {"00", 'L', "21 клетку"},   {"00", 'M', "22 клетки"},
                                  {"00", ' ', "  клеток"},    {"01", '1', "1 cell"},
                                  {"01", '2', "2 cells"},     {"01", '0', "0 cells"},
                                  {"01", 'L', "21 cells"},    {"02", '1', "1 Kästchen"},
                                  {"03", '1', "1 carreau"},   {"03", '4', "4 carreaux"},
                                  {"04", '9', "9 cuadritos"}, {"05", '1', "1 quadradinho"},
                                  {"06", '1', "1 клітинку"},  {"06", '3', "3 клітинки"},
                                  {"06", '5', "5 клітинок"},  {"06", 'M', "22 клітинки"},
                                  {"07", '5', "5"},           {"07", 'C', "12"}};
    for (const Case& c : cases) {
        // Setting the field directly loads no table, so the cases can go up to "07" although the
        // fixture supplies only "00" and "01".
        localization.countryIndex = c.language;
        EXPECT_EQ(localization.TextChange(c.count), c.text) << c.language << " " << c.count;
    }
}

TEST_F(GameScreenTest, TheInformationLineJoinsItsKeptTextsAndBothCounts) {
    LaunchAgainIn("01");
    // '5' and '3' are each worded as a count, with entries 7, 8 and 9 of the text table before,
    // between and after them.
    EXPECT_EQ(UI().Get<Localization>().InformationBlock("53"), "en 7 5 cells en 8 3 cells en 9");
}

TEST_F(GameScreenTest, ThePrivacyLinkOpensOnlyWebAddresses) {
    LaunchAgainIn("01");
    game.Get("PrivacyPolicyPage").SetActive(true);
    game.Tap("PrivacyPolicyPage/Panel/Image/ReadPolicy");
    game.PassGrownUpsGate();
    // Comparing the whole list also fails if the address is opened twice.
    EXPECT_EQ(game.Shell().Opened,
              std::vector<std::string>{std::string(GameScreenHarness::PrivacyPolicyUrl)});
}

} // namespace
