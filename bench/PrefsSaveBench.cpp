// Saving the preference store of the game's size (every key the game writes) to a real file in
// a temporary folder, as at a level's end: a few values change, then the store is saved. Reports
// the allocations of the first save after start-up and per steady save; the time per iteration is
// the time per save, the fsyncs of the atomic replace included. A second benchmark times the
// file's text alone.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "bench/support/AllocationCounter.h"
#include "engine/prefs/Prefs.h"
#include "src/framework/PrefsKeys.h"

namespace {

constexpr int kCountedSaves = 64;

// A folder of its own under the system's temporary folder, removed with its files at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::filesystem::filesystem_error("mkdtemp", pattern, std::error_code());
        }
        path_ = pattern;
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string File(const char* name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// What a level's end writes: the next level, the levels finished and the coins won.
void FinishLevel(engine::Prefs& prefs, int finished) {
    prefs.SetInt(PrefsKeys::CurrentLevel, finished % 20);
    prefs.SetInt(PrefsKeys::Level, finished);
    prefs.SetInt(PrefsKeys::CoinsCount, 100 + finished * 35);
}

bool SaveAfterLevel(engine::Prefs& prefs, int& finished) {
    FinishLevel(prefs, ++finished);
    return prefs.Save();
}

void SaveGameSizedStore(benchmark::State& state) {
    TemporaryFolder folder;
    engine::Prefs prefs(folder.File("prefs"));
    prefs.Load();
    prefs.SetInt(PrefsKeys::Improvement0Level, 3);
    prefs.SetInt(PrefsKeys::Improvement1Level, 2);
    prefs.SetInt(PrefsKeys::LowRes, 1);
    int finished = 0;
    FinishLevel(prefs, finished);
    bool saved = true;
    const uint64_t firstSave = bench::CountAllocations([&] { saved &= prefs.Save(); });
    for (auto _ : state) {
        saved &= SaveAfterLevel(prefs, finished);
    }
    const uint64_t steadySaves = bench::CountAllocations([&] {
        for (int save = 0; save < kCountedSaves; ++save) {
            saved &= SaveAfterLevel(prefs, finished);
        }
    });
    if (!saved) {
        state.SkipWithError(("a save failed: " + prefs.LastSaveError()).c_str());
        return;
    }
    state.counters["first_save_allocs"] = static_cast<double>(firstSave);
    state.counters["allocs_per_save"] = static_cast<double>(steadySaves) / kCountedSaves;
}
BENCHMARK(SaveGameSizedStore)->Unit(benchmark::kMicrosecond);

// The text alone, into the buffer a store keeps: the part of a save that is not the disk's.
void WriteGameSizedText(benchmark::State& state) {
    engine::PrefsEntries entries;
    for (const char* key :
         {PrefsKeys::CurrentLevel, PrefsKeys::Level, PrefsKeys::CoinsCount,
          PrefsKeys::Improvement0Level, PrefsKeys::Improvement1Level, PrefsKeys::LowRes}) {
        entries.emplace(key, 12345);
    }
    std::string text;
    engine::WritePrefsFile(entries, engine::kDefaultPrefsMarker, text);
    for (auto _ : state) {
        engine::WritePrefsFile(entries, engine::kDefaultPrefsMarker, text);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["allocs_per_write"] = static_cast<double>(bench::CountAllocations(
        [&] { engine::WritePrefsFile(entries, engine::kDefaultPrefsMarker, text); }));
}
BENCHMARK(WriteGameSizedText);

}  // namespace

BENCHMARK_MAIN();
