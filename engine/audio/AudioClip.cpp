/*
 * Turns WAV bytes into a mono float clip at the file's own rate. Load reads the whole file and
 * passes it to Decode, which checks the chunk sizes, lets SDL parse and convert the samples, then
 * cleans up their values. Each failure goes through Fail, which throws with the clip's name in
 * front, so a clip is returned only when it holds at least one sample.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Frees SDL's buffer of a loaded WAV on every path.
struct WavBuffer {
    Uint8* data = nullptr;
    Uint32 length = 0;
    // Runs while Fail's exception unwinds too; SDL_FreeWAV accepts the null pointer left by a
    // failed load.
    ~WavBuffer() { SDL_FreeWAV(data); }
};

[[noreturn]] void Fail(const std::string& name, const std::string& what) {
    throw AudioClipError(name + ": " + what);
}

uint32_t LittleEndian32(std::span<const std::byte> bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        // The lowest byte comes first whatever the machine's own order: 10 01 00 00 in hex gives
        // 0x110, or 272.
        value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    }
    return value;
}

// Whether every chunk after the RIFF header fits in the file. SDL makes room for a chunk's
// declared length before it reads, so a few bytes claiming gigabytes must not reach it.
bool ChunksFit(std::span<const std::byte> bytes) {
    constexpr size_t kRiffHeader = 12;
    constexpr size_t kChunkHeader = 8;
    size_t at = kRiffHeader;
    while (at + kChunkHeader <= bytes.size()) {
        const uint32_t length = LittleEndian32(bytes, at + 4);
        // The loop condition guarantees that this subtraction cannot wrap below zero. Fewer than 8
        // bytes left at the end are no chunk and are ignored.
        if (length > bytes.size() - at - kChunkHeader) {
            return false;
        }
        // A chunk of length 5 advances by 8 + 5 + 1 = 14 bytes.
        at += kChunkHeader + length + (length & 1);  // chunks are padded to even lengths
    }
    return true;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(file.string(), "cannot open the file");
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    return Decode(std::as_bytes(std::span(bytes)), file.string());
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::span<const std::byte> bytes,
                                                   const std::string& name) {
    if (bytes.empty()) {
        Fail(name, "the file is empty");
    }
    if (!ChunksFit(bytes)) {
        Fail(name, "a chunk runs past the end of the file (is it cut short?)");
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    WavBuffer wav;
    // The 1 makes SDL close the stream, also when loading fails, so it must not be freed here.
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &spec, &wav.data, &wav.length)) {
        Fail(name, std::string("not a WAV file SDL can read (") + SDL_GetError() + ")");
    }
    if (spec.channels < 1 || spec.channels > 2) {
        Fail(name, "expected 1 or 2 channels, found " + std::to_string(spec.channels));
    }
    if (wav.length == 0) {
        Fail(name, "the file holds no samples");
    }
    SDL_AudioCVT convert;
    // Source and target rates are equal, so only the format and the channel count change; pitch
    // and rate are left to the mixer.
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1,
                          spec.freq) < 0) {
        Fail(name, std::string("cannot convert its samples (") + SDL_GetError() + ")");
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
    // times the input.
    std::vector<Uint8> work(static_cast<size_t>(wav.length) * convert.len_mult);
    std::memcpy(work.data(), wav.data, wav.length);
    convert.buf = work.data();
    convert.len = static_cast<int>(wav.length);
    if (convert.needed && SDL_ConvertAudio(&convert) < 0) {
        Fail(name, std::string("cannot convert its samples (") + SDL_GetError() + ")");
    }
    // Samples that already are mono floats need no conversion, and then len_cvt is not used.
    // Otherwise 100 bytes of 16-bit mono become 200 bytes, or 50 floats.
    const size_t bytesOut = convert.needed ? static_cast<size_t>(convert.len_cvt) : wav.length;
    std::vector<float> samples(bytesOut / sizeof(float));
    if (samples.empty()) {
        Fail(name, "the file holds no samples");
    }
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    // Float files may hold anything: what no speaker can play would spoil the whole mix.
    for (float& sample : samples) {
        // 1.5 becomes 1, while NaN and both infinities become 0.
        sample = std::isfinite(sample) ? std::clamp(sample, -1.f, 1.f) : 0.f;
    }
    return std::make_shared<const AudioClip>(name, std::move(samples), spec.freq);
}

}  // namespace engine
