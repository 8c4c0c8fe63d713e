/*
 * Sends the engine's log entries to stderr through a handler registered with engine::Debug.
 */
#include "app/host/StderrLog.h"

#include <cstdio>
#include <string>

#include "engine/log/Debug.h"

namespace app {
namespace {

void PrintLogToStderr(const engine::LogEntry& entry) {
    std::string line = "[" + std::string(engine::LogTypeName(entry.type)) + "] ";
    line += entry.message;
    line += '\n';
    // The line goes out in one call, newline included, rather than in pieces.
    std::fputs(line.c_str(), stderr);
}

}  // namespace

void LogToStderr() {
    static bool added = false;
    if (!added) {
        engine::Debug::AddHandler(PrintLogToStderr);
        added = true;
    }
}

}  // namespace app
