#include "../support/bench_game.h"
#include "engine/ads_sdk/ad_network.h"
#include "engine/ads_sdk/banner_strip.h"
#include "engine/base/log.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/services/memory_preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "game/content/languages.h"
#include "game/game_manager.h"
#include "game/screens/game_screen.h"
#include "game/shots/shot_list.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fmt/format.h>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Frames for the screen's start-up, and then, as the shots wait, for press animations, scroll springs and
// the pages making room for the banner to settle.
constexpr int startFrames = 3;
constexpr int settleFrames = 120;

// The real game after a real headless boot at 1080 x 1920, on the window surface the game draws into,
// with a store of its own so every page can be staged from a known state.
class GameFrames {
  public:
    GameFrames() : host(bench::HeadlessBoot(data, bench::FullHdPhone())) {
        for (int frame = 0; frame < 2000 && !bench::GameIsOpen(host); ++frame) host.App().Run(1);
        host.App().Run(startFrames);
        lentPrefs = host.GetWorld().Register<engine::IPreferenceStore>(prefs);
    }

    bool Booted() { return bench::GameIsOpen(host); }

    // The page or overlay as a player reaches it, settled; false when the screen did not start.
    bool Stage(const ShotSetup& shot, std::string_view language) {
        shot.PrepareStore(prefs, language);
        TakeDownEarlierBanners();
        host.GetWorld().LoadScreen(GameScreenName);
        host.App().Run(startFrames);
        auto* game = host.GetWorld().FindObjectOfType<GameManager>();
        if (!game || !game->HasStarted()) return false;
        if (shot.Arrange) shot.Arrange(*game);
        host.App().Run(settleFrames);
        return true;
    }

    // The whole frame painted again, as after a page change: the UI's list rebuilt and handed over as
    // damaged everywhere.
    void ForcedRedraw() {
        engine::UiSystem& ui = *host.GetWorld().GetSystem<engine::UiSystem>();
        ui.RequestRedraw();
        ui.Render();
    }

    // The least a frame can cost on this surface: SDL clears it and presents it.
    void BareClearAndPresent() {
        SDL_Renderer* renderer = SDL_GetRenderer(&host.App().Window());
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }

    GameHost& Host() { return host; }

  private:
    // A player's run opens the game screen once; staging opens it for every page, and each opening asks for
    // a banner while the earlier ones stay on the ad layer. Their strips go, so a page is measured as a
    // player sees it, under one banner.
    void TakeDownEarlierBanners() {
        std::vector<engine::GameObject*> strips;
        for (const auto& child : engine::AdNetwork::Of(host.GetWorld()).AdLayer().Children())
            if (child->Name() == engine::BannerStrip::ObjectName) strips.push_back(child.get());
        for (engine::GameObject* strip : strips) host.GetWorld().Destroy(*strip);
    }

    bench::ScratchFolder data;
    GameHost host;
    engine::MemoryPreferenceStore prefs;
    engine::SystemRegistration lentPrefs;
};

GameFrames& Game() {
    static GameFrames frames;
    return frames;
}

double SecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each measured frame and the bare clear and present are timed in the same iteration, so a noisy machine
// slows both alike; "ratio" is the frame's time over the bare time.
struct AgainstBare {
    double frame = 0;
    double bare = 0;

    void Report(benchmark::State& state) const {
        const double iterations =
            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["frame_ms"] = 1000 * frame / iterations;
        state.counters["bare_ms"] = 1000 * bare / iterations;
        state.counters["ratio"] = bare > 0 ? frame / bare : 0;
    }
};

std::map<std::string, double>& ForcedRatios() {
    static std::map<std::string, double> ratios;
    return ratios;
}

void ForcedRedrawOfPage(benchmark::State& state, const ShotSetup& shot, std::string_view language) {
    GameFrames& game = Game();
    if (!game.Stage(shot, language)) {
        state.SkipWithError("the game screen did not start");
        return;
    }
    // One redraw first, so the sprite caches are warm as they are after any page change.
    game.ForcedRedraw();
    const long stretchedBefore = game.Host().App().Renderer().Count().PiecesStretched;
    AgainstBare timing;
    for (auto _ : state) {
        timing.frame += SecondsOf([&] { game.ForcedRedraw(); });
        timing.bare += SecondsOf([&] { game.BareClearAndPresent(); });
    }
    timing.Report(state);
    // Pieces stretched again during the measured frames: anything but 0 means the cache is too small.
    state.counters["restretched"] =
        static_cast<double>(game.Host().App().Renderer().Count().PiecesStretched - stretchedBefore);
    ForcedRatios()[fmt::format("{}/{}", language, shot.Name)] = state.counters["ratio"];
}

// Where a pointer is over the main page's Settings button and where it is just off it, the page staged:
// the button both hover benchmarks move over. Nothing when the page cannot be staged, the benchmark skipped.
struct HoverPoints {
    engine::Vector2 on;
    engine::Vector2 off;
};

std::optional<HoverPoints> StageSettingsHover(GameFrames& game, benchmark::State& state) {
    if (!game.Stage(ShotList().front(), languages.front().Index)) {
        state.SkipWithError("the game screen did not start");
        return std::nullopt;
    }
    const engine::GameObject* page = game.Host().GetWorld().Find("Page_0");
    const engine::GameObject* button = page ? page->FindChild("Settings") : nullptr;
    const engine::Graphic* graphic = button ? button->GetComponent<engine::Graphic>() : nullptr;
    if (!graphic || !graphic->GetCanvas()) {
        state.SkipWithError("no Settings button on the main page");
        return std::nullopt;
    }
    const engine::PixelRect rect = graphic->GetCanvas()->CanvasToWindow(graphic->WorldRect());
    return HoverPoints{{rect.x + rect.width / 2, rect.y + rect.height / 2},
                       {rect.x + rect.width / 2, rect.y - 4}};
}

// The pointer goes onto a main-page button and off it again, a world frame each time: only that button's
// tint changes. Each iteration times `burst` hover frames and then `burst` bare clears.
void HoverFrames(benchmark::State& state, int burst) {
    GameFrames& game = Game();
    const std::optional<HoverPoints> hover = StageSettingsHover(game, state);
    if (!hover) return;
    engine::World& world = game.Host().GetWorld();
    // A full frame first, so the measured frames start from the settled page.
    game.ForcedRedraw();
    game.Host().App().Run(2);
    AgainstBare timing;
    bool inside = false;
    for (auto _ : state) {
        timing.frame += SecondsOf([&] {
                            for (int frame = 0; frame < burst; ++frame) {
                                inside = !inside;
                                world.GetInput().MovePointer(inside ? hover->on : hover->off);
                                game.Host().App().Run(1);
                            }
                        }) /
                        burst;
        timing.bare += SecondsOf([&] {
                           for (int frame = 0; frame < burst; ++frame) game.BareClearAndPresent();
                       }) /
                       burst;
    }
    timing.Report(state);
}

void HoverFrame(benchmark::State& state) {
    HoverFrames(state, 1);
}

// The same hover in the steady state a player's pointer makes: hover frames one after another, against bare
// clears one after another. Alternating single frames, as above, each side pays for the other's traffic: the
// bare clear streams the whole surface out of the cache, and the next hover frame reads its button back in
// from memory. Here each side runs a burst of its own, the bursts alternating so noise slows both alike.
void HoverFrameSteady(benchmark::State& state) {
    HoverFrames(state, 16);
}

// The same hover as the renderer sees it: the two frames (the button tinted and not) handed to it in turn, so
// only the repaint of what changed is timed, without the world's frame around it.
void HoverRepaint(benchmark::State& state) {
    GameFrames& game = Game();
    const std::optional<HoverPoints> hover = StageSettingsHover(game, state);
    if (!hover) return;
    engine::World& world = game.Host().GetWorld();
    engine::UiSystem& ui = *world.GetSystem<engine::UiSystem>();
    const auto frameWithPointerAt = [&](engine::Vector2 pointer) {
        world.GetInput().MovePointer(pointer);
        game.Host().App().Run(10);
        return ui.BuildDrawList();
    };
    const engine::DrawList away = frameWithPointerAt(hover->off);
    const engine::DrawList over = frameWithPointerAt(hover->on);
    engine::SdlRenderer& renderer = game.Host().App().Renderer();
    renderer.Draw(away);
    AgainstBare timing;
    bool inside = false;
    for (auto _ : state) {
        inside = !inside;
        timing.frame += SecondsOf([&] { renderer.Draw(inside ? over : away); });
        timing.bare += SecondsOf([&] { game.BareClearAndPresent(); });
    }
    timing.Report(state);
    // What the repaint had to compare, and how much of the frame it painted.
    state.counters["commands"] = static_cast<double>(over.commands.size());
    long damaged = 0;
    for (const SDL_Rect& rect : renderer.LastDamage()) damaged += static_cast<long>(rect.w) * rect.h;
    state.counters["damaged_pixels"] = static_cast<double>(damaged);
}

// A world frame in which nothing changed: the UI compares its list and paints nothing.
void UnchangedFrame(benchmark::State& state) {
    GameFrames& game = Game();
    if (!game.Stage(ShotList().front(), languages.front().Index)) {
        state.SkipWithError("the game screen did not start");
        return;
    }
    for (auto _ : state) game.Host().App().Run(1);
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (!Game().Booted()) {
        std::cerr << "bench_frame: the boot did not open the game screen\n";
        return 1;
    }
    static const std::vector<ShotSetup> shots = ShotList();
    for (const Language& language : languages)
        for (const ShotSetup& shot : shots)
            benchmark::RegisterBenchmark(fmt::format("ForcedRedraw/{}/{}", language.Index, shot.Name).c_str(),
                                         [&shot, &language](benchmark::State& state) {
                                             ForcedRedrawOfPage(state, shot, language.Index);
                                         })
                ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HoverFrame", HoverFrame)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HoverFrameSteady", HoverFrameSteady)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HoverRepaint", HoverRepaint)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("UnchangedFrame", UnchangedFrame)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto& ratios = ForcedRatios();
    if (!ratios.empty()) {
        const auto worst = std::max_element(ratios.begin(), ratios.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
        std::vector<double> sorted;
        for (const auto& [name, ratio] : ratios) sorted.push_back(ratio);
        std::sort(sorted.begin(), sorted.end());
        std::cout << fmt::format(
            "forced redraw against the bare clear and present: median {:.2f}x, worst {:.2f}x "
            "({}), over {} pages\n",
            sorted[sorted.size() / 2], worst->second, worst->first, ratios.size());
    }
    return 0;
}
