#include "../support/bench_game.h"
#include "engine/base/log.h"
#include "game/game_manager.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

namespace {

// A boot takes well under a hundred frames; one that takes this many has stalled.
constexpr int frameLimit = 2000;

const engine::DeviceProfile& DeviceOf(const benchmark::State& state) {
    return state.range(0) == 0 ? engine::DeviceProfile::Desktop() : bench::FullHdPhone();
}

// The frame that presented the game screen, started: its GameManager has run Start and the frame was drawn.
bool PresentedTheStartedGame(GameHost& host, long drawnBefore) {
    if (!bench::GameIsOpen(host)) return false;
    const auto* game = host.GetWorld().FindObjectOfType<GameManager>();
    return game && game->HasStarted() && host.App().Renderer().Count().FramesDrawn > drawnBefore;
}

// Frames until the started game screen is on screen; the number of frames run.
long BootToTheGame(GameHost& host) {
    while (host.App().FramesRun() < frameLimit) {
        const long drawnBefore = host.App().Renderer().Count().FramesDrawn;
        host.App().Run(1);
        if (PresentedTheStartedGame(host, drawnBefore)) break;
    }
    return host.App().FramesRun();
}

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// First, so the process's peak is that of one headless 1080 x 1920 boot and 1,000 frames of the game.
void PeakMemoryOfHeadlessBootAndThousandFrames(benchmark::State& state) {
    for (auto _ : state) {
        bench::ScratchFolder data;
        GameHost host(bench::HeadlessBoot(data, bench::FullHdPhone()));
        host.App().Run(1000);
        benchmark::DoNotOptimize(bench::GameIsOpen(host));
    }
    state.counters["peak_rss_MB"] = static_cast<double>(PeakResidentKilobytes()) / 1024.0;
}
BENCHMARK(PeakMemoryOfHeadlessBootAndThousandFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// From the program's start (SDL, fonts, services, the boot screen and its bar) to the first presented frame
// of the started game screen, that frame included; the host's teardown is left out. Argument 0 is the
// 450 x 800 desktop window, 1 a 1080 x 1920 phone.
void BootToFirstGameFrame(benchmark::State& state) {
    const engine::DeviceProfile& device = DeviceOf(state);
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<bench::ScratchFolder>();
        state.ResumeTiming();
        auto host = std::make_unique<GameHost>(bench::HeadlessBoot(*data, device));
        frames = BootToTheGame(*host);
        state.PauseTiming();
        if (!bench::GameIsOpen(*host)) state.SkipWithError("the boot did not open the game screen");
        host.reset();
        data.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["width"] = device.PixelWidth;
    state.counters["height"] = device.PixelHeight;
}
BENCHMARK(BootToFirstGameFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) {
    // Only the figures: the boot's own log lines would bury them.
    engine::Log::SetConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
