#include "src/framework/CMath.h"

#include <array>
#include <stdexcept>

const std::string& CMath::DigitTable::operator[](int index) const {
    // Built once, on first use; every entry fits the short-string buffer.
    static const std::array<std::string, kCount> texts = [] {
        std::array<std::string, kCount> built;
        for (int i = 0; i < kCount; ++i) {
            built[i] = std::to_string(i);
        }
        return built;
    }();
    if (index < 0 || index >= kCount) {
        throw std::out_of_range("CMath.Digits holds 0 to 100, not " + std::to_string(index));
    }
    return texts[index];
}
