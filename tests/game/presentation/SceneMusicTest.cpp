// The music between scenes, measured on what the device played: a scene's music rises from silence once
// the scene is ready, and as a scene change begins it fades out even though its scene goes at once.
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/core/SceneMusic.h"
#include "tests/game/presentation/AudioTestSupport.h"

namespace AudioTest {
namespace {

using Game::SceneMusic;

class SceneMusicTest : public DiskAudioScene {
 protected:
  // A scene's music as scene data writes it: looping, in the Music group, left off at awake.
  static Engine::AudioSource* SceneMusicSource(const char* clip) {
    auto* object = Engine::GameObject::Create("Music");
    object->SetActive(false);
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->m_playOnAwake = false;
    source->setLoop(true);
    source->setOutputAudioMixerGroup(Engine::AudioMixerGroup::Music);
    source->setClip(Clip(clip));
    object->SetActive(true);
    return source;
  }
  // Peak over the next `seconds` of what the device played.
  Peaks Played(double seconds) {
    const std::uintmax_t start = OutputBytes();
    RunPlayed(seconds);
    return PeaksBetween(start, OutputBytes());
  }
};

TEST_F(SceneMusicTest, TheNextScenesMusicRisesWhenReadyAndTheLastFadesOutAfterItsSceneWent) {
  Engine::AudioSource* menu = SceneMusicSource(kLong);
  Frame();
  EXPECT_FALSE(menu->isPlaying()) << "scene music waits for its scene to be ready";
  EXPECT_EQ(Played(0.2).both(), 0);

  SceneMusic::FadeIn();
  ASSERT_TRUE(menu->isPlaying());
  const int rising = Played(0.3).both();
  RunPlayed(SceneMusic::kFadeInSeconds);
  const int full = Played(0.3).both();
  EXPECT_GT(full, kToneAmplitude / 2);
  EXPECT_LT(rising, full * 2 / 3) << "the music starts at full level instead of rising";

  // The change begins and the scene goes at once: the music goes on fading, then is silent.
  SceneMusic::FadeOut();
  Engine::Destroy(&menu->gameObject());
  Frame();
  const int fading = Played(0.15).both();
  EXPECT_GT(fading, 0) << "the music was cut with its scene";
  EXPECT_LT(fading, full);
  RunPlayed(SceneMusic::kFadeOutSeconds);
  EXPECT_EQ(Played(0.2).both(), 0);

  // The next scene's music takes over, rising again; a source already playing is left alone.
  Engine::AudioSource* match = SceneMusicSource(kOther);
  SceneMusic::FadeIn();
  EXPECT_TRUE(match->isPlaying());
  RunPlayed(SceneMusic::kFadeInSeconds + 0.1);
  EXPECT_GT(Played(0.3).both(), kToneAmplitude / 2);
}

}  // namespace
}  // namespace AudioTest
