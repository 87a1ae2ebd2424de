// The engine on tables of 100,000 and 1,000,000 proverbs: a search whose only hit is the last
// record, a pack with every tenth record flagged, and reading one page of eight records. Each
// is set beside the floor, reading the same file once front to back with plain buffered reads,
// and the ratios are printed after the runs, per table size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "provio/engine/lumbra.h"
#include "testing/harness/scale_line.h"

namespace provio {
namespace {

constexpr std::int32_t kSizes[] = {100000, 1000000};
const std::string kKey = "tevrak";

struct Files {
    std::string dir;
    std::string table;    // every record active
    std::string flagged;  // every tenth record flagged
    std::string work;     // a copy of `flagged` for each pack
};

bool CopyFile(const std::string& from, const std::string& to) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    std::FILE* out = std::fopen(to.c_str(), "wb");
    bool ok = in && out;
    std::vector<char> block(1 << 16);
    while (ok) {
        std::size_t got = std::fread(block.data(), 1, block.size(), in);
        if (got == 0) break;
        ok = std::fwrite(block.data(), 1, got, out) == got;
    }
    if (in) std::fclose(in);
    if (out) ok = std::fclose(out) == 0 && ok;
    return ok;
}

Files MakeFiles(std::int32_t records) {
    char dirTemplate[] = "/tmp/provio-bench-XXXXXX";
    Files f;
    f.dir = mkdtemp(dirTemplate);
    f.table = f.dir + "/provio.dat";
    f.flagged = f.dir + "/flagged.dat";
    f.work = f.dir + "/work.dat";
    LumbraEngine engine;
    engine.DbSetKey(kKey);
    engine.DbCreate(f.table, {{"ENGLISCH", 'C', 80}, {"DEUTSCH", 'C', 80}, {"GRUPPE", 'C', 3}});
    engine.DbOpen(f.table);
    for (std::int32_t n = 0; n < records; ++n) {
        const std::string number = std::to_string(n);
        engine.DbSetField("ENGLISCH", n == records - 1 ? "The needle in the haystack"
                                                       : "A proverb in English, number " + number);
        engine.DbSetField("DEUTSCH", "Ein Sprichwort auf Deutsch, Nummer " + number);
        engine.DbSetField("GRUPPE", std::to_string(n % 256));
        engine.DbAppend();
    }
    engine.DbClose();
    CopyFile(f.table, f.flagged);
    engine.DbOpen(f.flagged);
    for (std::int32_t n = 0; n < records; n += 10) engine.DbSetDeleted(n);
    engine.DbClose();
    return f;
}

std::map<std::int32_t, Files>& AllFiles() {
    static std::map<std::int32_t, Files> files;
    return files;
}

// The files of a table of `records` proverbs, made on first use.
const Files& BenchFiles(std::int64_t records) {
    const auto size = static_cast<std::int32_t>(records);
    auto found = AllFiles().find(size);
    if (found == AllFiles().end()) found = AllFiles().emplace(size, MakeFiles(size)).first;
    return found->second;
}

void BM_SequentialReadFloor(benchmark::State& state) {
    const Files& files = BenchFiles(state.range(0));
    std::vector<char> block(4096);
    for (auto _ : state) {
        std::FILE* in = std::fopen(files.table.c_str(), "rb");
        std::size_t total = 0;
        for (std::size_t got; (got = std::fread(block.data(), 1, block.size(), in)) > 0;) total += got;
        std::fclose(in);
        benchmark::DoNotOptimize(total);
    }
}

void BM_FindInLastRecord(benchmark::State& state) {
    const auto records = static_cast<std::int32_t>(state.range(0));
    LumbraEngine engine;
    engine.DbOpen(BenchFiles(records).table);
    engine.DbSetKey(kKey);
    for (auto _ : state) {
        if (engine.DbFind("ENGLISCH", "NEEDLE") != records - 1) state.SkipWithError("wrong hit");
    }
}

void BM_PackEveryTenthFlagged(benchmark::State& state) {
    const auto records = static_cast<std::int32_t>(state.range(0));
    const Files& files = BenchFiles(records);
    LumbraEngine engine;
    engine.DbSetKey(kKey);
    for (auto _ : state) {
        state.PauseTiming();
        CopyFile(files.flagged, files.work);
        engine.DbOpen(files.work);
        state.ResumeTiming();
        if (!engine.DbPack() || engine.DbCount() != records - records / 10)
            state.SkipWithError("pack failed");
    }
}

void BM_ReadOnePage(benchmark::State& state) {
    const auto records = static_cast<std::int32_t>(state.range(0));
    LumbraEngine engine;
    engine.DbOpen(BenchFiles(records).table);
    engine.DbSetKey(kKey);
    std::int32_t first = 0;
    for (auto _ : state) {
        // A page somewhere else each time, as scrolling through the list does.
        first = (first + 12347) % (records - 8);
        for (std::int32_t n = first; n < first + 8; ++n) {
            engine.DbRead(n);
            benchmark::DoNotOptimize(engine.DbGetField("ENGLISCH"));
            benchmark::DoNotOptimize(engine.DbGetField("DEUTSCH"));
        }
    }
}

// Each size in turn: its floor first, then the engine on the same file.
void RegisterBenchmarks() {
    for (std::int32_t records : kSizes) {
        benchmark::RegisterBenchmark("BM_SequentialReadFloor", BM_SequentialReadFloor)
            ->Arg(records)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_FindInLastRecord", BM_FindInLastRecord)
            ->Arg(records)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_PackEveryTenthFlagged", BM_PackEveryTenthFlagged)
            ->Arg(records)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_ReadOnePage", BM_ReadOnePage)
            ->Arg(records)
            ->Unit(benchmark::kMicrosecond);
    }
}

// Remembers the time per iteration of every run so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // With --benchmark_repetitions the median of the repetitions counts, otherwise the one run.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((single || median) && run.iterations > 0) {
                const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
                seconds_[{run.run_name.args, run.run_name.function_name}] = {
                    run.GetAdjustedRealTime() / unit, run.GetAdjustedCPUTime() / unit};
            }
        }
    }

    void PrintRatios() const {
        for (std::int32_t records : kSizes) PrintRatios(std::to_string(records));
    }

    // The scale table's lines: the engine's own share of a search and a pack, natively.
    void PrintScaleLines() const {
        const std::string small = std::to_string(kSizes[0]), large = std::to_string(kSizes[1]);
        const struct {
            const char* name;
            const char* wait;
        } lines[] = {
            {"BM_FindInLastRecord", "engine (native): search, hit in the last record"},
            {"BM_PackEveryTenthFlagged", "engine (native): pack, a tenth flagged"},
        };
        for (const auto& line : lines) {
            auto a = seconds_.find({small, line.name});
            auto b = seconds_.find({large, line.name});
            if (a == seconds_.end() || b == seconds_.end()) continue;
            wt::PrintScaleLine(line.wait, "s", kSizes[0], a->second.real, kSizes[1], b->second.real);
        }
    }

private:
    struct Seconds {
        double real;
        double cpu;
    };

    void PrintRatios(const std::string& records) const {
        auto floor = seconds_.find({records, "BM_SequentialReadFloor"});
        if (floor == seconds_.end() || floor->second.real <= 0 || floor->second.cpu <= 0) return;
        std::printf(
            "\n%s records: time as a multiple of one sequential buffered read of the file"
            " (%.3f ms real, %.3f ms CPU):\n",
            records.c_str(), floor->second.real * 1e3, floor->second.cpu * 1e3);
        for (const char* name : {"BM_FindInLastRecord", "BM_PackEveryTenthFlagged", "BM_ReadOnePage"}) {
            auto found = seconds_.find({records, name});
            if (found != seconds_.end()) {
                std::printf("  %-26s %10.4f x real  %10.4f x CPU\n", name,
                            found->second.real / floor->second.real,
                            found->second.cpu / floor->second.cpu);
            }
        }
    }

    // By table size (the run's argument) and benchmark.
    std::map<std::pair<std::string, std::string>, Seconds> seconds_;
};

}  // namespace
}  // namespace provio

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    provio::RegisterBenchmarks();
    provio::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    reporter.PrintScaleLines();
    for (const auto& [records, files] : provio::AllFiles()) {
        for (const std::string& file : {files.table, files.flagged, files.work}) {
            std::remove(file.c_str());
        }
        rmdir(files.dir.c_str());
    }
    benchmark::Shutdown();
    return 0;
}
