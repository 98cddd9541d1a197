#include "../support/later_start_screen.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/base/log.h"
#include "engine/render/recording_renderer.h"
#include "engine/scene/world.h"
#include "engine/services/folder_resources.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "game/game_manager.h"
#include "game/game_ui.h"
#include "game/sections/dictation_creation.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using DictationCreation = GameManager::GameUI::DictationCreation;

constexpr double frame = 1.0 / 60;

// The game screen of a later start over the shipped content, with the editor open and its start point
// confirmed in the middle of the grid.
struct OpenEditor {
    OpenEditor()
        : world(std::make_unique<engine::ManualClock>()), ui(world, &renderer), events(world),
          audio(std::make_unique<engine::SilentAudioDevice>(world.Clock())),
          screen(world, resources, renderer, audio) {
        engine::Log::SetConsoleEnabled(false);
        screen.Open(frame);
        Game().ChangeMenu(7);
        Game().UndoOrDoneInstruction();
        world.Step(frame);
    }

    GameManager& Game() { return *world.FindObjectOfType<GameManager>(); }
    DictationCreation& Editor() { return Game().UI().Get<DictationCreation>(); }

    // Up and down in turn: every move a run of its own, the optimiser's most pairs.
    void DrawZigZag(int moves) {
        for (int move = 0; move < moves; ++move) Game().AddSide(move % 2 == 0 ? 1 : 5);
    }

    engine::FolderResources resources;
    engine::RecordingRenderer renderer;
    engine::World world;
    engine::UiSystem ui;
    engine::EventSystem events;
    engine::AudioSystem audio;
    bench::LaterStartScreen screen;
};

// The 500th move of a drawing, as a press of a pad button makes it: the move recorded, the pen placed,
// the 501 vertices handed to the line renderer, the counter and the finish button updated; then its undo,
// which does the same work backwards, so every iteration adds to a drawing of 499 moves.
void AddAMoveToA500MoveDrawingAndUndoIt(benchmark::State& state) {
    OpenEditor editor;
    editor.DrawZigZag(DictationCreation::maxCount - 1);
    GameManager& game = editor.Game();
    for (auto _ : state) {
        game.AddSide(5);
        game.UndoOrDoneInstruction();
    }
    if (editor.Editor().count != DictationCreation::maxCount - 1) state.SkipWithError("the drawing changed");
}
BENCHMARK(AddAMoveToA500MoveDrawingAndUndoIt)->Unit(benchmark::kMicrosecond);

// The same move followed by the frame that shows it (layout and drawing into the recording renderer).
void AddAMoveToA500MoveDrawingAndDrawTheFrame(benchmark::State& state) {
    OpenEditor editor;
    editor.DrawZigZag(DictationCreation::maxCount - 1);
    GameManager& game = editor.Game();
    for (auto _ : state) {
        game.AddSide(5);
        editor.world.Step(frame);
        game.UndoOrDoneInstruction();
        editor.world.Step(frame);
    }
}
BENCHMARK(AddAMoveToA500MoveDrawingAndDrawTheFrame)->Unit(benchmark::kMicrosecond);

// The finish button's optimiser over 500 moves that are all runs of one cell.
void OptimiseA500MoveDrawing(benchmark::State& state) {
    OpenEditor editor;
    editor.DrawZigZag(DictationCreation::maxCount);
    DictationCreation& creation = editor.Editor();
    for (auto _ : state) {
        creation.InstructionsOptimization();
        benchmark::DoNotOptimize(creation.optimizedInstruction);
    }
    if (creation.optimizedInstruction->size() != 2 * DictationCreation::maxCount)
        state.SkipWithError("not one pair per move");
}
BENCHMARK(OptimiseA500MoveDrawing)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
