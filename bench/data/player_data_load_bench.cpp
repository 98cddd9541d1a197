// Reading a player-data file of n members that the record does not know: the time must grow with n
// log n at most (the fit is printed as the "BigO" row), never with n squared.
#include "core/services/player_data_json.h"
#include "engine/base/log.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <string>

namespace {

std::string FileOfMembers(int64_t members) {
    std::string text = R"({"isFlash":false)";
    for (int64_t key = 0; key < members; ++key) text += fmt::format(R"(,"k{}":{})", key, key);
    return text + "}";
}

void BM_PlayerDataFileOfManyMembers(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const std::string text = FileOfMembers(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(PlayerDataFromFileText(text));
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_PlayerDataFileOfManyMembers)
    ->RangeMultiplier(4)
    ->Range(2500, 160000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
