// A fighter's sound bank on the disk driver: distance fade and pan, hits that never overlap, the deposit
// voice, general voices taken first-free and sounds dropped when all are busy, and the mixer group.
#include "engine/audio/AudioSource.h"
#include "game/presentation/PlayerSounds.h"
#include "tests/game/presentation/AudioTestSupport.h"

namespace AudioTest {
namespace {

using Game::Audio::PlayerSounds;

class PlayerSoundsTest : public DiskAudioScene {
 protected:
  // A fighter whose every clip set is one tone: hits short, bot hits other, money short, the rest long.
  PlayerSounds* Fighter(glm::vec2 position, int generalVoices = 1,
                        Engine::AudioMixerGroup group = Engine::AudioMixerGroup::SFX) {
    auto* object = Engine::GameObject::Create("Fighter");
    object->transform().setPosition(position);
    object->SetActive(false);
    auto* sounds = object->AddComponent<PlayerSounds>();
    sounds->m_audioSourceCount = generalVoices;
    sounds->audioMixerOutput = group;
    sounds->m_hitAudioClips = {kShort};
    sounds->m_botHitAudioClips = {kOther};
    sounds->m_moneyAudioClips = {kShort};
    for (auto* clips :
         {&sounds->m_deathAudioClips, &sounds->m_botDeathAudioClips, &sounds->m_coinAudioClips,
          &sounds->m_heartAudioClips, &sounds->m_weaponAudioClips, &sounds->m_powerUpAudioClips})
      *clips = {kLong};
    object->SetActive(true);
    Frame();  // Start adds the voices
    return sounds;
  }
  [[nodiscard]] static int PlayingVoices(const PlayerSounds& sounds) {
    int playing = 0;
    for (const auto& voice : sounds.sources()) playing += voice->isPlaying() ? 1 : 0;
    return playing;
  }
};

TEST_F(PlayerSoundsTest, StartAddsTheHurtTheDepositAndTheGeneralVoicesOnTheFightersGroup) {
  PlayerSounds* sounds = Fighter({0, 0}, 3, Engine::AudioMixerGroup::Master);
  ASSERT_EQ(sounds->sources().size(), 3u);
  ASSERT_NE(sounds->hurtSource(), nullptr);
  ASSERT_NE(sounds->depositSource(), nullptr);
  EXPECT_NE(sounds->hurtSource(), sounds->depositSource());
  std::vector<Engine::AudioSource*> voices{sounds->hurtSource(), sounds->depositSource()};
  for (const auto& voice : sounds->sources()) voices.push_back(voice.get());
  for (Engine::AudioSource* voice : voices) {
    EXPECT_EQ(voice->outputAudioMixerGroup(), Engine::AudioMixerGroup::Master);
    EXPECT_FALSE(voice->m_playOnAwake);  // re-enabling the fighter must not replay old sounds
    EXPECT_FALSE(voice->isPlaying());
  }
}

TEST_F(PlayerSoundsTest, AHitBeyondTheFarLimitIsSilentAndOneHalfwayPlaysAtHalfVolumeToTheRight) {
  PlayerSounds* far = Fighter({25, 0});
  far->PlayPlayerHitSound();
  far->PlayDeathSound();
  EXPECT_FALSE(far->hurtSource()->isPlaying());
  EXPECT_EQ(PlayingVoices(*far), 0);
  EXPECT_EQ(Measure(0.3).both(), 0);

  MoveCamera({10, 0});  // the same fighter is now 15 units away
  PlayerSounds* halfway = Fighter({22.5f, 0});
  halfway->PlayPlayerHitSound();
  ASSERT_TRUE(halfway->hurtSource()->isPlaying());
  EXPECT_FLOAT_EQ(halfway->hurtSource()->volume(), 0.5f);
  EXPECT_FLOAT_EQ(halfway->hurtSource()->panStereo(), 0.625f);
  const Peaks heard = Measure(0.3);
  EXPECT_NEAR(heard.right, kToneAmplitude * 0.5, kToneAmplitude * 0.05);
  EXPECT_LT(heard.left, heard.right * 0.6);  // panned right: the left side is much quieter
}

TEST_F(PlayerSoundsTest, HitsAndDepositsNeverOverlapButPlayAgainOnceTheirClipEnded) {
  struct Case {
    const char* name;
    void (PlayerSounds::*play)();
    Engine::AudioSource* (PlayerSounds::*voice)() const;
  };
  const Case cases[] = {{"fighter hit", &PlayerSounds::PlayPlayerHitSound, &PlayerSounds::hurtSource},
                        {"bot hit", &PlayerSounds::PlayBotHitSound, &PlayerSounds::hurtSource},
                        {"deposit", &PlayerSounds::PlayDepositSound, &PlayerSounds::depositSource}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerSounds* sounds = Fighter({0, 0});
    Engine::AudioSource* voice = (sounds->*c.voice)();
    (sounds->*c.play)();
    ASSERT_TRUE(voice->isPlaying());
    // Asked again every frame for 0.25 s, as banking does: a restart would stretch the 0.4 s clip.
    for (int i = 0; i < 25; ++i) {
      (sounds->*c.play)();
      RunPlayed(0.01);
    }
    RunPlayed(0.3);
    EXPECT_FALSE(voice->isPlaying());
    (sounds->*c.play)();
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_EQ(PlayingVoices(*sounds), 0);  // dedicated voices leave the general ones free
    voice->Stop();
  }
}

TEST_F(PlayerSoundsTest, ABotHitDuringAFighterHitIsSilentWhileADepositStillPlays) {
  PlayerSounds* sounds = Fighter({0, 0});
  sounds->PlayPlayerHitSound();
  sounds->PlayBotHitSound();
  EXPECT_EQ(sounds->hurtSource()->clip(), Clip(kShort));  // the bot hit clip never took the voice
  sounds->PlayDepositSound();
  EXPECT_TRUE(sounds->depositSource()->isPlaying());
}

TEST_F(PlayerSoundsTest, GeneralVoicesAreTakenFirstFreeAndASoundIsDroppedWhenAllAreBusy) {
  // With one general voice, a coin pickup during a death sound is dropped.
  PlayerSounds* single = Fighter({0, 0}, 1);
  single->PlayDeathSound();
  single->PlaySound(Clip(kShort));
  EXPECT_EQ(single->sources()[0]->clip(), Clip(kLong));
  EXPECT_EQ(PlayingVoices(*single), 1);

  PlayerSounds* three = Fighter({0, 0}, 3);
  three->PlaySound(Clip(kLong));
  three->PlaySound(Clip(kOther));
  three->sources()[0]->Stop();
  three->PlaySound(Clip(kShort));  // the first voice is free again
  EXPECT_EQ(three->sources()[0]->clip(), Clip(kShort));
  EXPECT_EQ(three->sources()[1]->clip(), Clip(kOther));
  EXPECT_FALSE(three->sources()[2]->isPlaying());
  three->PlayCoinSound();
  three->PlayHeartSound();  // all three busy now: dropped
  EXPECT_EQ(PlayingVoices(*three), 3);
  EXPECT_EQ(three->sources()[2]->clip(), Clip(kLong));
  EXPECT_FALSE(three->hurtSource()->isPlaying());
  EXPECT_FALSE(three->depositSource()->isPlaying());
}

TEST_F(PlayerSoundsTest, VoicesAreSilencedByTheirOwnMixerGroupOnly) {
  struct Case {
    Engine::AudioMixerGroup group;
    const char* silenced;
    bool heard;
  };
  const Case cases[] = {{Engine::AudioMixerGroup::SFX, "SFXVolume", false},
                        {Engine::AudioMixerGroup::SFX, "MusicVolume", true},
                        {Engine::AudioMixerGroup::Master, "SFXVolume", true},
                        {Engine::AudioMixerGroup::Master, "Volume", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.group) << " with " << c.silenced << " off");
    Engine::AudioMixer::Get().Reset();
    Engine::AudioMixer::Get().SetFloat(c.silenced, Engine::AudioMixer::kSilenceDecibels);
    PlayerSounds* sounds = Fighter({0, 0}, 1, c.group);
    sounds->PlayWeaponSound();
    const int peak = Measure(0.25).both();
    sounds->sources()[0]->Stop();
    if (c.heard) {
      EXPECT_NEAR(peak, kToneAmplitude, kToneAmplitude * 0.05);
    } else {
      EXPECT_EQ(peak, 0);
    }
  }
  Engine::AudioMixer::Get().Reset();
}

TEST_F(PlayerSoundsTest, EmptyClipSetsAndSoundsBeforeStartPlayNothing) {
  auto* object = Engine::GameObject::Create("Bare fighter");
  auto* sounds = object->AddComponent<PlayerSounds>();
  sounds->PlayPlayerHitSound();  // before Start: no voices yet
  sounds->PlayCoinSound();
  Frame();
  ASSERT_EQ(sounds->sources().size(), 1u);
  sounds->PlayPlayerHitSound();
  sounds->PlayDepositSound();
  sounds->PlayCoinSound();
  sounds->PlaySound(nullptr);
  EXPECT_FALSE(sounds->hurtSource()->isPlaying());
  EXPECT_FALSE(sounds->depositSource()->isPlaying());
  EXPECT_FALSE(sounds->sources()[0]->isPlaying());
}

}  // namespace
}  // namespace AudioTest
