/*
 * Finds the cut in a long message by counting UTF-8 lead bytes, and returns a view into the
 * entry's own string, not a copy.
 */
#include "src/console/Log.h"

std::string_view Log::GetTruncatedMessage() const {
    if (message.size() <= maxMessageLength) {
        return message;  // never more characters than bytes
    }
    size_t characters = 0;
    for (size_t at = 0; at < message.size(); ++at) {
        const bool startsCharacter = (static_cast<unsigned char>(message[at]) & 0xC0u) != 0x80u;
        // True at the lead byte of character 16383, so exactly 16382 are kept.
        if (startsCharacter && characters++ == maxMessageLength) {
            return std::string_view(message).substr(0, at);
        }
    }
    return message;
}
