// Audio: sounds really play (measured on SDL's "disk" driver output), the mixer's decibel parameters set
// their level, and missing or corrupt files play silence after one log line naming them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/audio/ToneFile.h"

#include <SDL2/SDL.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/TagsAndLayers.h"

namespace {

using Engine::AudioMixer;

using AudioTestFiles::WriteTone;

// Each test gets a running headless application with an audio module whose output lands in a file.
// A test notes byte offsets with OutputBytes, lets real time pass with Run, then asks Peak how
// loud the bytes between two offsets are.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The asset database is one shared object, so its root is kept here and put back in TearDown;
    // otherwise later tests would look for assets in a deleted folder.
    savedRoot_ = Engine::AssetDatabase::Get().root();
    root_ = std::filesystem::temp_directory_path() / ("quillmoor-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "scenes");
    std::ofstream(root_ / "scenes/build.json") << R"(["Empty"])";
    std::ofstream(root_ / "scenes/Empty.json") << R"({"objects": []})";
    std::ofstream(root_ / "broken.wav") << "RIFF this is not a sound";
    WriteTone(root_ / "tone.wav");
    output_ = root_ / "output.raw";
    // The disk driver writes what the device would play, in real time, to a file we can measure.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    // The last argument, 1, overwrites a value already in the environment. Both variables are set
    // before Startup so that they are in place when SDL picks its driver.
    SDL_setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    Engine::AppOptions options;
    options.headless = true;
    options.assetsDir = root_.string();
    options.startScene = "Empty";
    application_ = std::make_unique<Engine::Application>(options);
    audio_ = &application_->AddModule<Engine::AudioModule>();
    ASSERT_TRUE(application_->Startup());
    application_->Step();
  }
  void TearDown() override {
    // The application goes first, so its modules are shut down before the folder with the output
    // file is removed. The driver variable is then set to "dummy", which keeps later tests in this
    // process from writing sound to disk.
    application_.reset();
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::AssetDatabase::Get().setRoot(savedRoot_);
    Engine::AssetDatabase::Get().ClearCache();
    std::filesystem::remove_all(root_);
  }
  // Runs frames for about `seconds` of real time (the disk driver consumes sound at real-time pace).
  void Run(double seconds) {
    // The steady clock cannot jump when the system time is changed, so the wait keeps its length.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      application_->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // Throws if the file does not exist yet. Offsets are in bytes: one second of 44.1 kHz 16-bit
  // stereo adds 44100 * 4 = 176400.
  [[nodiscard]] std::uintmax_t OutputBytes() const { return std::filesystem::file_size(output_); }
  // Largest absolute sample written in the byte range (16-bit stereo output).
  [[nodiscard]] int Peak(std::uintmax_t from, std::uintmax_t to) const {
    // Expects from <= to, since the unsigned difference would wrap otherwise, and an even `from`,
    // so that reading starts on a sample and not in its middle. Left and right samples are judged
    // together.
    std::ifstream in(output_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    // The buffer starts as zeros, so if the file ends early the unread part counts as silence.
    std::vector<std::int16_t> samples((to - from) / 2);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    int peak = 0;
    // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
  }

  std::filesystem::path savedRoot_;
  std::filesystem::path root_;
  std::filesystem::path output_;
  std::unique_ptr<Engine::Application> application_;
  // Borrowed from application_, which owns the module; it dangles once TearDown resets the
  // application.
  Engine::AudioModule* audio_ = nullptr;
};

// Gain is 10^(dB/20): -20 dB gives 0.1 and -6 dB about 0.501. The ends are cut off: -80 dB would
// be 0.0001 but must be exactly 0, and +12 dB would be about 3.98 but stays at 1.
TEST(AudioMixerTest, DecibelsConvertToGain) {
  EXPECT_FLOAT_EQ(AudioMixer::DecibelsToGain(0.0f), 1.0f);
  EXPECT_NEAR(AudioMixer::DecibelsToGain(-20.0f), 0.1f, 1e-6f);
  EXPECT_NEAR(AudioMixer::DecibelsToGain(-6.0f), 0.501f, 1e-3f);
  EXPECT_FLOAT_EQ(AudioMixer::DecibelsToGain(-80.0f), 0.0f);
  EXPECT_FLOAT_EQ(AudioMixer::DecibelsToGain(12.0f), 1.0f);  // never louder than full
  AudioMixer& mixer = AudioMixer::Get();
  // The mixer is shared by the whole process, so it is reset before the test and again after it to
  // keep levels from leaking.
  mixer.Reset();
  EXPECT_TRUE(mixer.SetFloat("Volume", -20.0f));
  EXPECT_TRUE(mixer.SetFloat("SFXVolume", -20.0f));
  // A group's gain is multiplied by the overall "Volume": 0.1 * 0.1 = 0.01 for SFX. Music has no
  // cut of its own here, so it keeps 0.1.
  EXPECT_NEAR(mixer.GainOf(Engine::AudioMixerGroup::SFX), 0.01f, 1e-6f);
  EXPECT_NEAR(mixer.GainOf(Engine::AudioMixerGroup::Music), 0.1f, 1e-6f);
  // An unknown parameter name is refused with false in both directions. A known one reads back in
  // decibels, as it was set, not as a gain.
  EXPECT_FALSE(mixer.SetFloat("Volum", 0.0f));
  float value = 1.0f;
  EXPECT_FALSE(mixer.GetFloat("Volum", value));
  EXPECT_TRUE(mixer.GetFloat("SFXVolume", value));
  EXPECT_FLOAT_EQ(value, -20.0f);
  mixer.Reset();
}

TEST_F(AudioTest, MixerParametersSetTheLevelOfWhatReallyPlays) {
  ASSERT_TRUE(audio_->deviceOpen());
  auto* object = Engine::GameObject::Create("Speaker");
  // Inactive while the component is added, so m_playOnAwake and m_loop are set before the source
  // awakes.
  object->SetActive(false);
  auto* source = object->AddComponent<Engine::AudioSource>();
  source->m_playOnAwake = false;
  source->m_loop = true;
  object->SetActive(true);
  source->setClip(Engine::AudioClip::Load("tone.wav"));
  ASSERT_FALSE(source->clip()->isSilent());
  EXPECT_NEAR(source->clip()->length(), 1.0f, 0.01f);

  const std::uintmax_t start = OutputBytes();
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Run(0.4);
  const std::uintmax_t afterFull = OutputBytes();
  // Set while the sound is playing: the new level must reach a source that has already started,
  // with no second Play.
  AudioMixer::Get().SetFloat("SFXVolume", -20.0f);
  Run(0.4);
  const std::uintmax_t afterQuiet = OutputBytes();
  // The group goes back to 0 dB so that the silence of the next stretch comes from the overall
  // volume alone.
  AudioMixer::Get().SetFloat("SFXVolume", 0.0f);
  AudioMixer::Get().SetFloat("Volume", -80.0f);
  Run(0.4);
  const std::uintmax_t afterMuted = OutputBytes();
  source->Stop();
  EXPECT_FALSE(source->isPlaying());

  // Each stretch is measured past its first 0.1 s, so a level change made mid-buffer does not blur it.
  const std::uintmax_t settle = 44100 / 10 * 4;
  // settle is 4410 frames of 4 bytes, 17640 bytes. A 0.4 s stretch should hold about 70560, so
  // this stops the test before Peak gets an empty or reversed range when the driver has written
  // too little.
  ASSERT_GT(afterFull - start, 2 * settle);
  const int full = Peak(start + settle, afterFull);
  const int quiet = Peak(afterFull + settle, afterQuiet);
  const int muted = Peak(afterQuiet + settle, afterMuted);
  EXPECT_NEAR(full, 16383, 16383 * 0.05);                      // the tone at 0 dB, as written
  // Compared with the measured full level, not with the file's amplitude, so the check covers only
  // the change made by the mixer: 0.085 to 0.115 passes.
  EXPECT_NEAR(static_cast<double>(quiet) / full, 0.1, 0.015);  // -20 dB
  EXPECT_EQ(muted, 0);                                         // -80 dB: silence
}

TEST_F(AudioTest, MissingOrCorruptSoundLogsOneLineAndPlaysSilence) {
  // Room for 16 lines while two are expected, so surplus log lines would show up in the count.
  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
  auto previous = spdlog::default_logger();
  spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
  const auto missing = Engine::AudioClip::Load("sounds/missing.wav");
  const auto again = Engine::AudioClip::Load("sounds/missing.wav");
  const auto broken = Engine::AudioClip::Load("broken.wav");
  // The old logger returns before the checks, so a failing one cannot leave the capture in place
  // for later tests.
  spdlog::set_default_logger(previous);
  EXPECT_TRUE(missing->isSilent());
  EXPECT_TRUE(broken->isSilent());
  const auto lines = sink->last_formatted();
  // Three loads but two lines: the second load of the missing file logs nothing. It is an ASSERT
  // because the lines are indexed right after.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], ::testing::HasSubstr("sounds/missing.wav"));
  EXPECT_THAT(lines[1], ::testing::HasSubstr("broken.wav"));
  (void)again;

  auto* source = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
  source->setClip(broken);
  // Silent clips are accepted by both ways of playing, yet the source does not report itself as
  // playing. The frame that follows checks that updating such a source works too.
  source->Play();
  source->PlayOneShot(missing);
  EXPECT_FALSE(source->isPlaying());
  application_->Step();
}

}  // namespace
