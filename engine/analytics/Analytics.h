#pragma once
// The game's analytics, kept on the machine: each start of the game appends one JSON line
// (time, version, platform, language) to a file in the user's state folder. Nothing is sent
// anywhere, and the game records no other events.
//
//   {"event":"start","time":"2026-12-24T03:40:00Z","version":"0.1.0","platform":"Linux",
//    "language":"en_US.UTF-8"}
//
// The host configures it before the first frame; the game's starter component calls Start.
// Main thread only.

#include <filesystem>
#include <string>

namespace engine {

struct AnalyticsOptions {
    std::filesystem::path file;  // empty: off, nothing is recorded
    std::string version;         // of the game
};

class Analytics {
public:
    // Replaces the options and forgets an earlier start, so the next Start records again.
    static void Configure(AnalyticsOptions options);

    // $XDG_STATE_HOME/NAME/analytics.jsonl (NAME: Application::Name()), with ~/.local/state for an unset or relative
    // XDG_STATE_HOME; empty when neither it nor HOME is usable.
    static std::filesystem::path DefaultFile();

    // Records the start once per configuration: later calls (every scene load) do nothing.
    // Returns whether a line was written now. A failed write is a warning naming the file and
    // the cause; the game goes on.
    static bool Start();
    static bool Started();
};

}  // namespace engine
