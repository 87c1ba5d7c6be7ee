#include "core/numerology.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// A value that no single Name and no pair reaches, so every pair is tried.
void FindNamesWithoutMatch(benchmark::State& state) {
    tt::NameSearch search;
    const auto value = static_cast<std::int16_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(search.FindNames(value));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FindNamesWithoutMatch)->Arg(3000)->Arg(9999);

// A value whose seventh match is found early, for comparison.
void FindNamesStoppingAtSeven(benchmark::State& state) {
    tt::NameSearch search;
    for (auto _ : state) {
        benchmark::DoNotOptimize(search.FindNames(66));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FindNamesStoppingAtSeven);

// Filling the strip and emptying it from the front moves every later letter
// down each time, the most a deletion ever does.
void ComposeAndDeleteFromFront(benchmark::State& state) {
    tt::ComposedName name;
    for (auto _ : state) {
        for (int k = 0; k < tt::LetterTotal; ++k) {
            name.AddChr(k);
        }
        for (int k = 0; k < tt::LetterTotal; ++k) {
            name.DeleteChr(0);
        }
        benchmark::DoNotOptimize(name.NameValue());
    }
}
BENCHMARK(ComposeAndDeleteFromFront);

} // namespace
