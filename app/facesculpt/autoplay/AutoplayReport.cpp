/*
 * Joins the fields into one JSON line by hand; the percentage is converted apart because JSON has
 * no number for NaN or infinity.
 */
#include "app/facesculpt/autoplay/AutoplayReport.h"

#include <array>
#include <charconv>
#include <cmath>

namespace app {

std::string FormatLevelEnd(const LevelEndReport& report) {
    std::string percent = "null";
    if (std::isfinite(report.percent)) {
        std::array<char, 32> buffer{};
        const auto result =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), report.percent);
        // to_chars writes no terminating zero, so result.ptr marks where the digits end.
        percent.assign(buffer.data(), result.ptr);
    }
    return R"({"event":"level_end","level":)" + std::to_string(report.level) + R"(,"index":)" +
           std::to_string(report.index) + R"(,"percent":)" + percent + R"(,"frames":)" +
           std::to_string(report.frames) + "}";
}

}  // namespace app
