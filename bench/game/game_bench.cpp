/*
 * Measures what the game screen costs with a catalogue of 10,000 dictations: building it, starting
 * it, and parsing the catalogue alone. Content holds the generated resources and is made once per
 * benchmark, while a new Program is made for each iteration, because a screen can be built and
 * started for the first time only once. Timing is paused around set-up and teardown, so each
 * figure covers one stage. A recording renderer and a silent audio device stand in for real
 * output.
 */
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/base/log.h"
#include "engine/render/recording_renderer.h"
#include "engine/scene/world.h"
#include "engine/services/memory_preference_store.h"
#include "engine/services/memory_resources.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "game/content/catalogue_reader.h"
#include "game/game_manager.h"
#include "game/screens/game_screen.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int catalogueSize = 10'000;

// Every entry has the same drawing and differs only in its author number; a single full stop
// closes the text.
std::string Catalogue(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += fmt::format("Author {}:320043454741;\r\n", i);
    return text + ".";
}

// Three sections, each closed by a dollar sign: picture names, 53 texts and 8 colours. The name
// count should equal the catalogue's, so each dictation has a name.
std::string TextTable(int names) {
    std::string text;
    for (int i = 0; i < names; ++i) text += fmt::format("Picture {};\r\n", i);
    text += "$\r\n";
    for (int t = 0; t < 53; ++t) text += fmt::format("Text {};\r\n", t);
    text += "$\r\n";
    for (int c = 0; c < 8; ++c) text += fmt::format("Colour {};\r\n", c);
    return text + "$";
}

// The built-in resources and the store of a later start: the language chosen, the notice accepted and a
// state for every dictation.
struct Content {
    Content() {
        resources.Set("Dictations", Catalogue(catalogueSize));
        resources.Set("00", TextTable(catalogueSize));
        resources.Set("01", TextTable(catalogueSize));
    }
    engine::MemoryResources resources;
};

// One start of the program around the game screen, headless.
struct Program {
    // The content is registered by reference, so it must outlive the Program; the benchmarks
    // declare it before their loops.
    explicit Program(Content& content)
        : world(std::make_unique<engine::ManualClock>()), ui(world, &renderer), events(world),
          audio(std::make_unique<engine::SilentAudioDevice>(world.Clock())) {
        prefs.SetInt("FirstLaunch", 1);
        prefs.SetString("CountryIndex", "01");
        prefs.SetInt("FirstPrivacyPolicy", 1);
        // One character per dictation, so the length follows catalogueSize.
        prefs.SetString("State", std::string(catalogueSize, '1'));
        registrations.push_back(world.Register<engine::IPreferenceStore>(prefs));
        registrations.push_back(world.Register<engine::IResources>(content.resources));
        registrations.push_back(world.Register<engine::IRenderer>(renderer));
        registrations.push_back(world.Register<engine::AudioSystem>(audio));
        RegisterGameScreen(world);
    }

    engine::MemoryPreferenceStore prefs;
    engine::RecordingRenderer renderer;
    // Declared before the UI, event and audio systems, whose constructors use it, and after the
    // renderer that the UI points to. Members are destroyed in reverse, so the registrations go
    // first, while the world and the registered services still exist.
    engine::World world;
    engine::UiSystem ui;
    engine::EventSystem events;
    engine::AudioSystem audio;
    std::vector<engine::SystemRegistration> registrations;
};

// From the start of GameManager to its first frame drawn: the registry, the catalogue of 10,000 entries
// with their states and names, the swatches, the pages and the first list page.
void GameScreenStartUp(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    Content content;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>(content);
        // Loaded while timing is paused: building the screen is measured separately by
        // GameScreenBuild.
        program->world.LoadScreen(GameScreenName);
        state.ResumeTiming();
        // The timed step is the world's first, the one in which GameManager starts; the check
        // below fails the run if it did not.
        program->world.Step(1.0 / 60);
        state.PauseTiming();
        if (!program->world.FindObjectOfType<GameManager>()->HasStarted()) state.SkipWithError("no start-up");
        // Destroyed before timing resumes, or the teardown of 10,000 entries would count as
        // start-up.
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(GameScreenStartUp)->Unit(benchmark::kMillisecond);

// Building the authored screen, before its start-up.
void GameScreenBuild(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    Content content;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>(content);
        state.ResumeTiming();
        program->world.LoadScreen(GameScreenName);
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(GameScreenBuild)->Unit(benchmark::kMillisecond);

void ReadTenThousandDictations(benchmark::State& state) {
    // Generated once outside the loop, so only the parsing is timed.
    const std::string text = Catalogue(catalogueSize);
    for (auto _ : state) benchmark::DoNotOptimize(ReadCatalogue(text));
}
BENCHMARK(ReadTenThousandDictations)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
