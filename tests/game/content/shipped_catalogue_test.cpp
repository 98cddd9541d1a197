/*
 * Holds the shipped catalogue, its committed record list and the language tables to the rules the
 * game relies on. Records are read with the game's own readers and compared by place, because
 * names in the tables belong to dictations by their position. Helpers split instructions into
 * moves, trace the outline and reduce a picture to a shape that can be compared. Later tests
 * launch the game itself on shipped resources and check the preview, the information line and each
 * list page.
 */
#include "engine/base/log.h"
#include "engine/localization/locale_file.h"
#include "engine/services/folder_resources.h"
#include "engine/ui/rect_transform.h"
#include "game/content/catalogue_reader.h"
#include "game/content/direction.h"
#include "game/content/languages.h"
#include "game/content/text_table_reader.h"
#include "game/content/tier.h"
#include "game/game_ui.h"
#include "game/sections/dictations.h"
#include "game/sections/game_state.h"
#include "game/sections/go.h"
#include "game/sections/localization.h"
#include "game/sections/menu.h"
#include "game/shots/layout_check.h"
#include "game/text_index.h"
#include "support/game_screen_harness.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <ranges>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The catalogue and the text tables as the game ships them, read with the game's own readers.
namespace {

// The timed mode reads counts up to 'D'; pictures stay within the editor's 21 x 21 points, which the
// preview shows whole.
constexpr int largestCount = 13;
// 21 points in a row span 20 cells, and the extent is measured in cells.
constexpr int largestExtent = 20;
// Doubles as the lower bound for the preview's points: a closed line of 4 moves has 5 points, its
// start being repeated at the end.
constexpr size_t fewestMoves = 4;
// The labels read texts 0..58; the voice, the game's code, sharing and printing keep the rest.
constexpr size_t screenTexts = WorksheetText::End;
// A table with more or fewer colour words than this fails for its language.
constexpr size_t colourWords = 8;

// Records a failure and goes on with empty text, so the tests that read it also report what they
// then find lacking.
std::string Shipped(std::string_view name) {
    const auto text = engine::FolderResources().Load(name);
    if (!text) ADD_FAILURE() << "the shipped resource " << name << " is missing";
    return text.value_or("");
}

// One line of the committed list of shipped records: place, series, tier, picture, author:instructions.
struct ShippedRecord {
    int Series = 0;
    std::string Tier;
    std::string Picture;
    CatalogueRecord Record;
};

// Reads tab-separated lines, skipping blank ones and those starting with '#'. A line that does not
// read stops the reading after a recorded failure, so the list may come back shorter than the
// file.
std::vector<ShippedRecord> ReadShippedList() {
    std::ifstream file(std::filesystem::path(DICTATION_ASSETS_DIR) / "catalogue_records.txt");
    EXPECT_TRUE(file) << "assets/catalogue_records.txt is missing";
    std::vector<ShippedRecord> list;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.starts_with('#')) continue;
        std::vector<std::string> fields;
        std::stringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
        // The last separator is taken, so an author's name may contain the same character. A line
        // without exactly five fields counts as having no separator and is refused with the same
        // message.
        const size_t colon =
            fields.size() == 5 ? fields[4].rfind(CatalogueRecord::AuthorEnd) : std::string::npos;
        // The written place must equal the number of records read so far, so a gap, a repeat or a
        // swapped pair in the list is noticed.
        if (colon == std::string::npos || fields[0] != std::to_string(list.size())) {
            ADD_FAILURE() << "the list's line for place " << list.size() << " does not read: " << line;
            break;
        }
        list.push_back({std::stoi(fields[1]),
                        fields[2],
                        fields[3],
                        {fields[4].substr(0, colon), fields[4].substr(colon + 1)}});
    }
    return list;
}

// A count digit's value ('1'..'9', 'A'..'Z'), or -1 for any other character.
int CountOf(char digit) {
    // The position in this string is the value: 'D' gives 13. '0' gives 0, which a start column or
    // row may have, while OutlineFault refuses it as the count of a move.
    constexpr std::string_view digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const size_t value = digits.find(digit);
    return value == std::string_view::npos ? -1 : static_cast<int>(value);
}

struct Move {
    int Count;
    char Direction;
};

// The first four characters are the information and the start, so moves begin at index 4. A last
// character without a partner is ignored, and an unreadable count becomes -1; callers that care
// must check both.
std::vector<Move> MovesOf(const std::string& instructions) {
    std::vector<Move> moves;
    for (size_t at = 4; at + 1 < instructions.size(); at += 2)
        moves.push_back({CountOf(instructions[at]), instructions[at + 1]});
    return moves;
}

using Point = std::pair<int, int>;

// What keeps a picture from being a clean closed outline within the preview's grid, or empty. Cells are
// counted with x to the right and y up from the start; the picture's top row must be row 0 of the preview
// and its left column column 0, so it leaves neither edge.
std::string OutlineFault(const std::string& s) {
    // Four header characters and four moves of two make 12 the shortest length. It comes first
    // because the checks below read the characters at 0 to 3.
    if (s.size() % 2 || s.size() < 4 + 2 * fewestMoves) return "too short or of odd length";
    for (char info : {s[0], s[1]})
        if (info < '1' || info > '9') return "an information character is not a digit 1..9";
    if (CountOf(s[2]) < 0 || CountOf(s[3]) < 0) return "the start column or row is not a count digit";
    // The row is negated because y grows upwards here: row 3 becomes y = -3, and row 0 is the
    // highest a picture may reach.
    const Point start{CountOf(s[2]), -CountOf(s[3])};
    Point at = start;
    std::set<Point> passed{start};
    // Holds the lower left corner of each cell that a diagonal has crossed. The lines from (0,0)
    // to (1,1) and from (1,0) to (0,1) share no point, so the set of passed points would miss
    // their crossing, yet both enter the cell (0,0).
    std::set<Point> diagonalCells;
    std::vector<Point> corners{start};
    const std::vector<Move> moves = MovesOf(s);
    for (size_t m = 0; m < moves.size(); ++m) {
        const Move move = moves[m];
        if (move.Count < 1 || move.Count > largestCount)
            return "move " + std::to_string(m) + " has a count outside 1..13";
        if (move.Direction < '1' || move.Direction > '8')
            return "move " + std::to_string(m) + " has a direction outside 1..8";
        const engine::Vector2 step = DirectionStep(move.Direction);
        const int dx = static_cast<int>(step.x), dy = static_cast<int>(step.y);
        // Goes cell by cell, since an outline can touch itself in the middle of a long move and
        // not just at a corner.
        for (int cell = 0; cell < move.Count; ++cell) {
            if (dx && dy &&
                !diagonalCells
                     .insert({std::min(at.first, at.first + dx), std::min(at.second, at.second + dy)})
                     .second)
                return "two diagonals cross in one cell at move " + std::to_string(m);
            at = {at.first + dx, at.second + dy};
            // Coming back to a passed point is allowed once, on the last cell of the last move and
            // at the start; otherwise each closed picture would count as touching itself.
            const bool closing = m + 1 == moves.size() && cell + 1 == move.Count && at == start;
            if (!passed.insert(at).second && !closing)
                return "the outline touches itself at move " + std::to_string(m);
        }
        // Moves are straight, so the extremes of the picture are found at their ends and the
        // points between need not be kept.
        corners.push_back(at);
    }
    // The square 220033353731 runs through (0,0), (3,0), (3,-3) and (0,-3) back to (0,0): it
    // closes, its left and top are 0, and its extent is 3 cells each way.
    if (at != start) return "the outline does not come back to its start";
    const auto [leftmost, rightmost] = std::minmax_element(
        corners.begin(), corners.end(), [](Point a, Point b) { return a.first < b.first; });
    const auto [lowest, highest] = std::minmax_element(corners.begin(), corners.end(),
                                                       [](Point a, Point b) { return a.second < b.second; });
    const int left = leftmost->first, right = rightmost->first, bottom = lowest->second,
              top = highest->second;
    if (left != 0 || top != 0) return "the picture does not start at the preview's left and top edges";
    if (right - left > largestExtent || top - bottom > largestExtent) return "larger than the preview's grid";
    // The start dot goes on the sheet at the information characters' cells from its left and top edge.
    if (s[0] - '0' <= start.first || s[1] - '0' <= -start.second)
        return "the start dot would leave the picture hanging off the sheet";
    return {};
}

// The picture as a set of unit edges moved to its top left: the same drawing whatever its start.
std::set<std::pair<Point, Point>> ShapeOf(const std::string& s) {
    Point at{0, 0};
    std::set<std::pair<Point, Point>> edges;
    for (const Move move : MovesOf(s)) {
        const engine::Vector2 step = DirectionStep(move.Direction);
        for (int cell = 0; cell < move.Count; ++cell) {
            const Point next{at.first + static_cast<int>(step.x), at.second + static_cast<int>(step.y)};
            // The smaller point goes first, so an edge drawn from either end is stored once.
            edges.insert(std::minmax(at, next));
            at = next;
        }
    }
    // Zero is a sound starting value for both, as the walk begins at (0,0) and that point belongs
    // to the picture.
    int left = 0, top = 0;
    for (const auto& [a, b] : edges) {
        left = std::min({left, a.first, b.first});
        top = std::max({top, a.second, b.second});
    }
    std::set<std::pair<Point, Point>> moved;
    for (const auto& [a, b] : edges)
        moved.insert({{a.first - left, a.second - top}, {b.first - left, b.second - top}});
    return moved;
}

TEST(ShippedCatalogue, EveryShippedRecordKeepsItsPlaceAndEveryRecordIsListed) {
    // Must exist before the catalogue is read, so that the reader's warnings are counted.
    engine::LogCapture log;
    const std::vector<CatalogueRecord> catalogue = ReadCatalogue(Shipped("Dictations"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << "the catalogue does not read cleanly";
    const std::vector<ShippedRecord> list = ReadShippedList();
    ASSERT_GE(catalogue.size(), 60u);
    // Stops the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(catalogue.size(), list.size()) << "a record was added without extending the list, or lost";
    for (size_t place = 0; place < list.size(); ++place)
        EXPECT_EQ(catalogue[place], list[place].Record)
            << "place " << place << " (" << list[place].Picture << ")";
}

TEST(ShippedCatalogue, EveryPictureIsOneClosedOutlineThatNeverTouchesItselfWithinThePreviewGrid) {
    const std::vector<CatalogueRecord> catalogue = ReadCatalogue(Shipped("Dictations"));
    // Maps each shape to the first place that draws it. A failed emplace leaves the old entry
    // alone, so the message can name the earlier twin.
    std::map<std::set<std::pair<Point, Point>>, size_t> seen;
    for (size_t place = 0; place < catalogue.size(); ++place) {
        const std::string& instructions = catalogue[place].Instructions;
        EXPECT_EQ(OutlineFault(instructions), "") << "place " << place << ": " << instructions;
        EXPECT_FALSE(catalogue[place].Author.empty()) << "place " << place;
        const auto [first, added] = seen.emplace(ShapeOf(instructions), place);
        EXPECT_TRUE(added) << "place " << place << " draws the same picture as place " << first->second;
    }
}

// Checks two things per record: its moves fit the bounds of its tier, and it does not come before
// an easier one of the same series. The bounds overlap, as 40 moves may be medium or hard, so the
// exact tier is left to the next test.
TEST(ShippedCatalogue, TiersRunFromEasyToHardWithinEachSeries) {
    struct Tier {
        size_t FewestMoves;
        size_t MostMoves;
        bool Diagonals;
    };
    const std::vector<std::pair<std::string, Tier>> tiers{
        {"easy", {4, 30, false}}, {"medium", {4, 80, true}}, {"hard", {31, 160, true}}};
    // The index in the table is the difficulty. An unknown tier gives the table's size, which the
    // assertion below stops before it is used as an index.
    auto rank = [&](const std::string& tier) {
        return std::ranges::find(tiers, tier, &std::pair<std::string, Tier>::first) - tiers.begin();
    };
    const std::vector<ShippedRecord> list = ReadShippedList();
    for (size_t place = 0; place < list.size(); ++place) {
        const ShippedRecord& record = list[place];
        ASSERT_LT(rank(record.Tier), static_cast<ptrdiff_t>(tiers.size())) << record.Tier;
        const Tier& rules = tiers[rank(record.Tier)].second;
        const std::vector<Move> moves = MovesOf(record.Record.Instructions);
        EXPECT_GE(moves.size(), rules.FewestMoves) << record.Picture;
        EXPECT_LE(moves.size(), rules.MostMoves) << record.Picture;
        if (!rules.Diagonals) {
            // Even direction digits are the diagonals: 1, 3, 5 and 7 run along the grid lines.
            EXPECT_TRUE(std::ranges::none_of(moves, [](Move m) { return (m.Direction - '0') % 2 == 0; }))
                << record.Picture << " is " << record.Tier << " with a diagonal move";
        }
        // The first record has no neighbour to be compared with.
        if (place == 0) continue;
        const ShippedRecord& before = list[place - 1];
        EXPECT_GE(record.Series, before.Series) << record.Picture;
        // A new series may start at easy again, so tiers are compared within one series.
        if (record.Series == before.Series) {
            EXPECT_GE(rank(record.Tier), rank(before.Tier))
                << record.Picture << " (" << record.Tier << ") comes after " << before.Picture << " ("
                << before.Tier << ")";
        }
    }
}

// The list tells each picture's tier from its moves; it must be the tier the picture was made for.
TEST(ShippedCatalogue, TheTierReadFromTheMovesIsTheTierEachPictureWasMadeFor) {
    // TierOf's value is the index here, so the order of these names must follow the order of its
    // values; a value beyond them throws instead of reading past the end.
    const std::vector<std::string> names{"easy", "medium", "hard"};
    for (const ShippedRecord& record : ReadShippedList())
        EXPECT_EQ(names.at(static_cast<size_t>(TierOf(record.Record.Instructions))), record.Tier)
            << record.Picture;
}

TEST(ShippedTextTables, EveryLanguageNamesEveryDictationAndHasEveryTextAndColourWord) {
    const size_t dictations = ReadCatalogue(Shipped("Dictations")).size();
    for (const Language& language : languages) {
        // A fresh capture for each language, so a warning is counted against the table that caused
        // it.
        engine::LogCapture log;
        const TextTable table = ReadTextTable(Shipped(language.Index), language.Index);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << language.Index << " does not read cleanly";
        // The names must match the catalogue one for one. A record added to the catalogue
        // therefore needs a name in each language before this passes.
        EXPECT_EQ(table.Names.size(), dictations) << language.Index;
        EXPECT_EQ(table.ScreenTexts.size(), screenTexts) << language.Index;
        EXPECT_EQ(table.ColorWords.size(), colourWords) << language.Index;
        for (const auto* section : {&table.Names, &table.ScreenTexts, &table.ColorWords})
            for (size_t entry = 0; entry < section->size(); ++entry)
                EXPECT_FALSE((*section)[entry].empty()) << language.Index << " entry " << entry;
    }
    // Tables are numbered from 00, so the count of languages is the first unused number: with
    // seven languages this looks for 07.
    EXPECT_FALSE(engine::FolderResources().Load(fmt::format("{:02}", languages.size())))
        << "a text table that the selector does not offer";
}

TEST(ShippedTextTables, EveryLanguageIsOfferedUnderTheNameOfItsLocale) {
    const auto locales = engine::LoadLocaleFolder(std::filesystem::path(DICTATION_ASSETS_DIR) / "locales");
    // Equal counts together with the search for each language's code below catch a locale without
    // a table as well as a table without a locale.
    EXPECT_EQ(locales.size(), languages.size()) << "every locale has a text table and every table a locale";
    for (const Language& language : languages) {
        const auto locale =
            std::ranges::find(locales, language.Code, [](const auto& l) { return l.Identity.Code; });
        // Stops before a locale that was not found would be read.
        ASSERT_NE(locale, locales.end()) << language.Code;
        EXPECT_EQ(locale->Identity.DisplayName, language.Name) << language.Code;
    }
}

// A later start in the given language, the notice accepted.
void LaunchIn(GameScreenHarness& game, std::string_view language) {
    game.Prefs().DeleteAll();
    game.Prefs().SetInt("FirstLaunch", 1);
    game.Prefs().SetString("CountryIndex", std::string(language));
    game.Prefs().SetInt("FirstPrivacyPolicy", 1);
    game.Launch();
}

// The preview draws every picture with the game's own drawing, inside the paper it lies on.
TEST(ShippedCatalogue, ThePreviewDrawsEveryPictureInsideItsDrawing) {
    GameScreenHarness game;
    game.UseShippedResources();
    LaunchIn(game, "01");
    GameManager::GameUI& ui = game.Game().UI();
    const GameManager::GameUI::GO& go = ui.Get<GameManager::GameUI::GO>();
    // The size of the preview's rectangle bounds its points, which are expected to run from 0 to
    // this size on both axes.
    const engine::Vector2 area = engine::RectTransform::Of(go.UILinePreview->GetGameObject()).SizeDelta();
    const int dictations = ui.Get<GameManager::GameUI::Dictations>().dictationsCount;
    // Keeps the loop from passing on an empty or shortened catalogue.
    ASSERT_GE(dictations, 60);
    for (int id = 0; id < dictations; ++id) {
        // The active dictation has to be chosen first, because DrawLines takes no argument and its
        // points are read right after.
        ui.Get<GameManager::GameUI::GameState>().activeDictation = id;
        ui.Get<GameManager::GameUI::Menu>().DrawLines();
        const std::vector<engine::Vector2>& points = go.UILinePreview->Points();
        ASSERT_GT(points.size(), fewestMoves) << id;
        // The line must close in the preview as well, so its last point is its first.
        EXPECT_EQ(points.front(), points.back()) << id;
        for (const engine::Vector2 point : points)
            EXPECT_TRUE(point.x >= 0 && point.y >= 0 && point.x <= area.x && point.y <= area.y)
                << id << " reaches " << point.x << ", " << point.y << " outside " << area.x << " x "
                << area.y;
    }
}

// The line above a dictation is one sentence in every language, with the cells in the count's plural.
TEST(ShippedTextTables, TheInformationLineIsOneSentenceInEveryLanguage) {
    GameScreenHarness game;
    game.UseShippedResources();
    // The digits 4 and 7 need different plural forms in Russian and Ukrainian, so one call per
    // language covers both forms there. The first digit counts from the left and the second from
    // the top.
    const std::vector<std::pair<std::string, std::string>> lines{
        {"00", "Поставь точку, отступив 4 клетки слева и 7 клеток сверху."},
        {"01", "Put a dot 4 cells from the left and 7 cells from the top."},
        {"02", "Setze einen Punkt 4 Kästchen von links und 7 Kästchen von oben."},
        {"03", "Place un point à 4 carreaux du bord gauche et à 7 carreaux du haut."},
        {"04", "Pon un punto a 4 cuadritos de la izquierda y a 7 cuadritos de arriba."},
        {"05", "Marque um ponto a 4 quadradinhos da esquerda e a 7 quadradinhos de cima."},
        {"06", "Постав крапку, відступивши 4 клітинки зліва та 7 клітинок зверху."}};
    // A new language fails here until its sentence is added above.
    ASSERT_EQ(lines.size(), languages.size());
    for (const auto& [language, line] : lines) {
        LaunchIn(game, language);
        EXPECT_EQ(game.Game().UI().Get<GameManager::GameUI::Localization>().InformationBlock("47"), line);
    }
}

// The parameter is a device name. Each device gets its own test and harness, and the languages are
// launched one after another on that harness.
class EveryListPage : public ::testing::TestWithParam<const char*> {};

// The shots show the list's first and last pages; every name of every page fits in every language.
TEST_P(EveryListPage, FitsInEveryLanguage) {
    GameScreenHarness game(*engine::DeviceProfile::Find(GetParam()));
    game.UseShippedResources();
    for (const Language& language : languages) {
        LaunchIn(game, language.Index);
        GameManager::GameUI::Menu& menu = game.Game().UI().Get<GameManager::GameUI::Menu>();
        menu.ChangePage(1);
        // dictationPages is the index of the last page, hence the <=. Pages count from 0 here, and
        // the check on activeDictationPage makes sure that each turn really moved on by one.
        for (int page = 0; page <= menu.dictationPages; ++page) {
            // Two frames pass after each turn of the page before its layout is examined.
            game.StepFrames(2);
            EXPECT_EQ(menu.activeDictationPage, page);
            // Problems are added as failures without stopping, so one run lists them for all pages
            // and languages of the device.
            for (const LayoutProblem& problem : CheckLayout(game.World()))
                ADD_FAILURE() << language.Index << " list page " << page << ": " << problem.Object << ": "
                              << problem.Description;
            menu.TryChangePage(true);
        }
    }
}

// Each name must be known to DeviceProfile::Find, because the test reads its result unchecked.
INSTANTIATE_TEST_SUITE_P(Devices, EveryListPage,
                         ::testing::Values("desktop", "pixel-notch", "iphone-island"));

} // namespace
