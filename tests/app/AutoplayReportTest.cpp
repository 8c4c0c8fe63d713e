/*
 * Checks the JSON line FormatLevelEnd writes for a finished level; the other numbers stay fixed
 * while the percent varies from case to case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/facesculpt/autoplay/AutoplayReport.h"
#include "tests/support/CaseName.h"

namespace {

struct ReportCase {
    float percent;
    const char* written;
};

class LevelEndLineTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(LevelEndLineTest, WritesOneJsonObjectWithTheShortestExactPercent) {
    const app::LevelEndReport report{12, 3, GetParam().percent, 4567};
    EXPECT_EQ(app::FormatLevelEnd(report),
              std::string(R"({"event":"level_end","level":12,"index":3,"percent":)") +
                  GetParam().written + R"(,"frames":4567})");
}

// 48.199356 would shrink to 48.1994 at the usual six digits. JSON has no NaN or infinity, so both
// become null.
INSTANTIATE_TEST_SUITE_P(
    Percents, LevelEndLineTest,
    ::testing::Values(ReportCase{100.f, "100"}, ReportCase{0.f, "0"},
                      ReportCase{48.199356f, "48.199356"}, ReportCase{0.1f, "0.1"},
                      ReportCase{std::numeric_limits<float>::quiet_NaN(), "null"},
                      ReportCase{std::numeric_limits<float>::infinity(), "null"}),
    [](const auto& info) {
        // Named by value first: two cases share the text "null", and GoogleTest needs distinct
        // names.
        const float percent = info.param.percent;
        return std::isnan(percent)   ? std::string("NaN")
               : std::isinf(percent) ? std::string("Infinity")
                                     : CaseName::Spelled(info.param.written);
    });

}  // namespace
