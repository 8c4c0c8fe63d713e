/*
 * Takes small numbers from a shared table and formats the rest, negatives included, into the
 * caller's buffer, whose next use overwrites the earlier text.
 */
#include "src/ui/widgets/NumberText.h"

#include <charconv>

#include "src/framework/CMath.h"

std::string_view NumberText(int value, NumberBuffer& buffer) {
    if (value >= 0 && value < CMath::Digits.size()) {
        return CMath::Digits[value];
    }
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)error;  // the buffer fits every int
    // to_chars adds no terminating zero, so the length comes from its end pointer: -12 gives 3.
    return {buffer.data(), static_cast<size_t>(end - buffer.data())};
}
