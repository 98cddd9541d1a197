// The one main of bench_data: each file beside it adds its own benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
