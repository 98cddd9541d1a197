// The game's JSON reader against a plain parse of the same text in the same run: the depth check must keep
// the reader within a small factor of the parse (goal: 3x) for every shape of file, above all one array of
// very many objects, which once made the reader quadratic.
#include "engine/services/json_text.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// {"x":[{},{},...]}
std::string ArrayOfObjects(int64_t objects) {
    std::string text = R"({"x":[)";
    for (int64_t object = 0; object < objects; ++object) text += object ? ",{}" : "{}";
    return text + "]}";
}

// Many arrays nested as deep as the reader takes, each around a string of brackets and an escaped quote,
// which the depth check must step over.
std::string DeepArrays(int64_t arrays) {
    const int inner = engine::DeepestJson - 1;
    const std::string one = std::string(inner, '[') + R"("[{\"")" + std::string(inner, ']');
    std::string text = "[";
    for (int64_t array = 0; array < arrays; ++array) text += array ? "," + one : one;
    return text + "]";
}

void ReadByTheGame(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::ReadJson(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void ParsePlainly(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ReadJsonArrayOfObjects(benchmark::State& state) {
    ReadByTheGame(state, ArrayOfObjects(state.range(0)));
}

void BM_PlainParseArrayOfObjects(benchmark::State& state) {
    ParsePlainly(state, ArrayOfObjects(state.range(0)));
}

void BM_ReadJsonDeepArrays(benchmark::State& state) {
    ReadByTheGame(state, DeepArrays(state.range(0)));
}

void BM_PlainParseDeepArrays(benchmark::State& state) {
    ParsePlainly(state, DeepArrays(state.range(0)));
}

BENCHMARK(BM_ReadJsonArrayOfObjects)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainParseArrayOfObjects)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJsonDeepArrays)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainParseDeepArrays)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
