#pragma once

#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/base/log.h"
#include "engine/math/vector2.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/render/recording_renderer.h"
#include "engine/scene/world.h"
#include "engine/services/data_folder.h"
#include "engine/services/i_random.h"
#include "engine/services/memory_preference_store.h"
#include "engine/services/memory_resources.h"
#include "engine/services/settings.h"
#include "engine/speech/recording_speech.h"
#include "engine/time/clock.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "game/game_manager.h"
#include "support/lent_systems.h"
#include "support/recording_shell.h"
#include "support/recording_web_form.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The game as a test plays it: the real screens in a headless world with a hand-stepped clock, the
// recording renderer's fonts, in-memory preferences and resources, a silent audio device and a recording
// browser. Preferences and resources outlive a launch, so a second Launch() is the next start of the game.
class GameScreenHarness {
  public:
    static constexpr double FrameSeconds = 1.0 / 60;
    static constexpr std::string_view PrivacyPolicyUrl = "https://example.com/privacy";
    static constexpr std::string_view StorePageUrl = "https://example.com/store";

    explicit GameScreenHarness(const engine::DeviceProfile& device = engine::DeviceProfile::Desktop());
    // A window of its own size, in pixels, with the device's safe area scaled to it.
    GameScreenHarness(const engine::DeviceProfile& device, engine::Vector2 window);
    ~GameScreenHarness();
    GameScreenHarness(const GameScreenHarness&) = delete;
    GameScreenHarness& operator=(const GameScreenHarness&) = delete;

    engine::MemoryPreferenceStore& Prefs() { return prefs; }
    engine::MemoryResources& Resources() { return resources; }
    RecordingShell& Shell() { return shell; }
    // The deployment settings the next Launch() starts with.
    engine::Settings& Settings() { return settings; }
    RecordingWebForm& WebForm() { return webForm; }
    // From the next launch on the game posts to this form instead of the recording one (null: back to it).
    void UseWebForm(engine::IWebForm* form) { webFormInUse = form; }
    // The shipped catalogue and the text tables of every language from assets/resources.
    void UseShippedResources();
    // The dice of the game from now on, this launch and the next ones; the caller keeps it alive.
    void UseRandom(engine::IRandom& source);

    // Starts the game (again): a new world opens the boot screen, which hands over to the game screen;
    // returns once the game screen's first frame has run.
    void Launch();
    // Starts the game like Launch, but returns as soon as the game screen is open, before its first frame.
    void LaunchUntilTheGameScreenOpens();

    engine::World& World() { return session->world; }
    GameManager& Game() const;
    engine::RecordingRenderer& Renderer() { return session->renderer; }
    const engine::Screen& Screen() const { return session->screen; }

    // -- driving, in window pixels (origin top left)
    // Taps the control at a path whose first name is an active object ("Page_1/DictationsList/3/B_S");
    // fails the test when it is not there, not shown or covered by something else. A tap on a text input
    // starts its editing.
    void Tap(std::string_view path);
    // What a tap on the middle of the shown object at the path would land on; null when nothing takes it.
    engine::GameObject* TapTarget(std::string_view path) const;
    void PressBack();
    // A press and its release within one frame, as a fast tap arrives, at the centre of the object at the
    // path, whatever lies there.
    void QuickTap(std::string_view path);
    // Types into the focused text input, as the keyboard would.
    void Type(std::string_view text);
    // A key pressed for one frame.
    void PressKey(engine::Key key);
    // A press and a release at the middle of the object a frame apart, counted as the `clicks`-th click
    // of a multi-click (2 for the second click of a double click). Unlike Tap it lands wherever it lands.
    void ClickAt(std::string_view path, int clicks = 1);
    // A press at the middle of the object held for `seconds` of frames, then released.
    void Hold(std::string_view path, double seconds);
    // A grown-up's hold on the gate's button, long enough to pass it.
    void PassGrownUpsGate();
    // Wheel steps with the pointer over the middle of the object; positive scrolls up.
    void Wheel(std::string_view path, float steps);
    // A press at `fromX` and, a frame later, a release at `toX`, halfway down the window.
    void Swipe(float fromX, float toX);
    void Step(double seconds = FrameSeconds);
    void StepFrames(int frames);

    // -- reading
    // The object at the path, active or not; null when there is none.
    engine::GameObject* Find(std::string_view path) const;
    engine::GameObject& Get(std::string_view path) const;
    bool IsShown(std::string_view path) const;
    // The text of the first label at or below the path.
    std::string Label(std::string_view path) const;
    std::string Sprite(std::string_view path) const;
    bool Interactable(std::string_view path) const;
    // The numbers of the pages whose objects are active, the current page and any overlays.
    std::vector<int> ShownPages() const;
    int ActivePage() const;
    // The voice of this launch: it records what the board reads aloud.
    engine::RecordingSpeech& Speech() { return session->speech; }
    // Clicks the silent device was asked to play.
    size_t ClicksPlayed() const;
    engine::LogCapture& Log() { return log; }

  private:
    struct Session {
        Session(const engine::DeviceProfile& device, engine::Vector2 window);
        // The screens go first, while the services they use on their way out are still there.
        ~Session() { world.CloseAllScreens(); }
        engine::ManualClock* clock;
        engine::World world;
        engine::Screen screen;
        engine::RecordingRenderer renderer;
        engine::UiSystem ui;
        engine::EventSystem events;
        engine::SilentAudioDevice* audioDevice;
        engine::AudioSystem audio;
        engine::RecordingSpeech speech;
        // The session's systems and the harness's services, registered with the world until it goes.
        LentSystems systems{world};
    };

    void RegisterServices();
    // A new world with the services and both screens, on the boot screen.
    void OpenBootScreen();
    // A data folder of the harness's own, so the boot's modules never touch the player's files.
    static std::filesystem::path NewDataFolder();
    engine::Vector2 CentreOf(const engine::GameObject& object) const;

    const engine::DeviceProfile& device;
    engine::Vector2 window;
    engine::LogCapture log;
    engine::MemoryPreferenceStore prefs;
    engine::MemoryResources resources;
    RecordingShell shell;
    RecordingWebForm webForm;
    engine::IWebForm* webFormInUse = nullptr;
    engine::Settings settings;
    std::filesystem::path dataPath;
    engine::DataFolder dataFolder;
    engine::IRandom* random = nullptr;
    std::unique_ptr<Session> session;
};
