#include "engine/scene/world.h"
#include "engine/sdl/sdl_libraries.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/services/log.h"
#include "engine/ui/ui_system.h"
#include "gallery/gallery.h"
#include "gallery/gallery_screen.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr int width = 1080;
constexpr int height = 1920;

// The gallery drawn by the software renderer into a 1080 x 1920 surface, as a headless run draws it.
struct GalleryFrame {
    engine::SdlLibraries libraries = (SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"), engine::SdlLibraries());
    engine::SurfaceHandle surface{
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)};
    engine::RendererHandle sdlRenderer{SDL_CreateSoftwareRenderer(surface.get())};
    engine::SdlRenderer renderer{*sdlRenderer};
    engine::World world{std::make_unique<engine::ManualClock>()};
    engine::UiSystem ui{world, &renderer};

    explicit GalleryFrame(int page) {
        engine::Log::SetConsoleEnabled(false);
        world.RegisterScreen("gallery", [](engine::Scene& scene) { BuildGalleryScreen(scene, [] {}); });
        world.LoadScreen("gallery");
        world.Step(1.0 / 60);
        world.FindObjectOfType<Gallery>()->ShowPage(page);
        world.Step(1.0 / 60);
    }

    void ClearAndPresent() {
        SDL_SetRenderDrawColor(sdlRenderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(sdlRenderer.get());
        SDL_RenderPresent(sdlRenderer.get());
    }
};

double SecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One forced redraw of a gallery page (the draw list built and painted), timed against a bare clear and
// present of the same surface in the same iteration; "ratio" is redraw time over bare time.
void BM_GalleryRedrawAgainstBareFrame(benchmark::State& state) {
    GalleryFrame frame(static_cast<int>(state.range(0)));
    double redraw = 0;
    double bare = 0;
    for (auto _ : state) {
        redraw += SecondsOf([&] {
            frame.ui.RequestRedraw();
            frame.ui.Render();
        });
        bare += SecondsOf([&] { frame.ClearAndPresent(); });
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["redraw_ms"] = 1000 * redraw / iterations;
    state.counters["bare_ms"] = 1000 * bare / iterations;
    state.counters["ratio"] = redraw / bare;
}
BENCHMARK(BM_GalleryRedrawAgainstBareFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_BareClearAndPresent(benchmark::State& state) {
    GalleryFrame frame(0);
    for (auto _ : state) frame.ClearAndPresent();
}
BENCHMARK(BM_BareClearAndPresent)->Unit(benchmark::kMillisecond);

// A whole world frame in which nothing changed: the UI compares its list and paints nothing.
void BM_UnchangedGalleryFrame(benchmark::State& state) {
    GalleryFrame frame(0);
    const long drawnBefore = frame.renderer.Count().FramesDrawn;
    for (auto _ : state) frame.world.Step(1.0 / 60);
    state.counters["frames_drawn"] = static_cast<double>(frame.renderer.Count().FramesDrawn - drawnBefore);
}
BENCHMARK(BM_UnchangedGalleryFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
