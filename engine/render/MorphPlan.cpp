#include "engine/render/MorphPlan.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr size_t VectorWidth = 4;  // floats a segment's channel is padded to
constexpr int MaxGroup = 4;        // shapes summed in one pass over a segment

// One shape's part of a sum: its packed deltas and weight / 100.
struct Term {
    const float* delta;
    float factor;
};

// out = start (or out itself, InPlace) + the sum of factor * delta[channel + i] over the
// terms, float by float. No aliasing and no sum across iterations: it vectorises. The terms
// come by value, in registers: reading them back from a just-written array stalls on store
// forwarding.
template <bool InPlace, class... Terms>
void Blend(float* __restrict out, const float* start, size_t floats, size_t channel,
           Terms... terms) {
    for (size_t i = 0; i < floats; ++i) {
        float sum = InPlace ? out[i] : start[i];
        ((sum += terms.factor * terms.delta[channel + i]), ...);
        out[i] = sum;
    }
}

template <bool InPlace>
void BlendGroup(float* out, const float* start, size_t floats, size_t channel,
                const std::array<Term, MaxGroup>& t, int size) {
    switch (size) {
        case 0:  // nothing to add: the base alone
            if constexpr (!InPlace) {
                std::copy(start, start + floats, out);
            }
            return;
        case 1:
            return Blend<InPlace>(out, start, floats, channel, t[0]);
        case 2:
            return Blend<InPlace>(out, start, floats, channel, t[0], t[1]);
        case 3:
            return Blend<InPlace>(out, start, floats, channel, t[0], t[1], t[2]);
        default:
            return Blend<InPlace>(out, start, floats, channel, t[0], t[1], t[2], t[3]);
    }
}

// glm::vec3 is three packed floats, so an array of them is an array of floats (and a null
// array a null one).
static_assert(sizeof(Vector3) == 3 * sizeof(float) && std::is_standard_layout_v<Vector3>);
float* Floats(Vector3* v) {
    return reinterpret_cast<float*>(v);
}
const float* Floats(const Vector3* v) {
    return reinterpret_cast<const float*>(v);
}

// Appends `floats` floats of source from vertex `first` on, zeros past the end of source.
void PackFloats(std::vector<float>& data, std::span<const Vector3> source, size_t first,
                size_t floats) {
    const size_t available = source.size() * 3;
    for (size_t i = first * 3; i < first * 3 + floats; ++i) {
        data.push_back(i < available ? source[i / 3][static_cast<int>(i % 3)] : 0.f);
    }
}

}  // namespace

MorphPlan::MorphPlan(const Mesh& mesh)
    : channels_(mesh.Normals().empty() ? 1 : 2),
      paddedVertexCount_(static_cast<size_t>(mesh.VertexCount()) + 1) {
    const auto vertexCount = static_cast<uint32_t>(mesh.VertexCount());
    std::span<const BlendShape> shapes = mesh.BlendShapes();

    // Every run starts and ends on a cut, so a run covers a segment between cuts wholly or
    // not at all.
    std::vector<uint32_t> cuts = {0, vertexCount};
    for (const BlendShape& shape : shapes) {
        for (const BlendShapeRun& run : shape.Runs()) {
            cuts.push_back(run.firstVertex);
            cuts.push_back(run.firstVertex + run.vertexCount);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::vector<size_t> cursors(shapes.size(), 0);        // each shape's first run not yet passed
    std::vector<std::pair<uint32_t, uint32_t>> covering;  // (shape, delta index) per segment
    for (size_t c = 0; c + 1 < cuts.size(); ++c) {
        const uint32_t first = cuts[c];
        const uint32_t count = cuts[c + 1] - first;
        covering.clear();
        for (size_t s = 0; s < shapes.size(); ++s) {
            std::span<const BlendShapeRun> runs = shapes[s].Runs();
            size_t& k = cursors[s];
            while (k < runs.size() && runs[k].firstVertex + runs[k].vertexCount <= first) {
                ++k;
            }
            if (k < runs.size() && runs[k].firstVertex <= first) {
                covering.emplace_back(static_cast<uint32_t>(s),
                                      runs[k].deltaOffset + (first - runs[k].firstVertex));
            }
        }
        const size_t floats = (size_t{count} * 3 + VectorWidth - 1) / VectorWidth * VectorWidth;
        segments_.push_back(
            {first, count, static_cast<uint32_t>(floats), static_cast<uint32_t>(data_.size()),
             static_cast<uint32_t>(shapes_.size()), static_cast<uint32_t>(covering.size())});
        if (covering.empty()) {
            continue;
        }
        PackFloats(data_, mesh.Vertices(), first, floats);
        if (channels_ == 2) {
            PackFloats(data_, mesh.Normals(), first, floats);
        }
        for (auto [shape, delta] : covering) {
            shapes_.push_back(shape);
            const BlendShape& blendShape = shapes[shape];
            // Deltas of this segment only: padding past it is zero. (A copy: lambdas cannot
            // capture structured bindings before C++20 in every compiler.)
            const auto offset = delta;
            auto deltas = [&](std::span<const Vector3> all) {
                return all.empty() ? all : all.subspan(offset, count);
            };
            PackFloats(data_, deltas(blendShape.DeltaVertices()), 0, floats);
            if (channels_ == 2) {
                PackFloats(data_, deltas(blendShape.DeltaNormals()), 0, floats);
            }
        }
    }
}

size_t MorphPlan::MovedBytes() const {
    return data_.size() * sizeof(float) + segments_.size() * sizeof(Segment) +
           shapes_.size() * sizeof(uint32_t);
}

void MorphPlan::Apply(const Mesh& mesh, std::span<const float> factors, Vector3* positions,
                      Vector3* normals, bool writeUnmoved) const {
    std::array<float*, 2> outputs = {Floats(positions), normals ? Floats(normals) : nullptr};
    std::array<const float*, 2> bases = {Floats(mesh.Vertices().data()),
                                         Floats(mesh.Normals().data())};
    std::array<Term, MaxGroup> group;
    for (const Segment& segment : segments_) {
        const size_t offset = size_t{segment.firstVertex} * 3;
        if (segment.termCount == 0) {
            if (writeUnmoved) {
                for (size_t channel = 0; channel < channels_; ++channel) {
                    std::copy_n(bases[channel] + offset, size_t{segment.vertexCount} * 3,
                                outputs[channel] + offset);
                }
            }
            continue;
        }
        // The weighted shapes in groups: the first group adds to the base, the later ones to
        // the output. Each group does every channel.
        const float* packed = data_.data() + segment.data;
        const size_t block = channels_ * segment.floats;  // the base's or one shape's floats
        int size = 0;
        bool started = false;
        auto flush = [&] {
            for (size_t channel = 0; channel < channels_; ++channel) {
                float* out = outputs[channel] + offset;
                const size_t at = channel * segment.floats;
                if (started) {
                    BlendGroup<true>(out, nullptr, segment.floats, at, group, size);
                } else {
                    BlendGroup<false>(out, packed + at, segment.floats, at, group, size);
                }
            }
            started = true;
            size = 0;
        };
        const float* delta = packed + block;
        for (uint32_t t = 0; t < segment.termCount; ++t, delta += block) {
            const float factor = factors[shapes_[segment.firstTerm + t]];
            if (factor != 0.f) {
                group[static_cast<size_t>(size)] = {delta, factor};
                if (++size == MaxGroup) {
                    flush();
                }
            }
        }
        if (size > 0 || !started) {
            flush();
        }
    }
}

}  // namespace engine
