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
#include "game/shots/kept_web_form.h"
#include "game/shots/player_routes.h"
#include "game/shots/shot_list.h"
#include "game/shots/shot_player.h"
#include "options.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fmt/format.h>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Frames for the screen's start-up, and then, as the shots wait, for press animations, scroll springs and
// the pages making room for the banner to settle.
constexpr int startFrames = 3;
constexpr int settleFrames = 120;

// The real game after a real headless boot at 1080 x 1920, on the window surface the game draws into,
// with a store of its own so every page starts from a known state and is then reached by a player's taps.
class GameFrames {
  public:
    GameFrames() : host(bench::HeadlessBoot(data, bench::FullHdPhone())) {
        for (int frame = 0; frame < 2000 && !bench::GameIsOpen(host); ++frame) host.App().Run(1);
        host.App().Run(startFrames);
        lentPrefs = host.GetWorld().Register<engine::IPreferenceStore>(prefs);
    }

    bool Booted() { return bench::GameIsOpen(host); }

    // The game screen started afresh and the page or overlay reached from there as a player reaches it,
    // taps, keys and waits through the input, then settled. What went wrong on the way, if anything.
    std::optional<std::string> Reach(const ShotSetup& shot, std::string_view language) {
        LeaveThePageReached();
        const std::optional<PlayerRoute> route = PlayerRouteTo(shot);
        if (!route) return fmt::format("no player's route to {}", shot.Name);
        leave = shot.Leave;
        shot.PrepareStore(prefs, language);
        LendWebForm(shot.SendAnswer);
        TakeDownEarlierBanners();
        host.GetWorld().LoadScreen(GameScreenName);
        host.App().Run(startFrames);
        GameManager* game = host.GetWorld().FindObjectOfType<GameManager>();
        if (!game || !game->HasStarted()) return "the game screen did not start";
        ShotPlayer player(host.GetWorld(), camera, *game);
        (*route)(player);
        host.App().Run(settleFrames);
        if (!player.Problems().empty()) return player.Problems().front();
        return std::nullopt;
    }

    // Google Benchmark runs an entry several times over to size its loop; forced redraws change nothing in
    // the world, so the page is reached once for all those runs.
    std::optional<std::string> ReachForRedraws(const ShotSetup& shot, std::string_view language) {
        const std::string page = fmt::format("{}/{}", language, shot.Name);
        if (page == reachedForRedraws) return std::nullopt;
        std::optional<std::string> problem = Reach(shot, language);
        if (!problem) reachedForRedraws = page;
        return problem;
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
    // What a player does after a page where it outlasts the screen, such as closing a full-screen ad.
    void LeaveThePageReached() {
        reachedForRedraws.clear();
        const PlayerRoute steps = std::exchange(leave, {});
        GameManager* game = host.GetWorld().FindObjectOfType<GameManager>();
        if (!steps || !game) return;
        ShotPlayer player(host.GetWorld(), camera, *game);
        steps(player);
    }

    // A picture a page sends is answered as its shot says and goes nowhere.
    void LendWebForm(engine::PostStatus answer) {
        lentForm = {};
        form.emplace(answer);
        lentForm = host.GetWorld().Register<engine::IWebForm>(*form);
    }

    // A player's run opens the game screen once; the benchmark opens it for every page, and each opening
    // asks for a banner while the earlier ones stay on the ad layer. Their strips go, so a page is measured
    // as a player sees it, under one banner.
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
    std::optional<KeptWebForm> form;
    engine::SystemRegistration lentForm;
    const ShotCamera camera{[this](int frames) { host.App().Run(frames); },
                            [](const std::filesystem::path&) { return false; }};
    // What the player does on leaving the page reached last.
    PlayerRoute leave;
    std::string reachedForRedraws;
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

// A page's forced redraw, for the table after the run.
struct PageFigure {
    double frameMs = 0;
    double ratio = 0;
};

// In the order the pages were measured; an entry that Google Benchmark runs again keeps its last figure.
std::vector<std::pair<std::string, PageFigure>>& ForcedRedraws() {
    static std::vector<std::pair<std::string, PageFigure>> pages;
    return pages;
}

void KeepFigure(const std::string& page, PageFigure figure) {
    auto& pages = ForcedRedraws();
    const auto kept =
        std::find_if(pages.begin(), pages.end(), [&](const auto& entry) { return entry.first == page; });
    if (kept != pages.end())
        kept->second = figure;
    else
        pages.emplace_back(page, figure);
}

// The page or overlay reached by the player's route, or the benchmark skipped with what went wrong.
bool Reached(benchmark::State& state, std::optional<std::string> problem) {
    if (problem) state.SkipWithError(problem->c_str());
    return !problem;
}

void ForcedRedrawOfPage(benchmark::State& state, const ShotSetup& shot, std::string_view language) {
    GameFrames& game = Game();
    if (!Reached(state, game.ReachForRedraws(shot, language))) return;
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
    KeepFigure(fmt::format("{}/{}", language, shot.Name),
               {state.counters["frame_ms"], state.counters["ratio"]});
}

// Where a pointer is over the main page's Settings button and where it is just off it, the page reached:
// the button the hover benchmarks move over. Nothing when the page cannot be reached, the benchmark skipped.
struct HoverPoints {
    engine::Vector2 on;
    engine::Vector2 off;
};

std::optional<HoverPoints> ReachSettingsHover(GameFrames& game, benchmark::State& state) {
    if (!Reached(state, game.Reach(ShotList().front(), languages.front().Index))) return std::nullopt;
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
    const std::optional<HoverPoints> hover = ReachSettingsHover(game, state);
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
    const std::optional<HoverPoints> hover = ReachSettingsHover(game, state);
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
    if (!Reached(state, game.Reach(ShotList().front(), languages.front().Index))) return;
    for (auto _ : state) game.Host().App().Run(1);
}

// The languages whose pages are measured: "--languages=all", or codes read as the game's own option reads
// them ("--languages=en,ru"); English alone when not asked, one entry per page and overlay.
std::vector<const Language*> LanguagesAsked(int argc, char** argv) {
    constexpr std::string_view flag = "--languages=";
    std::string_view asked = "en";
    for (int arg = 1; arg < argc; ++arg)
        if (std::string_view(argv[arg]).starts_with(flag))
            asked = std::string_view(argv[arg]).substr(flag.size());
    std::vector<const Language*> chosen;
    const std::string_view option[] = {"--languages", asked};
    const std::vector<std::string> codes =
        asked == "all" ? std::vector<std::string>() : ParseOptions(option).ShotLanguages;
    for (const Language& language : languages)
        if (asked == "all" || std::find(codes.begin(), codes.end(), language.Code) != codes.end())
            chosen.push_back(&language);
    return chosen;
}

// Each page's forced redraw, then the median and the worst, as the figures are quoted.
void PrintPageTable() {
    const auto& pages = ForcedRedraws();
    if (pages.empty()) return;
    std::cout << fmt::format("\n{:<28} {:>9} {:>7}\n", "page", "frame ms", "ratio");
    for (const auto& [page, figure] : pages)
        std::cout << fmt::format("{:<28} {:>9.3f} {:>6.2f}x\n", page, figure.frameMs, figure.ratio);
    const auto worst = std::max_element(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
        return a.second.ratio < b.second.ratio;
    });
    std::vector<double> ratios;
    for (const auto& [page, figure] : pages) ratios.push_back(figure.ratio);
    std::sort(ratios.begin(), ratios.end());
    std::cout << fmt::format(
        "forced redraw against the bare clear and present: median {:.2f}x, worst {:.2f}x "
        "({}), over {} pages\n",
        ratios[ratios.size() / 2], worst->second.ratio, worst->first, pages.size());
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    std::vector<const Language*> measured;
    try {
        measured = LanguagesAsked(argc, argv);
    } catch (const OptionError& error) {
        std::cerr << "bench_frame: " << error.what() << " (or all)\n";
        return 2;
    }
    if (!Game().Booted()) {
        std::cerr << "bench_frame: the boot did not open the game screen\n";
        return 1;
    }
    static const std::vector<ShotSetup> shots = ShotList();
    for (const Language* language : measured)
        for (const ShotSetup& shot : shots)
            benchmark::RegisterBenchmark(
                fmt::format("ForcedRedraw/{}/{}", language->Index, shot.Name).c_str(),
                [&shot, language](benchmark::State& state) {
                    ForcedRedrawOfPage(state, shot, language->Index);
                })
                ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HoverFrame", HoverFrame)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HoverFrameSteady", HoverFrameSteady)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HoverRepaint", HoverRepaint)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("UnchangedFrame", UnchangedFrame)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintPageTable();
    return 0;
}
