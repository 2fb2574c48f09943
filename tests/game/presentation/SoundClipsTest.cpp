// Sound variants are picked from the presentation source: whether a sound plays (a busy voice drops it)
// must never change the match's random sequence.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/presentation/SoundClips.h"

namespace {

using Game::Audio::SoundClips;

TEST(SoundClips, PicksEveryVariantWithoutDrawingFromTheSimulationSource) {
  const std::vector<SoundClips::Clip> clips{std::make_shared<Engine::AudioClip>("a.wav"),
                                            std::make_shared<Engine::AudioClip>("b.wav"),
                                            std::make_shared<Engine::AudioClip>("c.wav")};
  Engine::Random::InitState(5);
  const int expected = Engine::Random::Range(0, 1000000);
  Engine::Random::InitState(5);
  std::set<const Engine::AudioClip*> picked;
  for (int i = 0; i < 60; ++i) picked.insert(SoundClips::PickRandom(clips).get());
  EXPECT_EQ(picked.size(), clips.size());
  EXPECT_EQ(Engine::Random::Range(0, 1000000), expected);
  EXPECT_EQ(SoundClips::PickRandom({}), nullptr);
}

}  // namespace
