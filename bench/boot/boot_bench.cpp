#include "core/boot/initialization_scene_controller.h"
#include "game_host.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A data folder of its own for each boot, so every boot is a first launch and the player's files stay out.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dictation-bench-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    const std::filesystem::path& Path() const { return path; }

  private:
    std::filesystem::path path;
};

AppOptions HeadlessBoot(const ScratchFolder& data) {
    AppOptions options;
    options.Headless = true;
    options.DataFolder = data.Path();
    return options;
}

bool GameIsOpen(GameHost& host) {
    const engine::Scene* active = host.GetWorld().ActiveScene();
    return active && active->Name() == "game";
}

// Every module has reported: what remains is the bar's animation and the quarter-second polling.
bool OnlyAuthoredWaitsLeft(GameHost& host) {
    const auto* controller = host.GetWorld().FindObjectOfType<InitializationSceneController>();
    return controller && controller->TargetPercent() >= 100;
}

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// First, so the process's peak is that of one headless boot and 1,000 frames of the game.
void PeakMemoryOfHeadlessBootAndThousandFrames(benchmark::State& state) {
    for (auto _ : state) {
        ScratchFolder data;
        GameHost host(HeadlessBoot(data));
        host.App().Run(1000);
        benchmark::DoNotOptimize(GameIsOpen(host));
    }
    state.counters["peak_rss_MB"] = static_cast<double>(PeakResidentKilobytes()) / 1024.0;
}
BENCHMARK(PeakMemoryOfHeadlessBootAndThousandFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// From the program's start (SDL, fonts, services, the boot screen) to the game screen's first frame,
// with the frames that only wait for the bar and the polling left out.
void BootToFirstGameFrame(benchmark::State& state) {
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<ScratchFolder>();
        state.ResumeTiming();
        auto host = std::make_unique<GameHost>(HeadlessBoot(*data));
        bool waiting = false;
        while (!GameIsOpen(*host) && host->App().FramesRun() < 2000) {
            if (!waiting && OnlyAuthoredWaitsLeft(*host)) {
                state.PauseTiming();
                waiting = true;
            }
            host->App().Run(1);
        }
        if (waiting) state.ResumeTiming();
        host->App().Run(1);
        frames = host->App().FramesRun();
        state.PauseTiming();
        host.reset();
        data.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BootToFirstGameFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
