// The level's sound and vibration over a scripted level: what the mixer hands the null device
// frame by frame, the vibration pulses, and the start screen's two toggles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/level/LevelSounds.h"
#include "content/uikit/UiPalette.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/haptics/Vibration.h"
#include "engine/ui/Image.h"
#include "src/framework/PrefsKeys.h"
#include "src/game/GameManager.h"
#include "src/ui/widgets/SettingToggle.h"
#include "tests/content/level/LevelSceneFixture.h"
#include "tests/support/TempDir.h"

namespace level_test {
namespace {

using Frame = std::vector<float>;

struct Heard {
    std::vector<Frame> frames;  // the null device's samples, frame by frame
    size_t partFinishedFrame = 0;
    int pulses = 0;
};

const engine::NullAudioDevice& Device(engine::World& world) {
    return dynamic_cast<const engine::NullAudioDevice&>(
        world.Service<engine::AudioMixer>().Device());
}

// Start, finish the lips, press done, take the reward: every kind of sound but the purchase.
Heard PlayScript(LevelScenePlayer& player, const char* toggleFirst = nullptr) {
    Heard heard;
    const engine::Delegate<void(int)> countPulse([&heard](int) { ++heard.pulses; });
    player.world.Service<engine::Vibration>().OnPulse() += countPulse;
    player.onFrame = [&] { heard.frames.push_back(Device(player.world).LastFrame()); };
    if (toggleFirst) {
        player.TapButton(toggleFirst);
    }
    player.StartLevel();
    player.Controller().OnPartFinished() += engine::Delegate<void(int)>::Owned(
        player.Controller(), [&heard](int) { heard.partFinishedFrame = heard.frames.size() + 1; });
    player.SculptPart(0);
    player.StepSeconds(2.f);
    player.TapButton("DoneButton");
    EXPECT_TRUE(player.StepUntil([] { return GameManager::Instance()->Status().win; }, 6.f));
    player.TapButton("DoubleButton");
    player.StepSeconds(3.f);
    player.onFrame = nullptr;
    player.world.Service<engine::Vibration>().OnPulse() -= countPulse;
    return heard;
}

float Peak(const std::vector<Frame>& frames) {
    float peak = 0.f;
    for (const Frame& frame : frames) {
        for (float sample : frame) {
            peak = std::max(peak, std::abs(sample));
        }
    }
    return peak;
}

// The chime as the scene loaded it, or a silent clip of its length in its place.
engine::AudioClipRef SceneChime() {
    return LevelSoundClips::Load(LevelScene::DefaultAssetsRoot() / "sounds").chime;
}

void SilenceTheChime(const engine::AudioClipRef& chime) {
    LevelSounds& sounds = *engine::FindObjectOfType<LevelSounds>();
    LevelSoundClips clips = LevelSoundClips::Load(LevelScene::DefaultAssetsRoot() / "sounds");
    clips.chime = std::make_shared<const engine::AudioClip>(
        "silence", std::vector<float>(chime->Samples().size(), 0.f), chime->SampleRate());
    sounds.SetClips(clips);
}

// One level in a world of its own (the event hub is the process's: one level at a time).
Heard PlayLevel(uint64_t seed, const engine::AudioClipRef& silencedChime = nullptr) {
    LevelScenePlayer player(seed);
    if (silencedChime) {
        SilenceTheChime(silencedChime);
    }
    return PlayScript(player);
}

TEST(LevelSounds, TheChimeStartsInTheFrameThePartFinishes) {
    const engine::AudioClipRef chime = SceneChime();
    const Heard heard = PlayLevel(7);
    const Heard without = PlayLevel(7, chime);  // whatever differs is the chime

    ASSERT_GT(heard.partFinishedFrame, 0u);
    ASSERT_EQ(heard.partFinishedFrame, without.partFinishedFrame);
    const size_t finished = heard.partFinishedFrame - 1;
    for (size_t frame = 0; frame < finished; ++frame) {
        ASSERT_EQ(heard.frames[frame], without.frames[frame]) << "frame " << frame;
    }
    // The chime's first samples, at 24 kHz read into 48 kHz: every other sample lies halfway.
    const std::vector<float>& samples = chime->Samples();
    const Frame& frame = heard.frames[finished];
    ASSERT_EQ(frame.size(), 800u);
    for (size_t i = 0; i < frame.size(); ++i) {
        const size_t at = i / 2;
        const float expected = LevelSounds::EffectsVolume *
                               (i % 2 == 0 ? samples[at] : 0.5f * (samples[at] + samples[at + 1]));
        ASSERT_NEAR(frame[i] - without.frames[finished][i], expected, 1e-4f) << "sample " << i;
    }
}

TEST(LevelSounds, TheSameSeedGivesTheSameSamples) {
    const Heard a = PlayLevel(3);
    const Heard b = PlayLevel(3);
    ASSERT_EQ(a.frames.size(), b.frames.size());
    EXPECT_TRUE(a.frames == b.frames);
    EXPECT_GT(Peak(a.frames), 0.1f);
}

// While the lips are dragged towards their target the drag loop plays, higher as they match
// better; once the finger stops it fades out.
TEST(LevelSounds, TheDragLoopRisesWithTheMatch) {
    LevelScenePlayer player;
    player.StartLevel();
    const engine::AudioSource& drag =
        *engine::GameObject::Find("Drag")->GetComponent<engine::AudioSource>();
    std::vector<float> pitches;
    player.onFrame = [&] {
        if (drag.IsPlaying()) {
            pitches.push_back(drag.Pitch());
        }
    };
    player.SculptPart(0);
    player.onFrame = nullptr;
    ASSERT_GE(pitches.size(), 20u);
    EXPECT_TRUE(std::is_sorted(pitches.begin(), pitches.end()));
    EXPECT_LT(pitches.front(), pitches.back());
    player.StepSeconds(0.5f);
    EXPECT_FALSE(drag.IsPlaying());
}

struct ToggleCase {
    const char* name;
    const char* toggle;  // tapped on the start screen, or none
    bool audible;
    int pulses;  // the part finished, the win
};

class LevelSoundToggles : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(LevelSoundToggles, SilenceTheMixerOrTheVibration) {
    LevelScenePlayer player;
    const Heard heard = PlayScript(player, GetParam().toggle);
    const float peak = Peak(heard.frames);
    if (GetParam().audible) {
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, 1.f);
    } else {
        EXPECT_EQ(peak, 0.f);
    }
    EXPECT_EQ(heard.pulses, GetParam().pulses);
    EXPECT_EQ(player.log.Faults(), "");
}

INSTANTIATE_TEST_SUITE_P(StartScreen, LevelSoundToggles,
                         ::testing::Values(ToggleCase{"BothOn", nullptr, true, 2},
                                           ToggleCase{"SoundOff", "SoundToggle", false, 2},
                                           ToggleCase{"VibrationOff", "VibrationToggle", true, 0}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The web package's stand-in for a sound on its way is an empty file: silent until it is
// filled, then decoded by the next build, and silent for good when it goes without its sound
// (the download failed); a file missing when the sounds are read is still an error.
TEST(LevelSoundClips, AnEmptyFileIsSilentUntilFilledAndAMissingOneFails) {
    const engine::testing::TempDir folder;
    const std::filesystem::path shipped = LevelScene::DefaultAssetsRoot() / "sounds";
    std::filesystem::copy(shipped, folder.Path());
    const std::string chime = (folder.Path() / "chime.wav").string();
    engine::testing::WriteBytes(chime, "");

    LevelSoundClips clips = LevelSoundClips::Load(folder.Path());
    EXPECT_EQ(clips.chime, nullptr);
    ASSERT_NE(clips.tap, nullptr);
    const engine::AudioClipRef tap = clips.tap;
    std::filesystem::copy_file(shipped / "chime.wav", chime,
                               std::filesystem::copy_options::overwrite_existing);
    clips.LoadArrived(folder.Path());
    ASSERT_NE(clips.chime, nullptr);
    EXPECT_FALSE(clips.chime->Samples().empty());
    EXPECT_EQ(clips.tap, tap);  // decoded once

    std::filesystem::remove(chime);
    LevelSoundClips waiting;  // every sound on its way
    waiting.LoadArrived(folder.Path());
    EXPECT_EQ(waiting.chime, nullptr);
    EXPECT_NE(waiting.tap, nullptr);
    EXPECT_THROW(LevelSoundClips::Load(folder.Path()), engine::AudioClipError);
}

TEST(LevelSounds, TheTogglesAreKeptAcrossRuns) {
    engine::testing::TempDir folder;
    const std::string prefs = (folder.Path() / "prefs").string();
    {
        LevelScenePlayer first(7, 0, prefs);
        EXPECT_FALSE(first.world.Service<engine::AudioMixer>().Muted());
        first.TapButton("SoundToggle");
        first.TapButton("VibrationToggle");
        EXPECT_TRUE(first.world.Service<engine::AudioMixer>().Muted());
    }
    LevelScenePlayer second(7, 0, prefs);
    EXPECT_EQ(second.world.GetPrefs().GetInt(PrefsKeys::SoundOn), 0);
    EXPECT_EQ(second.world.GetPrefs().GetInt(PrefsKeys::VibrationOn), 0);
    EXPECT_TRUE(second.world.Service<engine::AudioMixer>().Muted());
    EXPECT_FALSE(second.world.Service<engine::Vibration>().Enabled());
    const engine::GameObject* toggle = engine::GameObject::Find("SoundToggle");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->GetComponent<engine::Image>()->Color(), UiPalette::Neutral);
    second.TapButton("SoundToggle");
    EXPECT_FALSE(second.world.Service<engine::AudioMixer>().Muted());
}

}  // namespace
}  // namespace level_test
