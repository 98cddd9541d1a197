/*
 * Turns a shot into the taps, typing and key presses that lead to its page from the start of the
 * game screen. PlayerRouteTo picks the route: a shot without an arranged page uses its own play,
 * while an arranged one is looked up by name in a table. The table's longer routes build on each
 * other, from drawing the house to opening the send dialog to sending it, so a change to an early
 * step reaches all later ones.
 */
#include "game/shots/player_routes.h"

#include "game/game_ui.h"
#include "game/sections/menu.h"
#include "game/shots/shot_player.h"

#include <fmt/format.h>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view sendCard = "Page_11/Panel/Image";

void TapEach(ShotPlayer& player, std::initializer_list<std::string_view> paths) {
    for (std::string_view path : paths) player.Tap(path);
}

// The pad's direction buttons for each move, by its direction code.
void TapMoves(ShotPlayer& player, std::string_view moves) {
    for (char side : moves) player.Tap(fmt::format("Page_9/Pad/Side {}", side));
}

// The editor opened from the main page, the start point walked into place and confirmed, then the house
// drawn on the pad.
void DrawHouse(ShotPlayer& player, int baseCells) {
    const HouseMoves house = House(baseCells);
    // House gives ten placing taps, then 20 moves plus the base: 28 drawing taps for eight base
    // cells, 23 for three.
    player.Tap("Page_0/Create");
    TapMoves(player, house.Placing);
    // Has to come between the two runs of taps, since the same pad buttons first place the start
    // point and then draw.
    player.Tap("Page_9/Pad/UndoDone");
    TapMoves(player, house.Moves);
}

void OpenSendDialog(ShotPlayer& player) {
    DrawHouse(player, 8);
    player.Tap("Page_9/Finish/DoneButton");
}

// Serves both the report and the full outbox: the taps are the same, and the answer set in the
// shot decides what the dialog shows.
void SendNamedHouse(ShotPlayer& player) {
    OpenSendDialog(player);
    // Type names no field, so each field is tapped just before its text.
    player.Tap(fmt::format("{}/Dictation Name/Input", sendCard));
    player.Type(SentHouseName);
    player.Tap(fmt::format("{}/Name/Input", sendCard));
    player.Type(SentHouseAuthor);
    player.Tap(fmt::format("{}/Yes", sendCard));
}

void ToTheListsLastPage(ShotPlayer& player) {
    const GameManager::GameUI::Menu& menu = player.Game().UI().Get<GameManager::GameUI::Menu>();
    player.Tap("Page_0/Dictations");
    // The page is read afresh through the reference on each turn; a failed tap also ends the loop,
    // which could otherwise run forever.
    while (menu.activeDictationPage < menu.dictationPages && player.Tap("Page_1/Bottom Panel/Right")) {
    }
}

// The routes to the pages the shot list arranges directly, by shot.
const std::map<std::string, PlayerRoute, std::less<>>& ArrangedPageRoutes() {
    static const std::map<std::string, PlayerRoute, std::less<>> routes{
        {"main", [](ShotPlayer&) {}},
        {"list", [](ShotPlayer& player) { player.Tap("Page_0/Dictations"); }},
        {"list-last-page", ToTheListsLastPage},
        {"how-to-play", [](ShotPlayer& player) { player.Tap("Page_0/HowToPlay"); }},
        {"colour-themes", [](ShotPlayer& player) { player.Tap("Page_0/Colors"); }},
        {"settings", [](ShotPlayer& player) { player.Tap("Page_0/Settings"); }},
        {"settings-reset",
         [](ShotPlayer& player) {
             TapEach(player, {"Page_0/Settings", "Page_5/CheckRemove/Button"});
         }},
        {"editor", [](ShotPlayer& player) { player.Tap("Page_0/Create"); }},
        {"editor-drawing", [](ShotPlayer& player) { DrawHouse(player, 3); }},
        {"editor-closed", [](ShotPlayer& player) { DrawHouse(player, 8); }},
        {"about", [](ShotPlayer& player) { player.Tap("Page_0/About"); }},
        {"privacy-policy",
         [](ShotPlayer& player) {
             TapEach(player, {"Page_0/Settings", "Page_5/PrivacyPolicyButton"});
         }},
        {"quit", [](ShotPlayer& player) { player.PressKey(engine::Key::Back); }},
        {"leave-editor",
         [](ShotPlayer& player) {
             DrawHouse(player, 3);
             player.Tap("HeadLineButton");
         }},
        {"send-dialog", OpenSendDialog},
        {"send-report", SendNamedHouse},
        {"send-full", SendNamedHouse},
        {"empty-field",
         [](ShotPlayer& player) {
             OpenSendDialog(player);
             player.Tap(fmt::format("{}/Yes", sendCard));
         }},
    };
    return routes;
}

} // namespace

std::optional<PlayerRoute> PlayerRouteTo(const ShotSetup& shot) {
    // A shot with neither an arranged page nor a play, such as "first-launch", gets a route that
    // does nothing, not an absent one.
    if (!shot.Arrange) return shot.Play ? shot.Play : PlayerRoute([](ShotPlayer&) {});
    const auto& routes = ArrangedPageRoutes();
    const auto route = routes.find(shot.Name);
    if (route == routes.end()) return std::nullopt;
    if (!shot.Play) return route->second;
    // Both functions are copied into the route, so it stays usable after the shot is gone.
    return [arranged = route->second, play = shot.Play](ShotPlayer& player) {
        arranged(player);
        play(player);
    };
}
