/*
 * Checks that the backend keeps a limited history of passes and that the draws it keeps still
 * belong to the right ones. RecordPasses derives both width and draw count from the pass number,
 * so a record can be identified even after older passes have been dropped.
 */
#include "engine/render/NullRenderBackend.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Pass i is `i` pixels wide and has i % 3 mesh draws, so each record can be traced to its pass.
void RecordPasses(NullRenderBackend& backend, int first, int count) {
    for (int i = first; i < first + count; ++i) {
        CameraPass pass;
        pass.width = i;
        backend.BeginPass(pass);
        for (int draw = 0; draw < i % 3; ++draw) {
            backend.DrawMesh({});
        }
        backend.EndPass();
    }
}

TEST(NullRenderBackendTest, KeepsABoundedWindowOfTheLatestPassesAndTheirDraws) {
    World world;
    NullRenderBackend backend(8);
    for (int round = 0; round < 10; ++round) {
        RecordPasses(backend, round * 5, 5);
        // The history may grow to twice the 8 passes asked for, but no further.
        EXPECT_LE(backend.Calls().size(), 16u);
    }
    const auto calls = backend.Calls();
    ASSERT_GE(calls.size(), 8u);
    EXPECT_EQ(calls.back().width, 49);
    for (size_t i = 0; i < calls.size(); ++i) {
        // Widths must be consecutive up to the newest: with 10 passes kept, the first would be 49
        // - 9 = 40.
        EXPECT_EQ(calls[i].width, calls.back().width - static_cast<int>(calls.size() - 1 - i));
    }
    size_t draws = 0;
    for (const DrawRecord& draw : backend.Draws()) {
        ASSERT_LT(draw.call, calls.size());
        // draw.call is an index into the kept passes, so it has to stay right when old ones go. A
        // pass whose width divides by 3 made no draws, so no draw may point to it.
        EXPECT_NE(calls[draw.call].width % 3, 0);
        ++draws;
    }
    int expected = 0;
    for (const RenderCall& call : calls) {
        EXPECT_EQ(call.meshDraws, call.width % 3);
        expected += call.meshDraws;
    }
    EXPECT_EQ(draws, static_cast<size_t>(expected));
}

}  // namespace
}  // namespace engine
