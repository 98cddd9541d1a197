#include "game/shots/shot_list.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "game/content/share_code.h"
#include "game/game_ui.h"
#include "game/page_codes.h"
#include "game/scene_names.h"
#include "game/sections/ads.h"
#include "game/sections/dictation_creation.h"
#include "game/sections/dictations.h"
#include "game/sections/go.h"
#include "game/sections/menu.h"
#include "game/shots/shot_player.h"

#include <fmt/format.h>
#include <string>

namespace {

using GameUI = GameManager::GameUI;

// A puzzle's moves last two to ten seconds; two hundred frames reach into the second move.
constexpr int puzzleStepFrames = 200;
constexpr int puzzleFrameLimit = 60 * 600;
constexpr int slideFrames = 60;

void ShowPage(GameManager& game, int page) {
    game.UI().Get<GameUI::Menu>().ChangePage(page);
}

void ShowOverlay(GameManager& game, int page) {
    game.UI().Get<GameUI::Menu>().ShowOrHidePage(page, true);
}

// Opens a dictation from the list as a player does: to its list page with the arrows, then its button.
void OpenFromList(ShotPlayer& player, int ID, bool board) {
    const GameUI::Menu& menu = player.Game().UI().Get<GameUI::Menu>();
    player.Tap("Page_0/Dictations");
    while (menu.activeDictationPage < ID / GameUI::Menu::entriesPerPage &&
           player.Tap("Page_1/Bottom Panel/Right")) {
    }
    player.Tap(
        fmt::format("Page_1/DictationsList/{}/{}", ID % GameUI::Menu::entriesPerPage, board ? "B_S" : "B_D"));
}

// The dictation with the most moves, whose board is the longest.
int LongestDictation(GameManager& game) {
    const GameUI::Dictations& dictations = game.UI().Get<GameUI::Dictations>();
    int longest = 0;
    for (int ID = 1; ID < dictations.dictationsCount; ++ID)
        if (dictations.GetInstructions(ID).size() > dictations.GetInstructions(longest).size()) longest = ID;
    return longest;
}

void PlayLongBoard(ShotPlayer& player) {
    OpenFromList(player, LongestDictation(player.Game()), true);
}

// The first dictation's start panel, once it has slid in.
void PlayPuzzleStart(ShotPlayer& player) {
    OpenFromList(player, 0, false);
    player.Wait(slideFrames);
}

// The first dictation's puzzle, started and played into its second move.
void PlayPuzzleStep(ShotPlayer& player) {
    PlayPuzzleStart(player);
    player.Tap("Page_2/Scroll/Viewport/InstructionsPanel/StartB");
    player.Wait(puzzleStepFrames);
}

// Colour help switched on in the settings, then the first dictation's puzzle into its second move.
void PlayPuzzleWithColourHelp(ShotPlayer& player) {
    player.Tap("Page_0/Settings");
    player.Tap("Page_5/ColorHelp");
    player.Tap("HeadLineButton");
    PlayPuzzleStep(player);
}

// The first dictation's puzzle played to its end, when the check controls come.
void PlayPuzzleToTheEnd(ShotPlayer& player) {
    PlayPuzzleStep(player);
    for (int waited = 0; player.Game().puzzleMode && waited < puzzleFrameLimit; waited += puzzleStepFrames)
        player.Wait(puzzleStepFrames);
}

// The longest board scrolled down to its check controls.
void PlayLongBoardToItsEnd(ShotPlayer& player) {
    PlayLongBoard(player);
    player.Drag("Page_2/Scroll", {0, -4000});
}

// The longest board's picture, opened with the control at the board's end.
void PlayPreviewAfterBoard(ShotPlayer& player) {
    PlayLongBoardToItsEnd(player);
    player.Tap("Page_2/Scroll/Viewport/InstructionsPanel/Button/Preview");
}

// The longest board reported right, or not: the moment of praise, or the kind word, over the list.
void PlayRightReport(ShotPlayer& player) {
    PlayLongBoardToItsEnd(player);
    player.Tap("Page_2/Scroll/Viewport/InstructionsPanel/Button/Button");
}

void PlayWrongReport(ShotPlayer& player) {
    PlayLongBoardToItsEnd(player);
    player.Tap("Page_2/Scroll/Viewport/InstructionsPanel/Button/Wrong");
}

// The store page asked for from the settings: the grown-ups' gate before it.
void PlayToTheGate(ShotPlayer& player) {
    player.Tap("Page_0/Settings");
    player.Tap("Page_5/RateGame");
}

// The editor as a player leaves it: opened from the main page, the start point walked and confirmed, then
// the moves drawn, all by the actions of the pad's buttons.
void Draw(GameManager& game, std::string_view placing, std::string_view moves) {
    game.ChangeMenu(MenuCode::Editor);
    for (char side : placing) game.AddSide(side - '0');
    game.UndoOrDoneInstruction();
    for (char side : moves) game.AddSide(side - '0');
}

void DrawHouse(GameManager& game, int baseCells) {
    const HouseMoves house = House(baseCells);
    Draw(game, house.Placing, house.Moves);
}

// The house drawn, named and sent, as a player does it: the dialog then reports what became of it.
void SendHouse(GameManager& game) {
    DrawHouse(game, 8);
    game.DoneInstructions();
    auto& creation = game.UI().Get<GameUI::DictationCreation>();
    creation.SendDialogInput(SceneName::DictationNameInput).SetText(std::string(SentHouseName));
    creation.SendDialogInput(SceneName::AuthorNameInput).SetText(std::string(SentHouseAuthor));
    game.GoBackOrSend(false);
}

// The question "Reset progress" asks, as a player with progress gets it by the button.
void ShowResetConfirmation(GameManager& game) {
    ShowPage(game, 5);
    game.UI().Get<GameUI::GO>().checkRemove->OnClick.Invoke();
}

constexpr std::string_view closeTestAd = "AdNetwork/TestAd/SafeArea/Close";
constexpr std::string_view continueAfterPraise = "Praise/Panel/Image/Continue";

bool TestAdUp(const ShotPlayer& player) {
    const engine::GameObject* network = player.Game().GetWorld().Find("AdNetwork");
    const engine::GameObject* ad = network ? network->FindChild("TestAd") : nullptr;
    return ad && ad->ActiveInHierarchy();
}

// Four dictations opened from the list, drawn and reported on the board, right and not right in turn; the
// ads after the first three are watched for a moment and closed, and the fourth report brings the rate
// page.
void PlayToTheRatePrompt(ShotPlayer& player) {
    player.Tap("Page_0/Dictations");
    for (int report = 0; report < GameUI::Ads::reportsPerRatePage; ++report) {
        // The drawing takes a while; the next ad loads meanwhile.
        player.WaitSeconds(2);
        player.Tap(fmt::format("Page_1/DictationsList/{}/B_S", report));
        player.Drag("Page_2/Scroll", {0, -4000});
        player.Tap(report % 2 == 0 ? "Page_2/Scroll/Viewport/InstructionsPanel/Button/Button"
                                   : "Page_2/Scroll/Viewport/InstructionsPanel/Button/Wrong");
        player.Tap(continueAfterPraise);
        if (!TestAdUp(player)) continue;
        player.WaitSeconds(1);
        player.Tap(closeTestAd);
    }
}

// The main page's star, once the page has made room for the banner.
void PlayToTheVideoOffer(ShotPlayer& player) {
    player.WaitUntilTappable("HeadLineButton", 5);
    player.Tap("HeadLineButton");
}

// The offered video, two seconds into its countdown.
void PlayOfferedVideo(ShotPlayer& player) {
    PlayToTheVideoOffer(player);
    player.Tap("Page_15/Panel/Image/Watch");
    player.WaitSeconds(2);
}

// The moment of praise ended by Continue, and the ad that may follow it closed.
void ContinueAndCloseTheAd(ShotPlayer& player);

void CloseTheAd(ShotPlayer& player) {
    if (TestAdUp(player)) player.Tap(closeTestAd);
    // The next ad loads before the next picture needs one.
    player.WaitSeconds(2);
}

// With four colour videos watched before, the fifth watched to its end on the colour page, then a colour
// of the half it uncovers.
void PlayTheFifthColourVideo(ShotPlayer& player) {
    player.Tap("Page_0/Colors");
    player.WaitSeconds(1);
    player.Tap("Page_4/ColorVideo/Watch");
    player.WaitSeconds(6);
    player.Tap(closeTestAd);
    player.Tap("ColorPanel/Color 18");
}

void ContinueAndCloseTheAd(ShotPlayer& player) {
    player.Tap(continueAfterPraise);
    player.WaitSeconds(1);
    CloseTheAd(player);
}

// The first dictation's board, scrolled to its end, and its code shown with the control there.
void PlayShare(ShotPlayer& player) {
    OpenFromList(player, 0, true);
    player.Drag("Page_2/Scroll", {0, -4000});
    player.Tap("Page_2/Scroll/Viewport/InstructionsPanel/Button/Share");
}

constexpr std::string_view openCodeCard = "OpenCodeDialog/Panel/Image";

// A friend's code typed into the dialog of the main page, then opened: `change` alters one character.
void TypeCode(ShotPlayer& player, bool change) {
    player.Tap("Page_0/OpenCode");
    player.Wait(2);
    std::string code = EncodeShareCode({"22003432343295C791", "Crown", "Sofia"}).value_or("");
    if (change) code[12] = code[12] == 'K' ? 'M' : 'K';
    // What the keyboard would have typed, a key at a time.
    player.Game()
        .GetWorld()
        .Find("OpenCodeDialog")
        ->FindPath("Panel/Image/Input")
        ->GetComponent<engine::InputField>()
        ->SetText(GroupedForReading(code));
    player.Tap(fmt::format("{}/Open", openCodeCard));
}

// The list of friends' pictures after one code was opened, reached back through the main page.
void PlayFriendsList(ShotPlayer& player) {
    TypeCode(player, false);
    // The board goes back to the list, the list to the main page.
    player.Tap("HeadLineButton");
    player.Tap("HeadLineButton");
    player.Tap("Page_0/OpenCode");
    player.Wait(2);
    player.Tap(fmt::format("{}/Friends", openCodeCard));
}

// The list kept to its easy pictures by the filter above it.
void PlayListOfEasyPictures(ShotPlayer& player) {
    player.Tap("Page_0/Dictations");
    player.Tap(fmt::format("Page_1/{}/{}", SceneName::TierFilter, SceneName::TierEasy));
}

// The house drawn and named, then shared from the send dialog before it is sent.
void PlayShareOfTheDrawing(ShotPlayer& player) {
    GameManager& game = player.Game();
    DrawHouse(game, 8);
    game.DoneInstructions();
    auto& creation = game.UI().Get<GameUI::DictationCreation>();
    creation.SendDialogInput(SceneName::DictationNameInput).SetText("House");
    creation.SendDialogInput(SceneName::AuthorNameInput).SetText("Ann");
    player.Tap(fmt::format("Page_11/Panel/Image/{}", SceneName::SendShare));
}

} // namespace

HouseMoves House(int baseCells) {
    return {"77775555"
            "55",
            "111111"
            "2222"
            "4444"
            "555555" +
                std::string(static_cast<size_t>(baseCells), '7')};
}

void ShotSetup::PrepareStore(engine::IPreferenceStore& prefs, std::string_view language) const {
    prefs.DeleteAll();
    if (!FirstLaunch) {
        prefs.SetInt("FirstLaunch", 1);
        prefs.SetInt(GameManager::LanguageChosenKey, 1);
        prefs.SetString("CountryIndex", std::string(language));
    }
    if (PrivacyAccepted) prefs.SetInt("FirstPrivacyPolicy", 1);
    if (ColourVideosWatched > 0) prefs.SetInt("UnlockedColors", ColourVideosWatched);
}

std::vector<ShotSetup> ShotList() {
    auto page = [](int number) { return [number](GameManager& game) { ShowPage(game, number); }; };
    auto overlay = [](int under, int number) {
        return [under, number](GameManager& game) {
            ShowPage(game, under);
            ShowOverlay(game, number);
        };
    };
    return {
        {"main", false, true, page(0)},
        {"list", false, true, page(1)},
        {"list-last-page", false, true,
         [](GameManager& game) {
             ShowPage(game, 1);
             GameUI::Menu& menu = game.UI().Get<GameUI::Menu>();
             while (menu.activeDictationPage < menu.dictationPages) menu.TryChangePage(true);
         }},
        {"board", false, true, {}, PlayLongBoard},
        {"board-end", false, true, {}, PlayLongBoardToItsEnd},
        {"puzzle-start", false, true, {}, PlayPuzzleStart},
        {"puzzle", false, true, {}, PlayPuzzleStep},
        {"puzzle-done", false, true, {}, PlayPuzzleToTheEnd},
        {"puzzle-colour-help", false, true, {}, PlayPuzzleWithColourHelp},
        {"how-to-play", false, true, page(3)},
        {"colour-themes", false, true, page(4)},
        {"settings", false, true, page(5)},
        {"settings-reset", false, true, ShowResetConfirmation},
        {"preview", false, true, {}, PlayPreviewAfterBoard},
        {"praise", false, true, {}, PlayRightReport, ContinueAndCloseTheAd},
        {"not-right", false, true, {}, PlayWrongReport, ContinueAndCloseTheAd},
        {"grown-ups-gate", false, true, {}, PlayToTheGate},
        {"editor", false, true, page(9)},
        {"editor-drawing", false, true, [](GameManager& game) { DrawHouse(game, 3); }},
        {"editor-closed", false, true, [](GameManager& game) { DrawHouse(game, 8); }},
        {"about", false, true, page(13)},
        {"privacy-policy", false, true,
         [](GameManager& game) {
             ShowPage(game, 5);
             ShowPage(game, 14);
         }},
        {"rate-prompt", false, true, {}, PlayToTheRatePrompt},
        {"quit", false, true, overlay(0, 8)},
        {"leave-editor", false, true,
         [](GameManager& game) {
             DrawHouse(game, 3);
             game.ChangeMenu(MenuCode::Back);
         }},
        {"send-dialog", false, true,
         [](GameManager& game) {
             DrawHouse(game, 8);
             game.DoneInstructions();
         }},
        {"send-report", false, true, SendHouse},
        {"send-full", false, true, SendHouse, {}, {}, 0, engine::PostStatus::Refused},
        {"empty-field", false, true,
         [](GameManager& game) {
             DrawHouse(game, 8);
             game.DoneInstructions();
             game.GoBackOrSend(false);
         }},
        {"video-offer", false, true, {}, PlayToTheVideoOffer},
        {"rewarded-ad", false, true, {}, PlayOfferedVideo, CloseTheAd},
        {"colour-themes-unlocked", false, true, {}, PlayTheFifthColourVideo, {}, 4},
        {"first-launch", true, false, {}},
        {"privacy-notice", false, false, {}},
        {"share", false, true, {}, PlayShare},
        {"open-code", false, true, {}, [](ShotPlayer& player) { player.Tap("Page_0/OpenCode"); }},
        {"open-code-mistyped", false, true, {}, [](ShotPlayer& player) { TypeCode(player, true); }},
        {"friends-board", false, true, {}, [](ShotPlayer& player) { TypeCode(player, false); }},
        {"friends-list", false, true, {}, PlayFriendsList},
        {"list-easy", false, true, {}, PlayListOfEasyPictures},
        {"send-share", false, true, {}, PlayShareOfTheDrawing},
    };
}
