#include "game/game_manager.h"

#include "engine/ads_sdk/full_screen_ad_view.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/services/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "game/behaviours/praise_moment.h"
#include "game/content/colour_help.h"
#include "game/game_ui.h"
#include "game/page_codes.h"
#include "game/scene_names.h"
#include "game/sections/ads.h"
#include "game/sections/audio.h"
#include "game/sections/color_theme.h"
#include "game/sections/dictation_creation.h"
#include "game/sections/dictations.h"
#include "game/sections/game_state.h"
#include "game/sections/go.h"
#include "game/sections/localization.h"
#include "game/sections/menu.h"
#include "game/sections/printing.h"
#include "game/sections/sharing.h"
#include "game/sections/voice.h"
#include "game/services/app_shell.h"
#include "game/services/code_to_open.h"
#include "game/text_index.h"

#include <algorithm>
#include <array>

namespace {

// The screen fix lifts the bottom of the full-screen panel by this much.
constexpr float screenFixLift = 32;

// The screen text shown by each label of CachedText; label 43 is the privacy notice with its heading.
constexpr int privacyNoticeLabel = 43;
constexpr std::array<int, GameManager::CachedTextCount> labelTexts{
    1, 2, 3, 4, 5, 6, 10, 11, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 32, 33, 34, 35,
    31, 36, 29, 30, 31, 24, 37, 38, 31, 39, 41, 42, 13, 43, 44, 44, 45, 46, 47, 48, 49, 50, 48, 51, 52, 23,
    24,
    // the send dialog's report and the settings' count of waiting pictures
    53, 54, 55, 56, 57, 31, 58,
    // the colour-help switch
    ScreenText::ColourHelpSwitch,
    // sharing: the board's button and dialog, the main page's open-a-code dialog and the friends' list
    ShareText::First, ShareText::First, ShareText::First + 1, ShareText::First + 2, 24, ShareText::First + 3,
    ShareText::First + 3, ShareText::First + 4, ShareText::First + 5, 24, ShareText::First + 13,
    ShareText::First + 14, ShareText::First + 14, ShareText::First + 15, 24,
    // the list's tier filter and the send dialog's share button
    TierFilterText::All, TierFilterText::Easy, TierFilterText::Medium, TierFilterText::Hard,
    ShareText::First};

} // namespace

using GO = GameManager::GameUI::GO;
using Menu = GameManager::GameUI::Menu;

GameManager::GameManager() = default;

// Copies the base and the authored references; ui stays null and the counters take their defaults,
// so the copy needs its own Start before its actions are used.
GameManager::GameManager(const GameManager& other)
    : engine::Cloneable<GameManager>(other), GameManagerReferences(other) {}

// Defined here, where GameUI is a complete type, because the unique_ptr to it cannot be destroyed
// without that.
GameManager::~GameManager() = default;

// Dereferences without a check, so it may be called only once Start has created the sections.
GameManager::GameUI& GameManager::UI() const {
    return *ui;
}

// The copy constructor leaves the references as the original had them; passing them through the
// map ties the copy to the objects of its own screen. The sprite names are plain strings and need
// no remapping.
void GameManager::OnCloned(const engine::CloneMap& map) {
    for (auto& label : CachedText) label = map.Remap(label);
    firstStartPage = map.Remap(firstStartPage);
    PrivacyPolicyPage = map.Remap(PrivacyPolicyPage);
    colorButtonTemplate = map.Remap(colorButtonTemplate);
}

void GameManager::Start() {
    ui = std::make_unique<GameUI>(*this);
    // Outside a puzzle the tick has nothing to do, and an idle game sleeps past it.
    GetWorld().InvokeRepeating(
        *this, [this] { UpdatePuzzle(); }, 0, PuzzleTick, [this] { return !puzzleMode; });
    GetWorld().InvokeRepeating(
        *this, [this] { ui->Get<GameUI::Voice>().Tick(); }, 0, 0,
        [this] { return ui->Get<GameUI::Voice>().Resting(); });
    PrivacyPolicyPage->SetActive(true);
    engine::IPreferenceStore& prefs = ui->Prefs();
    if (prefs.GetInt("FirstLaunch") != 0) ui->Get<GameUI::Localization>().LoadLocalizationIndex();
    // A player who left the first start without picking a language is asked again.
    if (prefs.GetInt("FirstLaunch") == 0 || prefs.GetInt(LanguageChosenKey) == 0)
        firstStartPage->SetActive(true);
    ui->LoadAll();
    LocalizeText();
    // The authored header has no text of its own: it shows the main page's headline in the language just
    // loaded.
    ui->Get<GameUI::Menu>().ChangePage(GamePage::Main);
    ui->CheckLocalizationBar();
    PrivacyPolicyPage->SetActive(prefs.GetInt("FirstPrivacyPolicy") == 0);
    TryToFix(prefs.GetInt("ScreenFix") != 0);
    ShowColorHelp();
    ui->ChangeColorVideo(prefs.GetInt("UnlockedColors"));
    if (const auto* request = GetWorld().GetSystem<CodeToOpen>()) OpenLink(request->Code);
}

void GameManager::Update() {
    // Nothing reaches the pages under a full-screen ad; the ad answers the back key itself.
    if (engine::FullScreenAdView::Shown(GetWorld())) {
        isSwiping = false;
        return;
    }
    ui->Get<GameUI::Printing>().Update();
    const engine::Input& input = GetWorld().GetInput();
    if (input.KeyWentDown(engine::Key::Back) && !AnswerTopOverlay()) ChangeMenu(MenuCode::Back);
    HandleSwipe();
}

namespace {

// Each overlay page with the control that closes it or says no, as the back key answers it.
struct OverlayAnswer {
    // An index into Menu::pages.
    int Page;
    std::string_view Control;
};
constexpr std::array<OverlayAnswer, 7> overlayAnswers{{
    {15, "NotNow"},
    {12, "Ok"},
    // The send dialog shows its report in place of its form once a picture was sent.
    {11, "Report/Ok"},
    {11, "No"},
    {10, "No"},
    {8, "No"},
    {7, "Later"},
}};

} // namespace

// The back key belongs to what is on top: the first-launch pages offer no way back, so it does nothing
// there; an overlay page is answered by its own close or "no" control; only with none shown does the
// page beneath act.
bool GameManager::OverlayShown() const {
    const Menu& menu = ui->Get<GameUI::Menu>();
    return std::any_of(overlayAnswers.begin(), overlayAnswers.end(), [&menu](const OverlayAnswer& overlay) {
        return menu.pages[overlay.Page]->ActiveSelf();
    });
}

// The full-screen cards over every page, each with the control the back key presses: the grown-ups' gate
// is cancelled, the praise moment and the notice of a print go on.
engine::Button* GameManager::ShownCardAnswer() const {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> cards{
        {{SceneName::Gate, "Panel/Image/Cancel"},
         {SceneName::Praise, "Panel/Image/Continue"},
         {SceneTag::PrintNotice, "Panel/Image/Ok"}}};
    for (const auto& [name, answer] : cards) {
        const engine::GameObject* card = GetWorld().Find(name);
        if (!card || !card->ActiveInHierarchy()) continue;
        engine::GameObject* control = card->FindPath(answer);
        if (!control) throw MissingSceneObject(std::string(name) + " has no " + std::string(answer));
        return control->GetComponent<engine::Button>();
    }
    return nullptr;
}

bool GameManager::AnswerTopOverlay() {
    if (firstStartPage->ActiveSelf() || PrivacyPolicyPage->ActiveSelf()) return true;
    if (engine::Button* answer = ShownCardAnswer()) {
        if (answer->IsInteractable()) answer->OnClick.Invoke();
        return true;
    }
    if (ui->Get<GameUI::Sharing>().CloseShownDialog()) return true;
    const Menu& menu = ui->Get<GameUI::Menu>();
    bool overlayShown = false;
    for (const OverlayAnswer& overlay : overlayAnswers) {
        engine::GameObject& page = *menu.pages[overlay.Page];
        if (!page.ActiveSelf()) continue;
        overlayShown = true;
        engine::GameObject& card = GO::Child(GO::Child(page, "Panel"), "Image");
        engine::GameObject* answer = card.FindPath(overlay.Control);
        auto* control = answer ? answer->GetComponent<engine::Button>() : nullptr;
        if (!control) throw MissingSceneObject("overlay " + std::to_string(overlay.Page) + " has no answer");
        // A dialog with two faces has an answer for each; the one in view is taken.
        if (!answer->ActiveInHierarchy()) continue;
        if (control->IsInteractable()) control->OnClick.Invoke();
        return true;
    }
    return overlayShown;
}

void GameManager::HandleSwipe() {
    const engine::Input& input = GetWorld().GetInput();
    if (input.PointerWentDown() && input.PointerPosition().x < SwipeStartLimit) {
        isSwiping = true;
        swipeLetGo = false;
    }
    // Once the finger has come far enough to be a swipe, the control it came down on is let go: it must not
    // act when the finger lifts over it.
    if (isSwiping && !swipeLetGo && input.PointerHeld() && input.PointerPosition().x > SwipeEndLimit) {
        swipeLetGo = true;
        ui->ForgetPresses();
    }
    if (input.PointerWentUp() && isSwiping) {
        isSwiping = false;
        if (input.PointerPosition().x > SwipeEndLimit) SwipeToMainPage();
    }
}

// The swipe shows the main page at once, without the click or the page's own back action. In the editor
// the drawing is the player's own work: there the swipe asks first, as the back key does, and leaves a
// dialog that is already asking something to its answer.
void GameManager::SwipeToMainPage() {
    // The page beneath a full-screen card stays where it is: the card is answered by its own controls.
    if (ShownCardAnswer()) return;
    Menu& menu = ui->Get<GameUI::Menu>();
    if (menu.activeMenu == GamePage::Editor) {
        if (OverlayShown()) return;
        GameUI::DictationCreation& creation = ui->Get<GameUI::DictationCreation>();
        if (creation.instruction) {
            menu.ShowOrHidePage(GamePage::LeaveEditor, true);
            return;
        }
        creation.ResetCreateMode();
    }
    menu.ChangePage(GamePage::Main);
}

// ---- pages, header and settings

void GameManager::ChangeMenu(int i) {
    static constexpr std::array<int, 10> pageOfCode{
        GamePage::List,    GamePage::Board, GamePage::HowToPlay, GamePage::Colors, GamePage::Settings,
        GamePage::Preview, GamePage::List,  GamePage::Editor,    GamePage::About,  GamePage::Privacy};
    if (i >= 0 && i < static_cast<int>(pageOfCode.size())) {
        ui->LoadPage(pageOfCode[i]);
        return;
    }
    if (i != MenuCode::Back) return;
    Menu& menu = ui->Get<GameUI::Menu>();
    switch (menu.activeMenu) {
    case GamePage::Main:
        menu.ShowOrHidePage(GamePage::Quit, true);
        break;
    case GamePage::List:
    case GamePage::HowToPlay:
    case GamePage::Colors:
    case GamePage::Settings:
    case GamePage::About:
        ui->LoadPage(GamePage::Main);
        break;
    case GamePage::Board:
        ui->Get<GameUI::GameState>().CheckDestroy();
        ui->LoadPage(GamePage::List);
        break;
    case GamePage::Preview:
        // Back to the board or the puzzle the picture was opened from; the preview's Back button does this.
        ui->LoadPage(GamePage::Board);
        break;
    case GamePage::Editor:
        ui->Get<GameUI::DictationCreation>().CheckShowWarning();
        break;
    case GamePage::Privacy:
        ui->ChangeHeadLine();
        ui->LoadPage(GamePage::Settings);
        break;
    default:
        break;
    }
}

// The main page is handled apart because ChangeMenu would answer Back there with the quit page.
void GameManager::HeaderButton() {
    if (ui->GetActiveMenu() != GamePage::Main) {
        ChangeMenu(MenuCode::Back);
        return;
    }
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::Menu>().ShowOrHidePage(GamePage::VideoOffer, true);
}

// The quit page is closed for either answer. With no shell registered, a yes leaves the game
// running and logs a warning.
void GameManager::QuitGame(bool quit) {
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::Menu>().ShowOrHidePage(GamePage::Quit, false);
    if (!quit) return;
    if (IAppShell* shell = ui->Shell())
        shell->Quit();
    else
        engine::Log::Warning("[Game] nothing to quit to");
}

// Stores the choice and applies it to the check box and the panel. The bottom offset is set to 32
// or 0 rather than added to, so repeated calls, such as the one in Start with the stored value, do
// not pile up.
void GameManager::TryToFix(bool doFix) {
    ui->Prefs().SetInt("ScreenFix", doFix ? 1 : 0);
    ui->FixScreen(doFix);
    engine::GameObject* canvas = GetWorld().Find("Canvas");
    if (!canvas) throw MissingSceneObject("no active object \"Canvas\"");
    engine::RectTransform& fullScreen = engine::RectTransform::Of(GO::Child(*canvas, "FullScreen"));
    fullScreen.SetOffsetMin({fullScreen.OffsetMin().x, doFix ? screenFixLift : 0.0f});
}

// The stored preference is the current state, so 0 turns the fix on and any other value turns it
// off.
void GameManager::toggleFix() {
    TryToFix(ui->Prefs().GetInt("ScreenFix") == 0);
}

// ---- languages and the privacy notice

void GameManager::LocalizeText() {
    GameUI::Localization& localization = ui->Get<GameUI::Localization>();
    for (int k = 0; k < CachedTextCount; ++k) {
        std::string text = localization.OtherText(labelTexts[k]);
        // The heading is the privacy button's own words, so it reads in the player's language.
        if (k == privacyNoticeLabel) text = "<size=\"24\">" + localization.OtherText(43) + "</size>\n" + text;
        CachedText[k]->SetText(std::move(text));
    }
    ui->Get<GameUI::Voice>().KeepTexts();
    localization.ClearOtherText();
    ui->Get<GameUI::Menu>().LoadDictationInfo();
}

// LocalizeText covers the fixed labels and the dictation info; the list page and the headline are
// built from the language separately and must be redrawn.
void GameManager::ChangeLocalization() {
    ui->SetLocalization(ui->GetLocalizationIndex());
    LocalizeText();
    Menu& menu = ui->Get<GameUI::Menu>();
    menu.LoadDictationPage(menu.activeDictationPage);
    menu.RefreshHeadline();
}

void GameManager::ChangeLocalizationFirst(const std::string& localizationIndex) {
    ui->SetLocalization(localizationIndex);
    LocalizeText();
    // The list and the headline are shown in the chosen language from the first look on.
    Menu& menu = ui->Get<GameUI::Menu>();
    menu.LoadDictationPage(menu.activeDictationPage);
    menu.RefreshHeadline();
    firstStartPage->SetActive(false);
    ui->ForgetPresses();
    // Stored last, once the language is applied; with it set, Start no longer asks because of a
    // missing choice.
    ui->Prefs().SetInt(LanguageChosenKey, 1);
}

void GameManager::ContinueFromPrivacyPolicy() {
    PrivacyPolicyPage->SetActive(false);
    ui->ForgetPresses();
    // Start reads this value and keeps the notice hidden from the next run on.
    ui->Prefs().SetInt("FirstPrivacyPolicy", 1);
}

void GameManager::OpenPrivacyPolicy() {
    ui->OpenWebPage(ui->Settings().PrivacyPolicyPage, "privacy policy");
}

// ---- the list

void GameManager::DictationsPageChange(bool isRight) {
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::Menu>().TryChangePage(isRight);
}

void GameManager::ChooseListTier(int choice) {
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::Menu>().ChooseTier(choice > 0 ? std::optional(static_cast<Tier>(choice - 1))
                                                  : std::nullopt);
}

// ---- the board and the puzzle

void GameManager::Check(bool isRight) {
    ui->Get<GameUI::Audio>().Play();
    GameUI::GameState& state = ui->Get<GameUI::GameState>();
    state.Check(isRight);
    state.SaveGame();
    // A right picture is celebrated, a wrong one met with a kind word, before the rate prompt or an ad.
    if (auto* praise = GetWorld().FindObjectOfType<PraiseMoment>()) {
        const GameUI::Localization& texts = ui->Get<GameUI::Localization>();
        praise->Show(isRight, ui->Get<GameUI::Dictations>().GetInstructions(state.activeDictation),
                     texts.LaterText(ScreenText::PraiseTitle),
                     texts.LaterText(isRight ? ScreenText::PraiseLine : ScreenText::NotRightLine),
                     texts.LaterText(ScreenText::PraiseContinue), ui->Get<GameUI::Audio>().isMuted);
        return;
    }
    ContinueAfterReport();
}

void GameManager::ContinueAfterReport() {
    ui->Get<GameUI::Ads>().CheckForRate();
}

void GameManager::UncheckTags() {
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::GameState>().UncheckAll();
}

void GameManager::StartPuzzle() {
    ui->Get<GameUI::GameState>().StartPuzzleMode();
}

void GameManager::ResetPuzzleMode() {
    // Without this, ticks counted earlier would shorten the wait before the next puzzle action.
    timer = 0;
    ui->Get<GameUI::GameState>().ResetPuzzleMode();
}

// Runs on every PuzzleTick, also outside puzzle mode, where it leaves the counter alone. nextTime
// is counted in ticks: with 20, the twentieth call acts and counting starts again from 0.
// puzzleModeDoStep then decides between ending the mode and taking the next step.
void GameManager::UpdatePuzzle() {
    if (!puzzleMode) return;
    ++timer;
    if (timer < nextTime) return;
    timer = 0;
    GameUI::GameState& state = ui->Get<GameUI::GameState>();
    if (puzzleModeDoStep)
        state.EndPuzzleMode();
    else
        state.PuzzleStep();
}

// ---- the editor and the send dialog

void GameManager::AddSide(int sideIndex) {
    ui->Get<GameUI::DictationCreation>().AddInstruction(sideIndex);
}

void GameManager::UndoOrDoneInstruction() {
    ui->Get<GameUI::DictationCreation>().UndoOrDoneInstruction();
}

void GameManager::DoneInstructions() {
    ui->Get<GameUI::DictationCreation>().DoneInstructions();
}

// Here back means returning to the editor: the dialog closes and the drawing stays. False resets
// the editor and goes to the main page.
void GameManager::GoBackToCreation(bool back) {
    ui->Get<GameUI::Menu>().ShowOrHidePage(GamePage::LeaveEditor, false);
    if (back) return;
    ui->Get<GameUI::DictationCreation>().ResetCreateMode();
    ui->LoadPage(GamePage::Main);
}

void GameManager::HideWarning() {
    ui->Get<GameUI::Menu>().ShowOrHidePage(GamePage::EmptyField, false);
}

// Sending does not close the dialog here; that is left to TrySendDictation.
void GameManager::GoBackOrSend(bool back) {
    if (back)
        ui->Get<GameUI::Menu>().ShowOrHidePage(GamePage::SendDialog, false);
    else
        ui->Get<GameUI::DictationCreation>().TrySendDictation();
}

void GameManager::SaveName() {
    const std::string& author = ui->Get<GameUI::DictationCreation>().SendDialogInput("Name").GetText();
    // Writes the preference only when the name differs from the stored one. LoadPreferences puts
    // it back into the field at the next start.
    if (ui->Prefs().GetString("Name") != author) ui->Prefs().SetString("Name", author);
}

// ---- colours, sound, videos and the rate prompt

void GameManager::ChangeColor(int colorIndex) {
    ui->Get<GameUI::Audio>().Play();
    ui->Get<GameUI::ColorTheme>().ChangeColor(colorIndex);
}

void GameManager::ToggleColorHelp() {
    ui->Get<GameUI::Audio>().Play();
    engine::IPreferenceStore& prefs = ui->Prefs();
    prefs.SetInt(std::string(ColourHelpKey), prefs.GetInt(std::string(ColourHelpKey)) == 1 ? 0 : 1);
    ShowColorHelp();
}

void GameManager::ShowColorHelp() {
    const bool on = ui->Prefs().GetInt(std::string(ColourHelpKey)) == 1;
    const GameUI::GO& go = ui->Get<GameUI::GO>();
    engine::GameObject& box =
        GO::Child(GO::Child(*ui->Get<GameUI::Menu>().pages[GamePage::Settings], SceneName::ColorHelp),
                  SceneName::Image);
    box.GetComponent<engine::Image>()->SetSprite(on ? go.Sprites.boxChecked : go.Sprites.boxEmpty);
}

void GameManager::MuteSound() {
    GameUI::Audio& audio = ui->Get<GameUI::Audio>();
    // Toggled before playing, so the click already follows the new setting.
    audio.ToggleMute();
    audio.Play();
}

// Index 2 opens the store page, and both 2 and 0 stop the prompt from being shown again. Any other
// index merely closes it, leaving the preference untouched.
void GameManager::LoadGooglePlay(int index) {
    if (index == 2 || index == 0) ui->Prefs().SetInt("DontShowRatePage", 1);
    if (index == 2) ui->OpenWebPage(ui->Settings().StorePage, "store page");
    ui->Get<GameUI::Menu>().ShowOrHidePage(GamePage::RatePrompt, false);
}

// Only 1 starts the video; the offer closes for every answer.
void GameManager::WatchVideoAd(int index) {
    if (index == 1) ui->Get<GameUI::Ads>().ShowRewardAd();
    ui->Get<GameUI::Menu>().ShowOrHidePage(GamePage::VideoOffer, false);
}

void GameManager::WatchAdVideo() {
    ui->Get<GameUI::Ads>().ShowRewardAd();
}

void GameManager::WatchColorAdVideo() {
    ui->Get<GameUI::Ads>().ShowColorVideoAd();
}

// Counts one more watched video towards the colours.
void GameManager::ProviderWatchVideo() {
    ui->AddColorVideo();
}

// ---- the voice

void GameManager::PlayOrPauseVoice() {
    ui->Get<GameUI::Voice>().PlayOrPause();
}

void GameManager::RepeatVoiceMove() {
    ui->Get<GameUI::Voice>().Repeat();
}

void GameManager::ChangeVoicePace() {
    ui->Get<GameUI::Voice>().NextPace();
}

void GameManager::ToggleVoice() {
    ui->Get<GameUI::Voice>().ToggleEnabled();
}

void GameManager::ToggleListeningDrill() {
    ui->Get<GameUI::Voice>().ToggleDrill();
}
