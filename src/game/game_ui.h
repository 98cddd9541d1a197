#pragma once

#include "engine/scene/world.h"
#include "engine/services/i_preference_store.h"
#include "engine/services/i_resources.h"
#include "engine/services/settings.h"
#include "game/game_manager.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class IAppShell;
class WebPageOpener;

namespace engine {
class IWebForm;
}

// The sections of one running game screen and the operations that span them. Sections reach each other
// through Get<Section>(), and the services of the program through the accessors below.
class GameManager::GameUI {
  public:
    class GO;
    class Dictations;
    class Localization;
    class Menu;
    class GameState;
    class DictationCreation;
    class ColorTheme;
    class Audio;
    class Ads;
    class Voice;
    class Sharing;
    class Printing;

    explicit GameUI(GameManager& manager);
    ~GameUI();
    GameUI(const GameUI&) = delete;
    GameUI& operator=(const GameUI&) = delete;

    template <class Section>
    Section& Get() const;

    // The running controller and its object.
    GameManager& Manager() const { return manager; }
    engine::GameObject& Instance() const { return manager.GetGameObject(); }
    engine::World& World() const { return manager.GetWorld(); }
    engine::IPreferenceStore& Prefs() const { return *prefs; }
    const engine::IResources& Resources() const { return *resources; }
    // Null when the program registered none: links and quitting are then only logged.
    IAppShell* Shell() const;
    // Null when the program registered none: a sent picture is then only logged.
    engine::IWebForm* WebForm() const;
    const engine::Settings& Settings() const;

    // -- start-up
    void LoadAll();
    void LoadPreferences();

    // -- screen-wide operations
    void LoadPage(int i);
    // What the screen shows changed under the pointer: presses begun before it must not click on it.
    void ForgetPresses() const;
    void CheckLocalizationBar();
    int GetActiveMenu() const;
    const std::vector<std::string>& GetOtherText() const;
    void FixScreen(bool doFix);
    void ChangeHeadLine();
    std::string GetLocalizationIndex() const;
    void SetLocalization(const std::string& index);
    void ChangeColorVideo(int count);
    void AddColorVideo();
    // Opens a page of the game's settings in the browser; `what` names it in the log.
    void OpenWebPage(std::string_view address, std::string_view what);
    // Runs `pass` once a grown-up has held the gate's button, for whatever takes the child out of the game.
    void ThroughGrownUpsGate(std::function<void()> pass);

  private:
    GameManager& manager;
    engine::IPreferenceStore* prefs;
    const engine::IResources* resources;
    // Stand-ins when the program registered no store or resources: the screen still runs, and says so.
    std::unique_ptr<engine::IPreferenceStore> ownPrefs;
    std::unique_ptr<engine::IResources> ownResources;

    std::unique_ptr<GO> go;
    std::unique_ptr<Dictations> dictations;
    std::unique_ptr<Localization> localization;
    std::unique_ptr<Menu> menu;
    std::unique_ptr<GameState> gameState;
    std::unique_ptr<DictationCreation> dictationCreation;
    std::unique_ptr<ColorTheme> colorTheme;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Ads> ads;
    std::unique_ptr<Voice> voice;
    std::unique_ptr<WebPageOpener> webPages;
    std::unique_ptr<Sharing> sharing;
    std::unique_ptr<Printing> printing;
};

template <class Section>
Section& GameManager::GameUI::Get() const {
    if constexpr (std::is_same_v<Section, GO>)
        return *go;
    else if constexpr (std::is_same_v<Section, Dictations>)
        return *dictations;
    else if constexpr (std::is_same_v<Section, Localization>)
        return *localization;
    else if constexpr (std::is_same_v<Section, Menu>)
        return *menu;
    else if constexpr (std::is_same_v<Section, GameState>)
        return *gameState;
    else if constexpr (std::is_same_v<Section, DictationCreation>)
        return *dictationCreation;
    else if constexpr (std::is_same_v<Section, ColorTheme>)
        return *colorTheme;
    else if constexpr (std::is_same_v<Section, Audio>)
        return *audio;
    else if constexpr (std::is_same_v<Section, Voice>)
        return *voice;
    else if constexpr (std::is_same_v<Section, Sharing>)
        return *sharing;
    else if constexpr (std::is_same_v<Section, Printing>)
        return *printing;
    else {
        static_assert(std::is_same_v<Section, Ads>, "not a section of GameUI");
        return *ads;
    }
}
