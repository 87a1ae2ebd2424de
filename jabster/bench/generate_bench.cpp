// Generate with 1000: every composition reads its word lists afresh and appends one line to the
// archive. Shown against the floor: the same four list reads and the same append done with
// plain C file calls in the same process. The counter "ratio" is composition time / floor time.
// The settings are held in memory here (the profile calls are Windows-only); the composition
// reads them key by key as it does on Windows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "jabster/core/archive.h"
#include "jabster/core/files.h"
#include "jabster/core/insult.h"
#include "jabster/core/settings.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class WallClock : public jabster::Clock {
public:
    jabster::TimeOfDay UtcTimeOfDay() override {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count() %
                  86400000;
        return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
                static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
    }
};

// A scratch working directory holding the shipped word lists.
class Workspace {
public:
    Workspace() : dir_(fs::temp_directory_path() / ("jabster-bench-" + std::to_string(getpid()))) {
        fs::create_directories(dir_);
        for (const auto& entry : fs::directory_iterator(JABSTER_DATA_DIR))
            fs::copy_file(entry.path(), dir_ / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    ~Workspace() {
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }

private:
    fs::path dir_, previous_;
};

void PlainRead(const char* name, std::string& text) {
    FILE* file = std::fopen(name, "rb");
    text.clear();
    char buffer[16384];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    std::fclose(file);
}

void PlainAppend(const std::string& line) {
    FILE* file = std::fopen("insults.isl", "ab");
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
}

void BM_Generate1000(benchmark::State& state) {
    Workspace workspace;
    suite::MemorySettingsStore store;
    jabster::Settings settings(store);
    jabster::StdioFiles files;
    WallClock clock;
    jabster::Composer composer(settings, files, clock);
    const char* lists[] = {"stupid.isl", "fat.isl", "ugly.isl", "male.isl"};
    Clock::duration composing{}, floor{};
    std::string text;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(composer.InsultString());
        auto middle = Clock::now();
        for (int i = 0; i < 1000; ++i) {
            for (const char* list : lists) PlainRead(list, text);
            PlainAppend("You are a dim-witted tubby lumpy baboon !\r\n");
        }
        auto end = Clock::now();
        composing += middle - start;
        floor += end - middle;
        std::remove("insults.isl");
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(composing).count() / std::chrono::duration<double>(floor).count();
    state.counters["ms_per_1000"] =
        std::chrono::duration<double, std::milli>(composing).count() / state.iterations();
}
BENCHMARK(BM_Generate1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The Archive page's load of 100,000 lines: read and split; the list view then only takes the
// count and asks for the rows it draws.
void BM_LoadArchive100000(benchmark::State& state) {
    Workspace workspace;
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "You are a dim-witted tubby lumpy baboon number " + std::to_string(i) + " !\r\n";
    jabster::StdioFiles files;
    files.Replace(jabster::kArchiveFile, text);
    for (auto _ : state) benchmark::DoNotOptimize(jabster::LoadArchive(files));
}
BENCHMARK(BM_LoadArchive100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
