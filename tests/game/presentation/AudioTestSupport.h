#pragma once
// A headless application on SDL's "disk" audio driver over a temporary assets folder holding tones of
// known length and level, a main camera to move about, and measures of what the device really played.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/engine/audio/ToneFile.h"

namespace AudioTest {

using AudioTestFiles::WriteTone;

struct Peaks {
  int left = 0;
  int right = 0;
  [[nodiscard]] int both() const { return std::max(left, right); }
};

class DiskAudioScene : public ::testing::Test {
 protected:
  // Clips in the temporary assets folder: short (0.4 s), other (0.4 s, another pitch), long (2 s).
  static constexpr const char* kShort = "short.wav";
  static constexpr const char* kOther = "other.wav";
  static constexpr const char* kLong = "long.wav";
  static constexpr int kToneAmplitude = AudioTestFiles::kToneAmplitude;

  void SetUp() override {
    savedRoot_ = Engine::AssetDatabase::Get().root();
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("quillmoor-sounds-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(root_ / "scenes");
    std::ofstream(root_ / "scenes/build.json") << R"(["Empty"])";
    std::ofstream(root_ / "scenes/Empty.json") << R"({"objects": []})";
    WriteTone(root_ / kShort, 0.4, 440.0);
    WriteTone(root_ / kOther, 0.4, 660.0);
    WriteTone(root_ / kLong, 2.0, 330.0);
    output_ = root_ / "output.raw";
    // The disk driver writes what the device would play, in real time, to a file we can measure.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    Engine::AppOptions options;
    options.headless = true;
    options.assetsDir = root_.string();
    options.startScene = "Empty";
    options.seed = 7;
    application_ = std::make_unique<Engine::Application>(options);
    audio_ = &application_->AddModule<Engine::AudioModule>();
    ASSERT_TRUE(application_->Startup());
    application_->Step();
    ASSERT_TRUE(audio_->deviceOpen());
    // The only camera is the main one.
    camera_ = Engine::GameObject::Create("Main Camera");
    camera_->AddComponent<Engine::Camera>();
  }
  void TearDown() override {
    application_.reset();
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::AssetDatabase::Get().setRoot(savedRoot_);
    Engine::AssetDatabase::Get().ClearCache();
    std::filesystem::remove_all(root_);
  }

  void MoveCamera(glm::vec2 position) { camera_->transform().setPosition(position); }
  [[nodiscard]] static std::shared_ptr<const Engine::AudioClip> Clip(const char* path) {
    return Engine::AudioClip::Load(path);
  }
  void Frame() { application_->Step(); }
  // Runs frames for about `seconds` of real time (the disk driver consumes sound at real-time pace).
  void Run(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      application_->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // Runs frames until the device has played `seconds` more sound (giving up after 10 s of real time).
  // Under load the device's thread lags behind the wall clock, and a clip ends by the device's time.
  void RunPlayed(double seconds) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return;
    const auto bytes = static_cast<std::uintmax_t>(seconds * frequency * channels * 2);  // 16-bit samples
    const std::uintmax_t target = OutputBytes() + bytes;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (OutputBytes() < target && std::chrono::steady_clock::now() < giveUp) {
      application_->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  [[nodiscard]] std::uintmax_t OutputBytes() const { return std::filesystem::file_size(output_); }
  // Peak of each channel in the byte range of the 16-bit stereo output, skipping its first 0.05 s so
  // a level set mid-buffer does not blur it.
  [[nodiscard]] Peaks PeaksBetween(std::uintmax_t from, std::uintmax_t to) const {
    constexpr std::uintmax_t settle = 44100 / 20 * 4;
    from = std::min(from + settle, to) / 4 * 4;
    std::ifstream in(output_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::vector<std::int16_t> samples((to - from) / 2);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    Peaks peaks;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
      peaks.left = std::max(peaks.left, std::abs(static_cast<int>(samples[i])));
      peaks.right = std::max(peaks.right, std::abs(static_cast<int>(samples[i + 1])));
    }
    return peaks;
  }
  // What the device played over the next `seconds`.
  [[nodiscard]] Peaks Measure(double seconds) {
    const std::uintmax_t start = OutputBytes();
    Run(seconds);
    return PeaksBetween(start, OutputBytes());
  }

  std::filesystem::path savedRoot_;
  std::filesystem::path root_;
  std::filesystem::path output_;
  std::unique_ptr<Engine::Application> application_;
  Engine::AudioModule* audio_ = nullptr;
  Engine::GameObject* camera_ = nullptr;
};

}  // namespace AudioTest
