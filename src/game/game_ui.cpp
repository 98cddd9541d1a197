/*
 * Builds the sections of a game screen, loads them in order and carries out the work that spans
 * several of them. Each section gets a reference to this object and reaches the others, the
 * preferences and the resources through it. The controller creates it in Start, then calls LoadAll
 * before it shows a page. Language changes, the colour video count and the way out to web pages
 * also pass through here, so that stored values and visible controls change together.
 */
#include "game/game_ui.h"

#include "engine/base/log.h"
#include "engine/net/i_web_form.h"
#include "engine/services/memory_preference_store.h"
#include "engine/services/memory_resources.h"
#include "engine/services/settings.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "game/behaviours/grown_ups_gate.h"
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
#include "game/services/web_page_opener.h"
#include "game/text_index.h"

#include <fmt/format.h>

namespace {

// Throws rather than returning null, so callers use the result unchecked.
engine::Dropdown& LanguageSelector(const engine::GameObject& holder) {
    auto* selector = holder.GetComponent<engine::Dropdown>();
    if (!selector) throw MissingSceneObject("\"LocalizationIndex\" carries no drop-down list");
    return *selector;
}

} // namespace

// The sections are built before the body below puts the fallback stores in place, so a section's
// constructor must not use the preferences or resources; that work belongs in its Load.
GameManager::GameUI::GameUI(GameManager& manager)
    : manager(manager), prefs(manager.GetWorld().GetSystem<engine::IPreferenceStore>()),
      resources(manager.GetWorld().GetSystem<engine::IResources>()), go(std::make_unique<GO>(*this)),
      dictations(std::make_unique<Dictations>(*this)), localization(std::make_unique<Localization>(*this)),
      menu(std::make_unique<Menu>(*this)), gameState(std::make_unique<GameState>(*this)),
      dictationCreation(std::make_unique<DictationCreation>(*this)),
      colorTheme(std::make_unique<ColorTheme>(*this)), audio(std::make_unique<Audio>(*this)),
      ads(std::make_unique<Ads>(*this)), voice(std::make_unique<Voice>(*this)),
      webPages(std::make_unique<WebPageOpener>()), sharing(std::make_unique<Sharing>(*this)),
      printing(std::make_unique<Printing>(*this)) {
    // The pointer is borrowed from the world when a store is registered; otherwise it points into
    // ownPrefs, which must live as long as this object.
    if (!prefs) {
        engine::Log::Warning("[Game] no preference store is registered; nothing will be kept after this run");
        ownPrefs = std::make_unique<engine::MemoryPreferenceStore>();
        prefs = ownPrefs.get();
    }
    if (!resources) {
        engine::Log::Error("[Game] no built-in resources are registered");
        ownResources = std::make_unique<engine::MemoryResources>();
        resources = ownResources.get();
    }
}

// Defined here because unique_ptr needs the sections' complete types to delete them, and their
// headers are included above.
GameManager::GameUI::~GameUI() = default;

// Null when no shell is registered; QuitGame checks for that.
IAppShell* GameManager::GameUI::Shell() const {
    return World().GetSystem<IAppShell>();
}

engine::IWebForm* GameManager::GameUI::WebForm() const {
    return World().GetSystem<engine::IWebForm>();
}

const engine::Settings& GameManager::GameUI::Settings() const {
    return engine::Settings::Of(World());
}

// The language comes first and the list page is filled only after the catalogue, its names and the
// menu are loaded. ClearTexts waits until the sections have loaded. LocalizeText runs after this
// and still reads the other texts, which it drops itself.
void GameManager::GameUI::LoadAll() {
    localization->Load(false);
    GO::CachedSprites::Load(*this);
    dictations->Load();
    dictations->LoadNames();
    colorTheme->PreLoad();
    menu->Load();
    colorTheme->Load();
    ads->Load();
    audio->Load();
    voice->Load();
    gameState->Load();
    sharing->Load();
    printing->Load();
    menu->LoadDictationPage(0);
    localization->ClearTexts();
    LoadPreferences();
}

// With no stored name the field keeps its authored content. The name is put back without a
// notification, since it is not an edit by the player.
void GameManager::GameUI::LoadPreferences() {
    if (!prefs->HasKey("Name")) return;
    dictationCreation->SendDialogInput("Name").SetTextWithoutNotify(prefs->GetString("Name"));
}

// The page change with a click; code that must stay silent, such as the start-up and the swipe,
// calls the menu's ChangePage directly.
void GameManager::GameUI::LoadPage(int i) {
    audio->Play();
    menu->ChangePage(i);
}

void GameManager::GameUI::CheckLocalizationBar() {
    LanguageSelector(*go->localizationIndex).SetValueWithoutNotify(localization->GetIndex());
}

int GameManager::GameUI::GetActiveMenu() const {
    return menu->activeMenu;
}

const std::vector<std::string>& GameManager::GameUI::GetOtherText() const {
    return localization->otherText;
}

// Changes only the tick box; TryToFix stores the setting and moves the panel.
void GameManager::GameUI::FixScreen(bool doFix) {
    go->checkFix->SetSprite(doFix ? go->Sprites.boxChecked : go->Sprites.boxEmpty);
}

void GameManager::GameUI::ChangeHeadLine() {
    engine::RectTransform::Of(go->headLine->GetGameObject()).SetOffsetMax({0, 0});
}

// The selector's position as a two-digit string, the form SetLocalization takes: 3 gives "03", 12
// gives "12".
std::string GameManager::GameUI::GetLocalizationIndex() const {
    return fmt::format("{:02}", LanguageSelector(*go->localizationIndex).Value());
}

// The index must be set before Load, and the names are read again after it. The selector follows
// silently, because the first-launch page picks a language without it and a notification could
// start another change. Labels and the list page are left to the caller to refresh.
void GameManager::GameUI::SetLocalization(const std::string& index) {
    localization->countryIndex = index;
    localization->Load(true);
    dictations->LoadNames();
    LanguageSelector(*go->localizationIndex).SetValueWithoutNotify(localization->GetIndex());
}

// Counts up to 4 are shown, 3 as "3 / 5"; from 5 on the offer is hidden, and nothing here shows it
// again.
void GameManager::GameUI::ChangeColorVideo(int count) {
    if (count > 4) {
        go->colorVideo->SetActive(false);
        return;
    }
    GO::Child(GO::Child(*go->colorVideo, "Text"), "Count")
        .GetComponent<engine::Text>()
        ->SetText(std::to_string(count) + " / 5");
}

// The new count is stored before it is shown, so the next start reads the same number: a fifth
// video turns 4 into 5 and hides the offer.
void GameManager::GameUI::AddColorVideo() {
    const int count = prefs->GetInt("UnlockedColors") + 1;
    prefs->SetInt("UnlockedColors", count);
    ChangeColorVideo(count);
}

void GameManager::GameUI::OpenWebPage(std::string_view address, std::string_view what) {
    // The gate may run this action after the call has returned, so it keeps its own copies of both
    // strings; the views' storage could be gone by then.
    ThroughGrownUpsGate([this, page = std::string(address), name = std::string(what)] {
        webPages->Open(Shell(), page, name);
    });
}

void GameManager::GameUI::ThroughGrownUpsGate(std::function<void()> pass) {
    // A child does not leave the game by a tap: a grown-up goes on through the gate.
    if (auto* gate = World().FindObjectOfType<GrownUpsGate>()) {
        const Localization& texts = Get<Localization>();
        gate->Ask({texts.LaterText(ScreenText::GateTitle), texts.LaterText(ScreenText::GateMessage),
                   texts.LaterText(ScreenText::GateHold), texts.LaterText(ScreenText::GateCancel)},
                  std::move(pass));
        // The action now belongs to the gate, so it must not be run below as well. Without a gate
        // in the scene it runs at once.
        return;
    }
    pass();
}

// Called when a page closes or a swipe takes over, so that a press already begun does not act on
// release; without an event system there is nothing to forget.
void GameManager::GameUI::ForgetPresses() const {
    if (auto* events = World().GetSystem<engine::EventSystem>()) events->ForgetPresses();
}
