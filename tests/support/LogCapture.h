#pragma once
// Records every log line while in scope, for tests that assert on what was logged.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace engine::testing {

struct CapturedLog {
    LogType type;
    std::string message;
    // Not owned, so it may dangle once the logged object is destroyed.
    const Object* context;
};

class LogCapture {
public:
    LogCapture()
        : id_(Debug::AddHandler([this](const LogEntry& e) {
              entries.push_back({e.type, std::string(e.message), e.context});
          })) {}
    ~LogCapture() { Debug::RemoveHandler(id_); }
    // The handler holds this object's address, and a copy would remove the same handler id a
    // second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(LogType type) const {
        return static_cast<int>(
            std::count_if(entries.begin(), entries.end(),
                          [type](const CapturedLog& e) { return e.type == type; }));
    }
    bool Contains(LogType type, const std::string& text) const {
        return std::any_of(entries.begin(), entries.end(), [&](const CapturedLog& e) {
            return e.type == type && e.message.find(text) != std::string::npos;
        });
    }

    // The errors and exceptions logged so far, one a line: empty when nothing went wrong.
    std::string Faults() const {
        std::string faults;
        for (const CapturedLog& entry : entries) {
            if (entry.type == LogType::Error || entry.type == LogType::Exception) {
                faults += entry.message + "\n";
            }
        }
        return faults;
    }

    // Declared before id_, so the list exists before the handler can fill it.
    std::vector<CapturedLog> entries;

private:
    int id_;
};

}  // namespace engine::testing
