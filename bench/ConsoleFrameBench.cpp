// A steady frame with the debug console open in the immediate GUI (laid out, no renderer), at
// 100, 1,000 and 10,000 entries, expanded and collapsed; it must allocate nothing once warm.
// Beside it, the floor: a bare Dear ImGui window drawing the same lines through
// ImGuiListClipper with the same toolbar, one colour pushed per run of one kind.

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/gui/ImmediateGui.h"
#include "src/console/Console.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// Every tenth entry a warning, so the list has runs of two colours.
bool IsWarning(int entry) {
    // Of 100 entries, 9, 19 and so on up to 99 are warnings: ten in all.
    return entry % 10 == 9;
}
std::string EntryText(int entry) {
    return "entry " + std::to_string(entry);
}

// range(0) is the number of entries and range(1) turns collapsing on.
void ConsoleFrame(benchmark::State& state) {
    engine::World world;
    engine::ImmediateGui& gui = world.Service<engine::ImmediateGui>();
    world.GetInput().SetScreen(kWidth, kHeight, 0.f);
    // The GUI is laid out inside the render callback, so each Step below includes its cost.
    world.SetRenderCallback([&gui] { gui.Frame(kWidth, kHeight); });
    Console& console = engine::GameObject::Create("Console").AddComponent<Console>();
    console.SetOpenOnStart(true);
    console.SetCollapsed(state.range(1) != 0);
    for (int i = 0; i < state.range(0); ++i) {
        if (IsWarning(i)) {
            engine::Debug::LogWarning(EntryText(i));
        } else {
            engine::Debug::Log(EntryText(i));
        }
    }
    for (int frame = 0; frame < 60; ++frame) {  // warm: the GUI's buffers reach their size
        world.Step(1.f / 60.f);
    }
    // Counted over 60 frames outside the timed loop, so the benchmark's own bookkeeping stays out;
    // the counter divides by the same 60.
    const uint64_t allocations = bench::CountAllocations([&] {
        for (int frame = 0; frame < 60; ++frame) {
            world.Step(1.f / 60.f);
        }
    });
    for (auto _ : state) {
        world.Step(1.f / 60.f);
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / 60.0;
}
// Three entry counts times two collapse settings give six runs.
BENCHMARK(ConsoleFrame)
    ->ArgNames({"messages", "collapsed"})
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void BareClippedWindow(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back(EntryText(i));
    }
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without an ini file no saved window layout is read or written, so runs start alike.
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(kWidth, kHeight);
    io.DeltaTime = 1.f / 60.f;
    unsigned char* pixels = nullptr;
    int atlasWidth = 0;
    int atlasHeight = 0;
    // Builds the font atlas in memory, which NewFrame needs; the pixels go unused because nothing
    // is drawn to a screen.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &atlasWidth, &atlasHeight);
    bool filters[7] = {true, true, true, true, true, false, false};
    float scrollTo = 1e8f;
    // One whole GUI frame. Begin, BeginChild and each pushed colour must be closed before Render,
    // which also ends the frame so that the next NewFrame may start.
    const auto frame = [&] {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(20, 20), ImGuiCond_Appearing);
        ImGui::SetNextWindowSize(ImVec2(kWidth - 40, kHeight - 40), ImGuiCond_Always);
        // ImGui takes the window's identity from the part after ###, so the visible title does not
        // affect it.
        ImGui::Begin("Console###123456", nullptr,
                     ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar);
        // The negative height leaves one row free below the list for the toolbar; width 0 fills
        // the window.
        ImGui::BeginChild("scroll", ImVec2(0, -ImGui::GetFrameHeightWithSpacing()), true);
        ImGui::SetWindowFontScale(12.f / 13.f);  // the console's size of text
        // ImGui clamps this to the end of the list, so the last rows are the ones drawn, whatever
        // the count.
        ImGui::SetScrollY(scrollTo);
        ImGuiListClipper clipper;
        // The row height is read after the font scale is set, because the clipper derives the
        // visible range from it. Passing it also spares the clipper from measuring a first row.
        clipper.Begin(count, ImGui::GetTextLineHeightWithSpacing());
        while (clipper.Step()) {
            // Starts afresh for each range, as the colour is popped at the range's end. Rows 985
            // to 999 push four times: white from 985, yellow at 989, white from 990, yellow at
            // 999. Three pops happen at the switches and the last one after the loop.
            int pushedKind = -1;
            for (int row = clipper.DisplayStart; row < clipper.DisplayEnd; ++row) {
                const int kind = IsWarning(row) ? 1 : 0;
                if (kind != pushedKind) {
                    if (pushedKind >= 0) {
                        ImGui::PopStyleColor();
                    }
                    ImGui::PushStyleColor(ImGuiCol_Text,
                                          kind ? ImVec4(1, 0.92f, 0.016f, 1) : ImVec4(1, 1, 1, 1));
                    pushedKind = kind;
                }
                const std::string& line = lines[static_cast<size_t>(row)];
                // Passing the end pointer avoids both formatting and a search for the terminator.
                ImGui::TextUnformatted(line.data(), line.data() + line.size());
            }
            // An empty range pushed nothing, so there is nothing to pop.
            if (pushedKind >= 0) {
                ImGui::PopStyleColor();
            }
        }
        ImGui::EndChild();
        ImGui::Button("Clear");
        for (bool& filter : filters) {
            ImGui::SameLine();
            ImGui::Checkbox("Filter", &filter);
        }
        ImGui::End();
        ImGui::Render();
    };
    // The same 60 warm-up frames as the console gets, so that both are timed with their buffers
    // grown.
    for (int warm = 0; warm < 60; ++warm) {
        frame();
    }
    for (auto _ : state) {
        frame();
    }
    ImGui::DestroyContext(context);
}
BENCHMARK(BareClippedWindow)
    ->ArgName("messages")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
