// What an exercise start and a task cost: reading a set of a few hundred lines, the bounded
// draw for the smallest bounds (a rejection loop on the 15-bit generator), and a task taken.
#include "lexomo/core/line_file.h"
#include "lexomo/core/trainer_random.h"
#include "lexomo/core/vocabulary.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

void RandomUpToBound(benchmark::State& state) {
    lexomo::TrainerRandom random;
    random.Seed(12345);
    const int bound = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(lexomo::RandomUpTo(random, bound));
}
BENCHMARK(RandomUpToBound)->Arg(0)->Arg(1)->Arg(9)->Arg(299);

void ReadSetOf500Lines(benchmark::State& state) {
    const std::string path = (std::filesystem::temp_directory_path() / "lexomo-bench-set.txt").string();
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 500; ++i) out << "Schmetterling" << i << "\r\n";
    }
    for (auto _ : state) {
        lexomo::WordList list;
        benchmark::DoNotOptimize(lexomo::ReadLineFile(path, list));
    }
    std::remove(path.c_str());
}
BENCHMARK(ReadSetOf500Lines);

void TakeEveryTaskOf300Pairs(benchmark::State& state) {
    lexomo::TrainerRandom random;
    for (auto _ : state) {
        lexomo::WordList list(600, "Wort");
        lexomo::SelectionState selection;
        selection.layout = 2;
        selection.random = true;
        while (lexomo::TakeNextTask(selection, list, random) == lexomo::TaskResult::TaskTaken) {
        }
    }
}
BENCHMARK(TakeEveryTaskOf300Pairs);

}  // namespace

BENCHMARK_MAIN();
