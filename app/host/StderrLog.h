#pragma once
// The log on stderr, one "[Type] message" line per entry: what a game's executable shows
// whatever its scenes log.

namespace app {

// Adds the handler once; later calls do nothing. Main thread.
void LogToStderr();

}  // namespace app
