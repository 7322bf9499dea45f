// The one main() of nuvar_bench; every other file in this folder only registers benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
