/*
 * Times the path from a drawing to a picture on screen: writing its share code, reading it back,
 * turning a link into a QR matrix and listing the matrix's draw commands. The first three
 * benchmarks share one drawing at the editor's limits, the last puts a short picture in a
 * one-screen world. Inputs are built before the timed loops, so a loop measures only the step it
 * is named for.
 */
#include "engine/base/log.h"
#include "engine/qrencode/qrencode_encoder.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/qr_code_graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/content/share_code.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// The longest picture the editor allows: 500 runs back and forth along the rows of the grid, of every
// length from 1 to 20, with a name and an author of the editor's longest.
SharedDictation LongestDrawing() {
    std::string moves;
    for (int k = 0; k < 250; ++k) {
        const int run = 1 + k % 20;
        // Lengths past 9 continue in letters: k = 8 gives run 9 and '9', k = 9 gives run 10 and
        // 'A', k = 19 gives run 20 and 'K'.
        const char digit = static_cast<char>(run < 10 ? '0' + run : 'A' + run - 10);
        // Two moves of equal length per pass, so 250 passes make the 500 runs in 1000 characters.
        moves += {digit, '3', digit, '7'};
    }
    return {"2200" + moves, std::string(32, 'N'), std::string(16, 'A') + "Аня и Лев!"};
}

void BM_EncodeLongestDrawing(benchmark::State& state) {
    const SharedDictation drawing = LongestDrawing();
    for (auto _ : state) benchmark::DoNotOptimize(EncodeShareCode(drawing));
}
BENCHMARK(BM_EncodeLongestDrawing)->Unit(benchmark::kMicrosecond);

void BM_DecodeLongestDrawing(benchmark::State& state) {
    // value() throws if the drawing is refused, so the loop never runs on an empty code.
    const std::string code = EncodeShareCode(LongestDrawing()).value();
    state.counters["characters"] = static_cast<double>(code.size());
    for (auto _ : state) benchmark::DoNotOptimize(DecodeShareCode(code));
}
BENCHMARK(BM_DecodeLongestDrawing)->Unit(benchmark::kMicrosecond);

void BM_QrCodeOfTheLongestLink(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const std::string link =
        "https://play.example.org/dictation/#d=" + EncodeShareCode(LongestDrawing()).value();
    const engine::QrencodeEncoder encoder;
    for (auto _ : state) benchmark::DoNotOptimize(encoder.Encode(link));
    // Encoded once more after the loop, outside the timing, just to read the matrix's width.
    state.counters["modules"] = encoder.Encode(link)->Width;
}
BENCHMARK(BM_QrCodeOfTheLongestLink)->Unit(benchmark::kMicrosecond);

// The draw commands of a catalogue picture's QR code, 300 units square on a 1080 x 1920 canvas.
void BM_DrawQrCode(benchmark::State& state) {
    engine::World world(std::make_unique<engine::ManualClock>());
    world.RegisterScreen("qr", [](engine::Scene& scene) {
        engine::GameObject& root = scene.CreateRoot("Canvas");
        root.AddComponent<engine::Canvas>();
        engine::GameObject& qr = root.CreateChild("QR");
        engine::RectTransform::Of(qr).SetSizeDelta({300, 300});
        const std::string code = EncodeShareCode({"22003432343295C791", "Crown", "Sofia"}).value();
        qr.AddComponent<engine::QrCodeGraphic>().SetMatrix(*engine::QrencodeEncoder().Encode(code));
    });
    // The builder above runs on loading, so the objects can be looked up only after this.
    world.LoadScreen("qr");
    world.Step(1.0 / 60);
    engine::GameObject& qr = *world.Find("Canvas")->FindChild("QR");
    const auto& graphic = *qr.GetComponent<engine::QrCodeGraphic>();
    const auto& canvas = *world.Find("Canvas")->GetComponent<engine::Canvas>();
    std::vector<engine::DrawCommand> commands;
    for (auto _ : state) {
        // clear() keeps the capacity, so later passes don't pay for growing the vector, and the
        // count below is one drawing's, not a sum.
        commands.clear();
        engine::DrawContext context{commands, canvas, engine::RectTransform::Of(qr)};
        graphic.Draw(context);
        benchmark::DoNotOptimize(commands.data());
    }
    state.counters["rectangles"] = static_cast<double>(commands.size());
}
BENCHMARK(BM_DrawQrCode)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
