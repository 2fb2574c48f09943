// Every clip the game plays is a clean 16-bit 44.1 kHz file: no clipping, no DC offset, a loudness
// in the shared band, an effect short enough to answer an action, and the loops meet themselves at zero.
#include "WavFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSounds = fs::path(QUILLMOOR_ASSET_DIR) / "sounds";
// 1.5 % of full scale: about one sample's step of a loud tone at a zero crossing; a click is far larger.
constexpr int kNearZero = 490;

// Collects the clips of all subfolders. The order of a directory walk is unspecified, so the list
// is sorted to report failures in the same order on every machine. The extension is compared
// exactly: a file ending in ".WAV" would be passed over.
[[nodiscard]] std::vector<fs::path> AllClips() {
  std::vector<fs::path> clips;
  for (const auto& entry : fs::recursive_directory_iterator(kSounds)) {
    if (entry.path().extension() == ".wav") {
      clips.push_back(entry.path());
    }
  }
  std::sort(clips.begin(), clips.end());
  return clips;
}

// A clip counts as a loop if it lies directly in a folder named music or is called Lazer.wav.
// Loops are excused from the length limit of effects and have to pass the test of their ends
// instead, so a new looping effect must be added here.
[[nodiscard]] bool IsLoop(const fs::path& clip) {
  return clip.parent_path().filename() == "music" || clip.filename() == "Lazer.wav";
}

// Names are relative to the sounds folder and have no extension. They have to match the files to
// the letter, odd spellings included.
TEST(SoundAssets, EveryClipTheGameNeedsExists) {
  const std::vector<std::string> needed = {"ui/click",           "ui/cancel",
                                           "ui/confirm",         "ui/play_game",
                                           "ui/level_up",        "ui/crate_hit_0",
                                           "ui/crate_hit_2",     "ui/crate_explode_0",
                                           "ui/crate_explode_1", "ui/toggle",
                                           "ui/slider_tick",     "ui/reward",
                                           "ui/purchase",        "ui/denied",
                                           "ui/tutorial_step",   "ui/match_start",
                                           "ui/match_end",       "ui/gauge_fill",
                                           "fighter/hit_0",      "fighter/bot_hit_0",
                                           "fighter/death_0",    "fighter/bot_death_0",
                                           "fighter/heart",      "fighter/coin_0",
                                           "fighter/money",      "fighter/weapon",
                                           "fighter/powerup",    "fighter/kill",
                                           "fighter/revive",     "fighter/empty",
                                           "weapons/Pistol",     "weapons/Uzi",
                                           "weapons/Shotgun",    "weapons/BouncingGun",
                                           "weapons/DualGun",    "weapons/RocketLauncher",
                                           "weapons/FourWayGun", "weapons/Gatling",
                                           "weapons/Lazer",      "weapons/Sniper",
                                           "weapons/Splasher",   "weapons/MissileLaucher",
                                           "world/box_hit_0",    "world/box_break_0",
                                           "world/explosion_0",  "world/fly_death",
                                           "world/spider_death", "world/wasp_death",
                                           "music/menu_loop",    "music/match_loop"};
  // EXPECT lets the loop go on, so one run lists every missing clip.
  for (const auto& name : needed) {
    EXPECT_TRUE(fs::exists(kSounds / (name + ".wav"))) << name;
  }
}

TEST(SoundAssets, EveryClipIsCleanAndNormalised) {
  const auto clips = AllClips();
  // Without this an empty folder would pass, since the loop would check nothing.
  ASSERT_FALSE(clips.empty());
  for (const auto& clip : clips) {
    SCOPED_TRACE(clip.string());
    const WavFile wav = WavFile::Load(clip.string());
    // An unreadable clip ends the whole test here, because the numbers below would mean nothing
    // for it.
    ASSERT_TRUE(wav.error.empty()) << wav.error;
    EXPECT_EQ(wav.rate, 44100);
    EXPECT_EQ(wav.channels, clip.parent_path().filename() == "music" ? 2 : 1);
    ASSERT_GT(wav.frames(), 441u);  // at least 10 ms
    if (!IsLoop(clip)) {
      // At 44100 frames a second the limit is 52920 frames. The cast comes first, so the division
      // keeps its fraction.
      EXPECT_LE(static_cast<double>(wav.frames()) / wav.rate, 1.2) << "an effect that outlasts its action";
    }
    // Samples are interleaved, so channel 1 of a stereo clip is at 1, 3, 5 and so on. Each channel
    // is judged alone; a loud left side cannot make up for a silent right one.
    for (int c = 0; c < wav.channels; ++c) {
      double sum = 0.0;
      double squares = 0.0;
      int peak = 0;
      for (size_t i = static_cast<size_t>(c); i < wav.samples.size();
           i += static_cast<size_t>(wav.channels)) {
        const int s = wav.samples[i];
        sum += s;
        squares += static_cast<double>(s) * s;
        // The sample is held as an int, so the absolute value of -32768 does not overflow.
        peak = std::max(peak, std::abs(s));
      }
      const double n = static_cast<double>(wav.frames());
      // A peak of 32000 out of 32768 leaves about 0.2 dB of headroom.
      EXPECT_LT(peak, 32000) << "clipping or no headroom";
      // The mean may lie at most about 65 sample steps from zero.
      EXPECT_LT(std::abs(sum / n) / 32768.0, 0.002) << "DC offset";
      // The level is relative to full scale: a root mean square of 3277 gives about -20 dB. The
      // tiny addend keeps the logarithm finite for silence, which comes out at -240 dB and fails
      // as too quiet.
      const double rmsDb = 20.0 * std::log10(std::sqrt(squares / n) / 32768.0 + 1e-12);
      EXPECT_GT(rmsDb, -26.0) << "too quiet";
      EXPECT_LT(rmsDb, -10.0) << "too loud";
    }
  }
}

TEST(SoundAssets, LoopsStartAndEndAtZeroAndLastTheirLength) {
  int loops = 0;
  for (const auto& clip : AllClips()) {
    if (!IsLoop(clip)) {
      continue;
    }
    SCOPED_TRACE(clip.string());
    ++loops;
    const WavFile wav = WavFile::Load(clip.string());
    ASSERT_TRUE(wav.error.empty()) << wav.error;
    const size_t channels = static_cast<size_t>(wav.channels);
    for (size_t c = 0; c < channels; ++c) {
      const int first = wav.samples[c];
      // The last frame begins one frame's worth of samples before the end: with 8 stereo samples,
      // channel 1 ends at 8 - 2 + 1 = 7.
      const int last = wav.samples[wav.samples.size() - channels + c];
      EXPECT_LT(std::abs(first), kNearZero) << "loop start is not at zero";
      EXPECT_LT(std::abs(last), kNearZero) << "loop end is not at zero";
      // Needed besides the two checks above: ends of 400 and -400 pass both, yet jump by 800 when
      // the clip repeats.
      EXPECT_LT(std::abs(last - first), kNearZero) << "the loop point jumps";
    }
    // Only the music has to keep to a length; the looping weapon sound has no limit in either
    // test.
    if (clip.parent_path().filename() == "music") {
      const double seconds = static_cast<double>(wav.frames()) / wav.rate;
      EXPECT_GE(seconds, 20.0);
      EXPECT_LE(seconds, 40.0);
    }
  }
  // The two music loops and Lazer.wav. The exact count also catches a loop that IsLoop no longer
  // recognises; adding a loop means raising it.
  EXPECT_EQ(loops, 3);
}

}  // namespace
