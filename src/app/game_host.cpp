#include "game_host.h"

#include "data_folder_in_use.h"
#include "engine/base/log.h"
#include "engine/sdl/audio/sdl_audio_device.h"
#include "engine/sdl/font_files.h"
#include "engine/sdl/sdl_system_language.h"
#include "engine/services/atomic_file.h"
#include "gallery/gallery_screen.h"
#include "game/game_manager.h"
#include "game/screens/boot_screen.h"
#include "game/screens/game_screen.h"
#include "game/shots/contact_sheet.h"
#include "game/shots/game_shots.h"
#include "graphics_drivers.h"
#include "output_folder.h"
#include "page_shots.h"
#include "script_session.h"

#include <fmt/format.h>
#include <limits>

#ifdef __EMSCRIPTEN__
#include "engine/web/browser_loop.h"
#include "engine/web/browser_speech.h"
#include "engine/web/page_address.h"
#include "engine/web/persistent_files.h"
#include "web/page_probe.h"
#else
#include "engine/curl/curl_http_transport.h"
#include "engine/espeak/espeak_synthesizer.h"
#include "engine/speech/synthesized_speech.h"
#endif

namespace {

// A headless run without --frames stops by itself after a second of game time.
constexpr int headlessFrames = 60;
// A boot takes well under a hundred frames; one that takes this many has stalled.
constexpr int bootFrameLimit = 2000;
// How often a sleeping game looks at the posts still on their way.
constexpr double postWatchSeconds = 0.1;

std::unique_ptr<engine::IClock> ClockFor(bool headless) {
    if (headless) return std::make_unique<engine::ManualClock>();
    return std::make_unique<engine::SystemClock>();
}

} // namespace

bool GameHost::RunsHeadless(const AppOptions& options) {
    return options.Headless || options.ShotsFolder || options.ScriptSessionFolder;
}

engine::SdlAppSetup GameHost::AppSetup(const AppOptions& options) {
    engine::SdlAppSetup setup;
    setup.Headless = RunsHeadless(options);
    setup.Device = options.CustomDevice ? options.CustomDevice : engine::DeviceProfile::Find(options.Device);
    if (!setup.Device) setup.Device = &engine::DeviceProfile::Desktop();
    if (options.WindowSize)
        setup.WindowSize = SDL_Point{options.WindowSize->first, options.WindowSize->second};
    return setup;
}

std::optional<std::filesystem::path> GameHost::DataFolderFor(const AppOptions& options) {
    if (options.DataFolder) return options.DataFolder;
    // A scripted session and the shots play on a store of their own, so they never change the player's game.
    if (options.ScriptSessionFolder) return *options.ScriptSessionFolder / "data";
    if (options.ShotsFolder) return *options.ShotsFolder / "data";
    return std::nullopt;
}

std::optional<uint32_t> GameHost::RandomSeedFor(const AppOptions& options) {
    // Pictures and scripted sessions draw the same puzzle every run, so two runs can be compared pixel for
    // pixel.
    if (options.ShotsFolder || options.ScriptSessionFolder) return 1;
    return std::nullopt;
}

std::optional<engine::DataFolderLock>
GameHost::TakeDataFolder([[maybe_unused]] const engine::DataFolder& folder) {
#ifdef __EMSCRIPTEN__
    // A page's folder is memory of its own tab; keeping a second tab off the browser's store is the page's
    // job.
    return std::nullopt;
#else
    auto lock = engine::DataFolderLock::TryTake(folder.Path());
    if (!lock) throw DataFolderInUse(folder.Path());
    return lock;
#endif
}

GameHost::GameHost(const AppOptions& options)
    : options(options), dataFolder(DataFolderFor(options)), folderLock(TakeDataFolder(dataFolder)),
      world(ClockFor(RunsHeadless(options))), app(world, AppSetup(options)), ui(world, &app.Renderer()),
      events(world), audio(std::make_unique<engine::SdlAudioDevice>()),
      settings(engine::Settings::Load(options.SettingsFile.value_or(engine::Settings::DefaultPath()))),
      random(RandomSeedFor(options)),
      shell([this] { app.RequestQuit(); }), codeToOpen{options.OpenCode.value_or("")} {
#ifdef __EMSCRIPTEN__
    // A shared picture's link opens the page on its board; one opened later in the same tab does too.
    if (codeToOpen.Code.empty() && engine::web::PageFragment().starts_with("#d="))
        codeToOpen.Code = engine::web::PageFragment();
    engine::web::WatchPageFragment();
#endif
    ui.SetClearColor({0, 0, 0, 1});
    // A frame is still when it drew nothing, no tween runs and no finger or button is down; a run of them
    // lets the loop sleep until an event or the next tick.
    app.SetStillTest([this, drawn = ui.DrawCount()]() mutable {
        const bool still =
            ui.DrawCount() == drawn && world.Tweens().Count() == 0 && !world.GetInput().PointerHeld();
        drawn = ui.DrawCount();
        return still;
    });
#ifdef DICTATION_KEEP_DRIVERS_FOR_LEAK_CHECK
    KeepGraphicsDriversLoaded();
#endif
    engine::Log::Info("[App] data folder {}", dataFolder.Path().string());
    RegisterServices();
    OpenFirstScreen();
}

void GameHost::RegisterServices() {
#ifdef __EMSCRIPTEN__
    // The page's data folder is memory: each finished save is copied to the browser's store.
    engine::SetAfterWriteHook(&engine::web::PersistFiles);
#endif
    preferences = std::make_unique<engine::FilePreferenceStore>(dataFolder.Ensure() /
                                                                engine::FilePreferenceStore::FileName);
    localization = engine::LocalizationService::FromFolder(engine::LocalizationService::DefaultFolder(),
                                                           std::make_unique<engine::SdlSystemLanguage>());
#ifdef __EMSCRIPTEN__
    webForm = std::make_unique<PlatformWebForm>(dataFolder.Ensure() / engine::OutboxStore::FileName,
                                                settings.WebFormAddress);
#else
    webForm = std::make_unique<engine::WebFormOutbox>(dataFolder.Ensure() / engine::WebFormOutbox::FileName,
                                                      settings.WebFormAddress,
                                                      std::make_unique<engine::CurlHttpTransport>(curl));
#endif
#ifdef __EMSCRIPTEN__
    speech = std::make_unique<engine::web::BrowserSpeech>();
#else
    speech =
        std::make_unique<engine::SynthesizedSpeech>(std::make_unique<engine::EspeakSynthesizer>(), audio);
#endif
    // A post's fate comes from another thread (or the browser's fetch), which no frame is told of: the
    // pages that show it are looked at as often as the game's tick.
    postsDue = world.AddDueSource([this] {
        return webForm->WaitingCount() > 0 ? postWatchSeconds : std::numeric_limits<double>::infinity();
    });
    registrations.push_back(world.Register<engine::AudioSystem>(audio));
    registrations.push_back(world.Register<engine::ISpeech>(*speech));
    registrations.push_back(world.Register<engine::DataFolder>(dataFolder));
    registrations.push_back(world.Register<engine::Settings>(settings));
    registrations.push_back(world.Register<engine::IResources>(resources));
    registrations.push_back(world.Register<engine::IRandom>(random));
    registrations.push_back(world.Register<engine::IPreferenceStore>(*preferences));
    registrations.push_back(world.Register<engine::LocalizationService>(*localization));
    registrations.push_back(world.Register<IAppShell>(shell));
    registrations.push_back(world.Register<engine::IClipboard>(clipboard));
    registrations.push_back(world.Register<engine::IQrEncoder>(qrEncoder));
#ifdef __EMSCRIPTEN__
    registrations.push_back(world.Register<IWorksheetPrinter>(worksheetPrinter));
#else
    const engine::FontFiles fonts = engine::FontFiles::Locate();
    printDocuments =
        std::make_unique<engine::CairoPdfDocumentFactory>(engine::PrintFaces{fonts.Regular, fonts.Bold});
    // A run without a window prints into its own data folder and opens nothing, so no test or scripted run
    // ever fills the player's documents.
    if (RunsHeadless(options))
        worksheets = std::make_unique<DocumentsOutlet>(dataFolder.Path() / "Documents", nullptr);
    else
        worksheets = std::make_unique<DocumentsOutlet>(
            DocumentsFolder().value_or(dataFolder.Path()),
            [this](const std::filesystem::path& file) { shell.OpenFile(file); });
    registrations.push_back(world.Register<engine::IPrintDocumentFactory>(*printDocuments));
    registrations.push_back(world.Register<IWorksheetOutlet>(*worksheets));
#endif
    if (!codeToOpen.Code.empty()) registrations.push_back(world.Register<CodeToOpen>(codeToOpen));
    registrations.push_back(world.Register<engine::IWebForm>(*webForm));
}

void GameHost::OpenFirstScreen() {
    if (options.Gallery) {
        world.RegisterScreen(std::string(GalleryScreenName), [this](engine::Scene& scene) {
            BuildGalleryScreen(scene, [this] { app.RequestQuit(); });
        });
        world.LoadScreen(GalleryScreenName);
        return;
    }
    RegisterBootScreen(world);
    RegisterGameScreen(world);
    world.LoadScreen("boot");
}

bool GameHost::WriteShots(const std::filesystem::path& folder) {
    if (options.Gallery) return PageShots(*this).WriteAll(folder);
    if (!EnsureOutputFolder(folder)) return false;
    // The boot runs first, as in play, so the services (the ads among them) serve the pictures.
    const auto gameIsOpen = [this] { return world.ActiveScene() && world.ActiveScene()->Name() == "game"; };
    for (int frame = 0; frame < bootFrameLimit && !gameIsOpen(); ++frame) app.Run(1);
    if (!gameIsOpen()) {
        engine::Log::Error("[Shots] the boot did not open the game screen");
        return false;
    }
    const ShotCamera camera{[this](int frames) { app.Run(frames); },
                            [this](const std::filesystem::path& file) { return app.SaveScreenshot(file); }};
    const std::string prefix =
        options.WindowSize
            ? fmt::format("{}-{}x{}", options.Device, options.WindowSize->first, options.WindowSize->second)
            : options.Device;
    const auto problems = options.ContactSheet
                              ? WriteContactSheets(world, camera, folder, "01")
                              : WriteGameShots(world, camera, folder, prefix, options.ShotLanguages);
    for (const auto& problem : problems)
        engine::Log::Error("[Shots] {}: {}", problem.Object, problem.Description);
    return problems.empty();
}

GameHost::~GameHost() {
    // The screens go first, while the services they use on their way out are still there; the
    // registrations go next, as the first members to go.
    world.CloseAllScreens();
    world.RemoveDueSource(postsDue);
}

int GameHost::Run() {
    const int failedBefore = engine::FailedWriteCount();
    const bool done = RunAsAsked();
    // A save that failed on the way (preferences, player data, a picture) is logged where it failed;
    // the exit code tells a script too.
    const int failedWrites = engine::FailedWriteCount() - failedBefore;
    if (failedWrites > 0) engine::Log::Error("[App] {} file writes failed during the run", failedWrites);
    return done && failedWrites == 0 ? 0 : 1;
}

bool GameHost::RunAsAsked() {
    if (options.ShotsFolder) return WriteShots(*options.ShotsFolder);
    if (options.ScriptSessionFolder) {
        ScriptSession session(*this);
        return options.Gallery ? session.PlayGallery(*options.ScriptSessionFolder)
                               : session.PlayGame(*options.ScriptSessionFolder);
    }
#ifdef __EMSCRIPTEN__
    // Play in a page: the browser runs the frames, and this call never returns.
    if (!RunsHeadless(options) && !options.Frames) {
        // Only main's own frame outlives this call, so what the loop needs beyond the host goes with it.
        auto probe = std::make_shared<PageProbe>(world, ui);
        engine::web::RunInBrowser([this, probe] {
            if (const auto fragment = engine::web::TakeChangedFragment();
                fragment && fragment->starts_with("#d="))
                if (auto* game = world.FindObjectOfType<GameManager>()) game->OpenLink(*fragment);
            const bool going = app.StepFrame();
            probe->AfterFrame(app.FramesRun());
            return engine::web::BrowserFrame{going, app.SecondsToSleep()};
        });
    }
#endif
    app.Run(options.Frames.value_or(RunsHeadless(options) ? headlessFrames : -1));
    return !options.Screenshot || app.SaveScreenshot(*options.Screenshot);
}
