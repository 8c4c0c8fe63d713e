// Blend-shape morphing, the one heavy loop of a level: the bytes it reads per second beside a
// plain streaming read of the same number of bytes, and proof that frames whose weights did
// not change morph nothing.
//
// Meshes: the built-in character's face (assets/characters/Character.gltf), and grids of the
// face's size (1,500 vertices) and of 5,000 vertices, 22 shapes each in the face's layout,
// every weight non-zero (the worst case: every shape is read).
// The vertices form a grid of rings, as a procedural head emits them; each face part's two
// shapes move the vertices of its feature, an ellipse on the grid, so a shape is one short run
// per ring it crosses. The win expression moves lips, eyes and brows, smile and sad the lips,
// the glances and the blink both eyes.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "content/character/CharacterModel.h"
#include "engine/core/Engine.h"
#include "engine/render/Mesh.h"
#include "engine/render/MorphPlan.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

using engine::Mesh;
using engine::SkinnedMeshRenderer;
using engine::Vector3;

constexpr int kShapeCount = 22;

// A feature: an ellipse on the grid, centre and radii as fractions of its rings and columns.
struct Feature {
    float ring;
    float column;
    float ringRadius;
    float columnRadius;
};

// Lips, left eye, right eye, right brow, left brow, right ear, left ear, nose.
constexpr Feature kFeatures[8] = {
    {0.25f, 0.50f, 0.08f, 0.12f}, {0.60f, 0.35f, 0.05f, 0.07f}, {0.60f, 0.65f, 0.05f, 0.07f},
    {0.72f, 0.65f, 0.03f, 0.08f}, {0.72f, 0.35f, 0.03f, 0.08f}, {0.50f, 0.97f, 0.10f, 0.03f},
    {0.50f, 0.03f, 0.10f, 0.03f}, {0.45f, 0.50f, 0.08f, 0.05f},
};

// The features each shape moves: parts 0..7 own shapes 2k and 2k+1, then the win expression
// (16), smile, eyes right, eyes left, blink, sad.
std::vector<int> FeaturesOf(int shape) {
    if (shape < 16) {
        return {shape / 2};
    }
    switch (shape) {
        case 16:
            return {0, 1, 2, 3, 4};
        case 17:
        case 21:
            return {0};
        default:
            return {1, 2};
    }
}

std::shared_ptr<Mesh> MakeMesh(int rings, int columns) {
    auto mesh = std::make_shared<Mesh>("face" + std::to_string(rings * columns));
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    for (int r = 0; r < rings; ++r) {
        for (int c = 0; c < columns; ++c) {
            float lat = 3.14159265f * (static_cast<float>(r) + 0.5f) / static_cast<float>(rings);
            float lon = 6.28318531f * static_cast<float>(c) / static_cast<float>(columns);
            Vector3 p(std::sin(lat) * std::sin(lon), -std::cos(lat), std::sin(lat) * std::cos(lon));
            vertices.push_back(p);
            normals.push_back(p);
        }
    }
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    for (int s = 0; s < kShapeCount; ++s) {
        std::vector<Vector3> deltas(vertices.size(), Vector3(0.f));
        std::vector<Vector3> normalDeltas = deltas;
        for (int f : FeaturesOf(s)) {
            const Feature& feature = kFeatures[f];
            for (int r = 0; r < rings; ++r) {
                for (int c = 0; c < columns; ++c) {
                    float dr = (static_cast<float>(r) / static_cast<float>(rings) - feature.ring) /
                               feature.ringRadius;
                    float dc =
                        (static_cast<float>(c) / static_cast<float>(columns) - feature.column) /
                        feature.columnRadius;
                    float falloff = 1.f - (dr * dr + dc * dc);
                    if (falloff > 0.f) {
                        size_t v = static_cast<size_t>(r * columns + c);
                        deltas[v] =
                            falloff * Vector3(0.01f * static_cast<float>(s + 1), 0.02f, 0.f);
                        normalDeltas[v] = falloff * Vector3(0.f, 0.001f, 0.f);
                    }
                }
            }
        }
        mesh->AddBlendShape("shape" + std::to_string(s), deltas, normalDeltas);
    }
    return mesh;
}

// What one morph pass reads: the base and the deltas of the moved vertices, and the plan.
size_t MorphBytes(const Mesh& mesh) {
    return mesh.GetMorphPlan().MovedBytes();
}

struct Scene {
    explicit Scene(std::shared_ptr<Mesh> mesh)
        : skin(engine::GameObject::Create("Face").AddComponent<SkinnedMeshRenderer>()) {
        skin.SetSharedMesh(std::move(mesh));
        for (int s = 0; s < kShapeCount; ++s) {
            skin.SetBlendShapeWeight(s, 50.f);
        }
        skin.UpdateMorph();
    }
    engine::World world;
    SkinnedMeshRenderer& skin;
};

void Morph(benchmark::State& state, std::shared_ptr<Mesh> mesh) {
    const size_t bytes = MorphBytes(*mesh);
    Scene scene(std::move(mesh));
    uint64_t passes = scene.skin.MorphPassCount();
    float weight = 50.f;
    uint64_t allocations = bench::CountAllocations([&] {
        for (auto _ : state) {
            weight = weight == 50.f ? 51.f : 50.f;  // a drag frame: one weight moved
            scene.skin.SetBlendShapeWeight(0, weight);
            scene.skin.UpdateMorph();
            benchmark::DoNotOptimize(scene.skin.MorphedVertices().data());
            benchmark::ClobberMemory();
        }
    });
    const double frames = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
    state.counters["bytes_per_pass"] = static_cast<double>(bytes);
    state.counters["passes_per_frame"] =
        static_cast<double>(scene.skin.MorphPassCount() - passes) / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}

// The yardstick: sum a buffer of the same size, 64-bit word by word.
void StreamRead(benchmark::State& state, size_t bytes) {
    std::vector<uint64_t> words((bytes + 7) / 8, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(words.data());
        uint64_t sum = 0;
        for (uint64_t word : words) {
            sum += word;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(words.size() * 8) * state.iterations());
}

// Frames where the drag rewrites every weight with the value it has: no pass at all.
void UnchangedFrames(benchmark::State& state, std::shared_ptr<Mesh> mesh) {
    Scene scene(std::move(mesh));
    uint64_t passes = scene.skin.MorphPassCount();
    for (auto _ : state) {
        for (int s = 0; s < kShapeCount; ++s) {
            scene.skin.SetBlendShapeWeight(s, 50.f);
        }
        scene.skin.UpdateMorph();
        benchmark::DoNotOptimize(scene.skin.MorphedVertices().data());
    }
    state.counters["passes_per_frame"] = static_cast<double>(scene.skin.MorphPassCount() - passes) /
                                         static_cast<double>(state.iterations());
}

// The console table, then each morph rate as a share of the streaming rate of its size
// (from the medians when the runs are repeated).
class ShareReporter : public benchmark::ConsoleReporter {
public:
    ShareReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            auto rate = run.counters.find("bytes_per_second");
            bool usable = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
            if (usable && rate != run.counters.end()) {
                rates_[run.run_name.str()] = rate->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        for (const auto& [name, rate] : rates_) {
            if (name.rfind("Morph/", 0) != 0) {
                continue;
            }
            auto stream = rates_.find("StreamRead/" + name.substr(6));
            if (stream != rates_.end()) {
                std::printf("%s reads at %.0f%% of the streaming rate (goal: 80%%)\n", name.c_str(),
                            100.0 * rate / stream->second);
            }
        }
        ConsoleReporter::Finalize();
    }

private:
    std::map<std::string, double> rates_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    std::vector<std::pair<std::string, std::shared_ptr<Mesh>>> meshes = {
        {"BuiltInFace", LoadCharacterModel(FACESCULPT_CHARACTER).face.mesh},
    };
    const std::pair<int, int> grids[] = {{30, 50}, {50, 100}};  // rings x columns
    for (auto [rings, columns] : grids) {
        meshes.emplace_back(std::to_string(rings * columns), MakeMesh(rings, columns));
    }
    for (const auto& [name, mesh] : meshes) {
        benchmark::RegisterBenchmark(("Morph/" + name).c_str(), Morph, mesh);
        benchmark::RegisterBenchmark(("StreamRead/" + name).c_str(), StreamRead, MorphBytes(*mesh));
        benchmark::RegisterBenchmark(("UnchangedFrames/" + name).c_str(), UnchangedFrames, mesh);
    }
    ShareReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
