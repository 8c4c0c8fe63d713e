/*
 * Sums the playing voices into one mono buffer per frame. Play claims a slot and returns a handle
 * made of slot and serial; the other calls find the voice through that handle and change only its
 * targets or flags. FrameEnded asks the device how many samples it wants, and Mix then moves each
 * voice along its clip, ramps its gain and frees its slot once it has ended. The limiter works on
 * the finished sum.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/NullAudioDevice.h"

namespace engine {
namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// Sounds that add up past the knee are bent smoothly towards full scale instead of clipping;
// below it the mix is left exactly as it is.
constexpr float kKnee = 0.891f;  // -1 dBFS

float Limit(float sample) {
    const float size = std::abs(sample);
    if (size <= kKnee) {
        return sample;
    }
    // The curve meets the straight part at the knee with the same slope and approaches 1 from
    // there: a sum of 1.0 gives 0.891 + 0.109 * tanh(1), about 0.974.
    const float bent = kKnee + (1.f - kKnee) * std::tanh((size - kKnee) / (1.f - kKnee));
    return std::copysign(bent, sample);
}

// A step of at most `step` from `value` towards `target`.
float Approach(float value, float target, float step) {
    // The min and max stop exactly at the target, which MixVoice relies on when it compares the
    // gain with 0.
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

AudioMixer::AudioMixer(World& /*world*/)
    : device_(std::make_unique<NullAudioDevice>()), buffer_(AudioDevice::MaxFramesPerSubmit) {}

AudioVoice AudioMixer::Play(const AudioClipRef& clip, const AudioPlay& play) {
    // MixVoice reads a sample before it checks the position, so an empty clip must not get a slot.
    if (!clip || clip->Samples().empty()) {
        return {};
    }
    Voice* voice = FreeVoice();
    if (!voice) {
        return {};
    }
    voice->clip = clip;
    voice->position = 0.0;
    voice->volume = Clamp01(play.volume);
    voice->pitch = std::clamp(play.pitch, MinPitch, MaxPitch);
    voice->bus = play.bus;
    voice->loop = play.loop;
    voice->stopping = false;
    voice->serial = nextSerial_++;
    // Serial 0 marks a free slot and an empty handle, so the counter skips it when it wraps.
    if (nextSerial_ == 0) {
        nextSerial_ = 1;
    }
    voice->gain = TargetGain(*voice);  // the clip's own fade-in shapes its start
    return {static_cast<uint32_t>(voice - voices_.data()), voice->serial};
}

void AudioMixer::Stop(AudioVoice voice) {
    if (Voice* found = Find(voice)) {
        // The slot stays taken until MixVoice has ramped the gain down to 0.
        found->stopping = true;
    }
}

void AudioMixer::StopAll() {
    for (Voice& voice : voices_) {
        // Free slots have to stay unmarked, hence the test of the serial.
        voice.stopping = voice.serial != 0;
    }
}

bool AudioMixer::IsPlaying(AudioVoice voice) const {
    const Voice* found = Find(voice);
    return found && !found->stopping;
}

void AudioMixer::SetVolume(AudioVoice voice, float volume) {
    if (Voice* found = Find(voice)) {
        found->volume = Clamp01(volume);
    }
}

void AudioMixer::SetPitch(AudioVoice voice, float pitch) {
    if (Voice* found = Find(voice)) {
        found->pitch = std::clamp(pitch, MinPitch, MaxPitch);
    }
}

void AudioMixer::SetMasterVolume(float volume) {
    master_ = Clamp01(volume);
}

void AudioMixer::SetBusVolume(AudioBus bus, float volume) {
    buses_[Index(bus)] = Clamp01(volume);
}

size_t AudioMixer::PlayingVoices() const {
    return static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) {
        return v.serial != 0 && !v.stopping;
    }));
}

void AudioMixer::SetDevice(std::unique_ptr<AudioDevice> device) {
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

AudioMixer::Voice* AudioMixer::Find(AudioVoice voice) {
    return const_cast<Voice*>(static_cast<const AudioMixer*>(this)->Find(voice));
}

const AudioMixer::Voice* AudioMixer::Find(AudioVoice voice) const {
    // A reused slot carries a new serial, so a handle to its former voice finds nothing.
    if (!voice || voice.slot >= voices_.size() || voices_[voice.slot].serial != voice.serial) {
        return nullptr;
    }
    return &voices_[voice.slot];
}

AudioMixer::Voice* AudioMixer::FreeVoice() {
    Voice* oldestOneShot = nullptr;
    for (Voice& voice : voices_) {
        if (voice.serial == 0) {
            return &voice;
        }
        // Lower serials started earlier. A one-shot that is still fading out can be taken as well;
        // a loop cannot.
        if (!voice.loop && (!oldestOneShot || voice.serial < oldestOneShot->serial)) {
            oldestOneShot = &voice;
        }
    }
    return oldestOneShot;
}

float AudioMixer::TargetGain(const Voice& voice) const {
    if (voice.stopping || muted_) {
        return 0.f;
    }
    return voice.volume * buses_[Index(voice.bus)] * master_;
}

bool AudioMixer::MixVoice(Voice& voice, std::span<float> out, float rampStep) const {
    const std::vector<float>& samples = voice.clip->Samples();
    const double length = static_cast<double>(samples.size());
    // Clip samples per output sample: a 22050 Hz clip at pitch 1 on a 44100 Hz device moves by
    // 0.5.
    const double step =
        static_cast<double>(voice.pitch) * voice.clip->SampleRate() / device_->SampleRate();
    const float target = TargetGain(voice);
    for (float& sample : out) {
        const size_t index = static_cast<size_t>(voice.position);
        const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
        const size_t nextIndex = index + 1;
        // Past the last sample a loop blends into its first one, so the seam is smooth, and a
        // one-shot blends into silence.
        const float next = nextIndex < samples.size() ? samples[nextIndex]
                           : voice.loop               ? samples[0]
                                                      : 0.f;
        voice.gain = Approach(voice.gain, target, rampStep);
        sample += voice.gain * (samples[index] + (next - samples[index]) * fraction);
        voice.position += step;
        if (voice.position >= length) {
            if (!voice.loop) {
                return false;
            }
            // The remainder keeps the overshoot, so 100.5 in a clip of 100 samples resumes at 0.5;
            // it also holds when one step spans several lengths.
            voice.position = std::fmod(voice.position, length);
        }
        // A muted voice also reaches gain 0 but is not stopping, so it keeps its place and plays
        // on.
        if (voice.stopping && voice.gain == 0.f) {
            return false;
        }
    }
    return true;
}

void AudioMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.f);
    // The largest gain change per sample: at 48000 Hz a full ramp from 0 to 1 takes 384 samples.
    const float rampStep = 1.f / (RampSeconds * static_cast<float>(device_->SampleRate()));
    for (Voice& voice : voices_) {
        if (voice.serial != 0 && !MixVoice(voice, out, rampStep)) {
            // Resetting drops the voice's share of the clip and zeroes the serial, which frees the
            // slot and makes old handles stale.
            voice = Voice{};
        }
    }
    for (float& sample : out) {
        sample = Limit(sample);
    }
}

void AudioMixer::FrameEnded(float realSeconds) {
    const size_t count = std::min(device_->SamplesWanted(realSeconds), buffer_.size());
    // With nothing wanted, Mix is skipped and the voices hold their positions.
    if (count == 0) {
        return;
    }
    const std::span<float> frame(buffer_.data(), count);
    Mix(frame);
    device_->Submit(frame);
}

}  // namespace engine
