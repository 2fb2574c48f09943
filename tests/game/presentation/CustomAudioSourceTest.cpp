// Positional sources and scene music on the disk driver: forced and unforced plays, the far limit, a
// source that follows the camera, stereo pan, play at start, clip draws, and music through its group.
#include "engine/audio/AudioSource.h"
#include "game/presentation/CustomAudioSource.h"
#include "game/presentation/PlayMusic.h"
#include "tests/game/presentation/AudioTestSupport.h"

namespace AudioTest {
namespace {

using Game::Audio::CustomAudioSource;

// Distances are measured from the main camera that the base fixture creates. It stays where it was
// created unless a test calls MoveCamera.
class CustomAudioSourceTest : public DiskAudioScene {
 protected:
  // The defaults describe a source that neither starts by itself nor follows the camera.
  // Designated initialisers must name the members in the order declared here.
  struct Options {
    glm::vec2 position{0, 0};
    bool updateVolume = false;
    bool playOnAwake = false;
    bool stereo = true;
    // When the list is empty, the clip set on the engine source is played.
    std::vector<std::string> clips{};
  };
  // An object with an engine source holding the short tone and a positional source driving it.
  CustomAudioSource* Emitter(const Options& options) {
    auto* object = Engine::GameObject::Create("Emitter");
    object->transform().setPosition(options.position);
    // The object stays inactive while its components are added and filled in, so they become
    // active with their final settings.
    object->SetActive(false);
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->m_clip = kShort;
    // Keeps the engine source from starting by itself, so a sound in these tests comes from the
    // positional source's own decision to play.
    source->m_playOnAwake = false;
    auto* emitter = object->AddComponent<CustomAudioSource>();
    emitter->m_updateVolume = options.updateVolume;
    emitter->m_playOnAwake = options.playOnAwake;
    emitter->m_stereo = options.stereo;
    emitter->m_audioClips = options.clips;
    object->SetActive(true);
    return emitter;
  }
  // Dereferences without a check, so the emitter must have an engine source beside it, as those
  // made by Emitter do.
  [[nodiscard]] static Engine::AudioSource& SourceOf(const CustomAudioSource& emitter) {
    return *emitter.gameObject().GetComponent<Engine::AudioSource>();
  }
};

TEST_F(CustomAudioSourceTest, AForcedPlayRestartsTheSoundAndAnUnforcedOneLetsItFinish) {
  for (const bool force : {false, true}) {
    SCOPED_TRACE(force ? "forced" : "not forced");
    CustomAudioSource* emitter = Emitter({});
    Engine::AudioSource& source = SourceOf(*emitter);
    emitter->Play(true);
    ASSERT_TRUE(source.isPlaying());
    // Waits by sound played, not by wall clock, because the timing against the 0.4 s tone has to
    // hold on a loaded machine too.
    RunPlayed(0.2);
    emitter->Play(force);
    RunPlayed(
        0.3);  // 0.5 s of sound after the first play: the 0.4 s tone has ended unless it restarted at 0.2 s
    // A restart at 0.2 s would end at 0.6 s, so at 0.5 s the forced sound is still running and the
    // unforced one has been over for 0.1 s.
    EXPECT_EQ(source.isPlaying(), force);
    // Silences the forced sound, which would otherwise run on past the end of the test body.
    source.Stop();
  }
}

TEST_F(CustomAudioSourceTest, ASoundBeyondTheFarLimitIsSkippedUnlessTheSourceFollowsTheCamera) {
  // 25 units is past the limit, and without updateVolume even a forced play is dropped, not
  // started at zero volume.
  CustomAudioSource* skipped = Emitter({.position = {25, 0}});
  skipped->Play(true);
  EXPECT_FALSE(SourceOf(*skipped).isPlaying());
  EXPECT_FALSE(skipped->playing());

  CustomAudioSource* following = Emitter({.position = {25, 0}, .updateVolume = true});
  Engine::AudioSource& source = SourceOf(*following);
  // With updateVolume the same distance starts the sound at volume zero, so it is already running
  // when the camera comes near.
  following->Play(false);
  ASSERT_TRUE(following->playing());
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.volume(), 0.0f);
  EXPECT_EQ(Measure(0.2).both(), 0);

  MoveCamera({20, 0});  // now 5 units away: full volume, from the right
  // Moving the camera alone changes nothing on the source; volume and pan are worked out again
  // during a frame.
  Frame();
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  EXPECT_FLOAT_EQ(source.panStereo(), 0.25f);
  source.Stop();
  Frame();  // a following source never stays stopped
  EXPECT_TRUE(source.isPlaying());
  // The pan is to the right, so the right channel is the one that carries the full level.
  EXPECT_NEAR(Measure(0.2).right, kToneAmplitude, kToneAmplitude * 0.05);
  source.Stop();
}

TEST_F(CustomAudioSourceTest, StereoSourcesPanByTheHorizontalOffsetAndMonoOnesKeepTheirPan) {
  CustomAudioSource* stereo = Emitter({.position = {-10, 7.5f}});  // 12.5 units away, to the left
  stereo->Play(false);
  // Volume follows the full distance, sqrt(10² + 7.5²) = 12.5, while pan uses the horizontal
  // offset alone: -10 gives -0.5, just as +5 gave 0.25 in the test above.
  EXPECT_FLOAT_EQ(SourceOf(*stereo).volume(), 0.5f);
  EXPECT_FLOAT_EQ(SourceOf(*stereo).panStereo(), -0.5f);
  const Peaks heard = Measure(0.25);
  EXPECT_NEAR(heard.left, kToneAmplitude * 0.5, kToneAmplitude * 0.05);
  // The left channel keeps the level set by the volume; the pan shows as a clearly weaker right
  // one.
  EXPECT_LT(heard.right, heard.left * 0.6);

  CustomAudioSource* mono = Emitter({.position = {-10, 7.5f}, .stereo = false});
  mono->Play(false);
  // Just the source's settings are checked here: the 0.4 s stereo tone was measured for 0.25 s and
  // could still be mixed into the output.
  EXPECT_FLOAT_EQ(SourceOf(*mono).volume(), 0.5f);
  EXPECT_FLOAT_EQ(SourceOf(*mono).panStereo(), 0.0f);
}

TEST_F(CustomAudioSourceTest, PlayOnAwakeStartsWithAClipDrawnFromTheListOrTheSourcesOwn) {
  CustomAudioSource* listed = Emitter({.playOnAwake = true, .clips = {kOther, kLong}});
  CustomAudioSource* own = Emitter({.playOnAwake = true});
  CustomAudioSource* silent = Emitter({});
  Frame();  // Start
  EXPECT_TRUE(listed->playing());
  EXPECT_TRUE(SourceOf(*listed).isPlaying());
  const auto drawn = SourceOf(*listed).clip();
  // The draw is random, so either listed clip is right, but the source's own short tone is not.
  // The comparison relies on Load returning the same clip object for the same path.
  EXPECT_TRUE(drawn == Clip(kOther) || drawn == Clip(kLong));
  EXPECT_EQ(SourceOf(*own).clip(), Clip(kShort));
  EXPECT_TRUE(SourceOf(*own).isPlaying());
  EXPECT_FALSE(silent->playing());

  // Every clip of the list comes up over a few draws.
  bool sawOther = false;
  bool sawLong = false;
  // Play is forced because an unforced call would let the current sound finish. With an even draw
  // between two clips, the chance that 40 draws miss one of them is about 2 in 2^40.
  for (int i = 0; i < 40; ++i) {
    listed->Play(true);
    sawOther = sawOther || SourceOf(*listed).clip() == Clip(kOther);
    sawLong = sawLong || SourceOf(*listed).clip() == Clip(kLong);
  }
  EXPECT_TRUE(sawOther && sawLong);
}

TEST_F(CustomAudioSourceTest, WithoutAnEngineSourceNothingPlaysAndNothingBreaks) {
  auto* emitter = Engine::GameObject::Create("Bare emitter")->AddComponent<CustomAudioSource>();
  // Turns on the per-frame update as well, so both Play and the frame below must cope with the
  // absent engine source.
  emitter->m_updateVolume = true;
  emitter->Play(true);
  Frame();
  EXPECT_FALSE(emitter->playing());
}

TEST_F(CustomAudioSourceTest, SceneMusicStartsOnItsPlayMessageAndGoesThroughTheMusicGroup) {
  auto* object = Engine::GameObject::Create("Music");
  object->SetActive(false);
  auto* source = object->AddComponent<Engine::AudioSource>();
  source->m_clip = kLong;
  source->m_loop = true;
  // Nothing may start on activation, so the check after the first frame proves that the sound
  // waits for the message.
  source->m_playOnAwake = false;
  source->m_outputGroup = Engine::AudioMixerGroup::Music;
  auto* music = object->AddComponent<Game::Audio::PlayMusic>();
  music->m_audioSource = source;
  object->SetActive(true);
  Frame();
  EXPECT_FALSE(source->isPlaying());
  // The message finds its handler by name, so renaming PlayMusic's Play would break this without a
  // compile error.
  object->SendMessage("Play");
  ASSERT_TRUE(source->isPlaying());
  EXPECT_NEAR(Measure(0.25).both(), kToneAmplitude, kToneAmplitude * 0.05);
  Engine::AudioMixer::Get().SetFloat("SFXVolume", Engine::AudioMixer::kSilenceDecibels);
  EXPECT_GT(Measure(0.25).both(), kToneAmplitude * 0.9);  // effects off leaves the music
  Engine::AudioMixer::Get().SetFloat("MusicVolume", Engine::AudioMixer::kSilenceDecibels);
  EXPECT_EQ(Measure(0.25).both(), 0);
  // The mixer is shared by the whole process; without the reset, later tests would run with both
  // groups silenced.
  Engine::AudioMixer::Get().Reset();
  source->Stop();
}

}  // namespace
}  // namespace AudioTest
