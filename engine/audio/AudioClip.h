#pragma once
// A sound decoded once, when a scene's data is read: mono 32-bit float samples at the file's
// own rate. Voices of the mixer read it while it plays (they share ownership), so a clip is
// never decoded or copied in a play frame. Main thread only.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A clip that could not be read or decoded; the message names the file and what was wrong.
class AudioClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AudioClip {
public:
    // Decodes a WAV file (8/16/32-bit PCM or float, mono or stereo; stereo is mixed down;
    // float samples outside full scale are clamped, and ones that are not numbers silenced).
    // Throws AudioClipError naming the file.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file);
    // The same from bytes in memory; `name` stands for the file in errors.
    static std::shared_ptr<const AudioClip> Decode(std::span<const std::byte> bytes,
                                                   const std::string& name);

    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    const std::string& Name() const { return name_; }
    const std::vector<float>& Samples() const { return samples_; }
    int SampleRate() const { return sampleRate_; }
    float Seconds() const { return static_cast<float>(samples_.size()) / sampleRate_; }

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
