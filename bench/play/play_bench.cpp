#include "../support/later_start_screen.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/sdl/sdl_libraries.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/services/memory_resources.h"
#include "engine/ui/polyline_mesh.h"
#include "engine/ui/ui_line_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/game_manager.h"
#include "game/game_ui.h"
#include "game/sections/game_state.h"
#include "game/sections/go.h"
#include "game/sections/menu.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr int width = 1080;
constexpr int height = 1920;
constexpr double frame = 1.0 / 60;
constexpr int moves = 500;

// The longest dictation the editor lets a player draw: 500 moves, 167 rows on the board.
std::string LongDictation() {
    std::string instructions = "5302";
    for (int k = 0; k < moves; ++k) {
        instructions += static_cast<char>('1' + k % 9);
        instructions += static_cast<char>('1' + (3 * k) % 8);
    }
    return instructions;
}

std::string TextTable() {
    std::string text = "Long picture;\r\n$\r\n";
    for (int t = 0; t < 53; ++t) text += "Text " + std::to_string(t) + ";\r\n";
    text += "$\r\n";
    for (int c = 0; c < 8; ++c) text += "Colour " + std::to_string(c) + ";\r\n";
    return text + "$";
}

// The game screen over that one dictation, drawn by the software renderer into a 1080 x 1920 surface as a
// headless window draws it, on the list page a player opens the board from.
struct PlayScreen {
    engine::SdlLibraries libraries = (SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"), engine::SdlLibraries());
    engine::SurfaceHandle surface{
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)};
    engine::RendererHandle sdlRenderer{SDL_CreateSoftwareRenderer(surface.get())};
    // Painted straight into the surface, as the game's window is, so the painter's own loops are timed.
    engine::SdlRenderer renderer{*sdlRenderer, engine::SdlRendererSetup{.Surface = surface.get()}};
    engine::MemoryResources resources;
    engine::World world{std::make_unique<engine::ManualClock>()};
    engine::UiSystem ui{world, &renderer};
    engine::AudioSystem audio{std::make_unique<engine::SilentAudioDevice>(world.Clock())};

    bench::LaterStartScreen screen{world, resources, renderer, audio};

    PlayScreen() {
        engine::Log::SetConsoleEnabled(false);
        resources.Set("Dictations", "Bench:" + LongDictation() + ";\r\n.");
        resources.Set("00", TextTable());
        resources.Set("01", TextTable());
        screen.Open(frame);
        UI().Get<GameManager::GameUI::Menu>().ChangePage(1);
        world.Step(frame);
    }

    GameManager::GameUI& UI() { return world.FindObjectOfType<GameManager>()->UI(); }
    GameManager::GameUI::GameState& State() { return UI().Get<GameManager::GameUI::GameState>(); }
};

double SecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The board button of the list entry: the 167 rows cloned, named and filled, then the frame that lays them
// out and paints them.
void BM_BoardOfFiveHundredMoves(benchmark::State& state) {
    PlayScreen screen;
    double building = 0;
    double painting = 0;
    for (auto _ : state) {
        building += SecondsOf([&] { screen.State().PreStart(0, true); });
        painting += SecondsOf([&] { screen.world.Step(frame); });
        state.PauseTiming();
        if (screen.State().mode != 1) state.SkipWithError("no board");
        screen.State().CheckDestroy();
        screen.world.Step(frame);
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["build_ms"] = 1000 * building / iterations;
    state.counters["frame_ms"] = 1000 * painting / iterations;
}
BENCHMARK(BM_BoardOfFiveHundredMoves)->Unit(benchmark::kMillisecond);

// For scale: a forced redraw of the list page the board is opened from, what painting any page costs.
void BM_ListPageRedraw(benchmark::State& state) {
    PlayScreen screen;
    for (auto _ : state) {
        screen.ui.RequestRedraw();
        screen.ui.Render();
    }
}
BENCHMARK(BM_ListPageRedraw)->Unit(benchmark::kMillisecond);

// The picture of the same dictation: its 501 points computed and handed to the preview, then the thick
// polyline the frame paints, in window pixels.
void BM_PreviewOfFiveHundredMoves(benchmark::State& state) {
    PlayScreen screen;
    screen.State().PreStart(0, true);
    auto& menu = screen.UI().Get<GameManager::GameUI::Menu>();
    menu.ChangePage(6);
    screen.world.Step(frame);
    const engine::UILineRenderer& line = *screen.UI().Get<GameManager::GameUI::GO>().UILinePreview;
    for (auto _ : state) {
        menu.DrawLines();
        benchmark::DoNotOptimize(screen.ui.BuildDrawList());
    }
    state.counters["points"] = static_cast<double>(line.Points().size());
}
BENCHMARK(BM_PreviewOfFiveHundredMoves)->Unit(benchmark::kMillisecond);

// For scale: the whole preview page with that picture painted again, squared paper and all.
void BM_PreviewPageRedraw(benchmark::State& state) {
    PlayScreen screen;
    screen.State().PreStart(0, true);
    screen.UI().Get<GameManager::GameUI::Menu>().ChangePage(6);
    screen.world.Step(frame);
    for (auto _ : state) {
        screen.ui.RequestRedraw();
        screen.ui.Render();
    }
}
BENCHMARK(BM_PreviewPageRedraw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
