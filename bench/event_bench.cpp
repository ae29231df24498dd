// Cost of raising an event as its handler count grows.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/Event.h"

namespace {

void RaiseEvent(benchmark::State& state) {
    engine::MainThread::SetCurrent();
    engine::Event<int> event;
    int sum = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        event.Subscribe([&sum](int value) { sum += value; });
    }
    for (auto _ : state) {
        event.Raise(1);
    }
    benchmark::DoNotOptimize(sum);
    // Items are handler calls, not raises: 1000 iterations with 100 handlers count as 100000
    // items. The reported rate therefore stays comparable between the three handler counts, while
    // the time per iteration grows.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RaiseEvent)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
