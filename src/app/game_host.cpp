#include "game_host.h"

#include "engine/sdl/audio/sdl_audio_device.h"
#include "engine/services/log.h"
#include "gallery/gallery_screen.h"
#include "page_shots.h"
#include "script_session.h"

namespace {

// A headless run without --frames stops by itself after a second of game time.
constexpr int headlessFrames = 60;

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
    setup.Device = engine::DeviceProfile::Find(options.Device);
    if (!setup.Device) setup.Device = &engine::DeviceProfile::Desktop();
    return setup;
}

GameHost::GameHost(const AppOptions& options)
    : options(options), world(ClockFor(RunsHeadless(options))), app(world, AppSetup(options)),
      ui(world, &app.Renderer()), events(world), audio(std::make_unique<engine::SdlAudioDevice>()),
      dataFolder(options.DataFolder) {
    world.SetSystem<engine::AudioSystem>(&audio);
    world.SetSystem<engine::DataFolder>(&dataFolder);
    ui.SetClearColor({0, 0, 0, 1});
    engine::Log::Info("[App] data folder {}", dataFolder.Path().string());
    if (options.SettingsFile) engine::Log::Info("[App] settings from {}", options.SettingsFile->string());

    world.RegisterScreen(std::string(GalleryScreenName), [this](engine::Scene& scene) {
        BuildGalleryScreen(scene, [this] { app.RequestQuit(); });
    });
    world.LoadScreen(GalleryScreenName);
}

GameHost::~GameHost() {
    world.SetSystem<engine::AudioSystem>(nullptr);
    world.SetSystem<engine::DataFolder>(nullptr);
}

int GameHost::Run() {
    if (options.ShotsFolder) return PageShots(*this).WriteAll(*options.ShotsFolder) ? 0 : 1;
    if (options.ScriptSessionFolder) return ScriptSession(*this).Play(*options.ScriptSessionFolder) ? 0 : 1;
    app.Run(options.Frames.value_or(RunsHeadless(options) ? headlessFrames : -1));
    if (options.Screenshot && !app.SaveScreenshot(*options.Screenshot)) return 1;
    return 0;
}
