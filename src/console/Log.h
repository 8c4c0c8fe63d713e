#pragma once
// One captured log message, as the console keeps it.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log/Debug.h"

struct Log {
    static constexpr size_t maxMessageLength = 16382;  // longer messages are drawn cut

    int32_t count = 1;  // identical messages in a row this entry stands for
    std::string message;
    std::string stackTrace;  // compared, never shown
    engine::LogType type = engine::LogType::Log;

    // Same message, stack trace and kind; the count does not matter.
    bool Equals(const Log& other) const {
        return message == other.message && stackTrace == other.stackTrace && type == other.type;
    }
    // The message, cut to its first maxMessageLength characters (UTF-8 code points, so a cut
    // never splits one).
    std::string_view GetTruncatedMessage() const;
};
