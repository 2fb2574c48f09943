// The interface sounds manager: one for the whole run, kept across scene loads, one source whose every
// new sound cuts the last, random crate variants, silence without a manager, and the real start scene
// wiring every interface clip to a sound that plays.
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "game/core/GameManager.h"
#include "game/presentation/SoundsManager.h"
#include "tests/game/presentation/AudioTestSupport.h"

namespace AudioTest {
namespace {

using Game::Audio::SoundsManager;

class SoundsManagerTest : public DiskAudioScene {
 protected:
  // The hit set holds three different clips, so a draw can be recognised by the clip that lands on
  // the source, while the explode set holds one, which makes that sound predictable.
  static SoundsManager* CreateManager() {
    auto* object = Engine::GameObject::Create("SoundsManager");
    // The object stays inactive while its source and clip fields are filled in and turns active
    // only at the end, so the manager never goes live half wired.
    object->SetActive(false);
    object->AddComponent<Engine::AudioSource>()->m_playOnAwake = false;
    auto* manager = object->AddComponent<SoundsManager>();
    manager->m_clicSound = kShort;
    manager->m_cancelSound = kOther;
    manager->m_confirmSound = kLong;
    manager->m_playGameSound = kShort;
    manager->m_levelUpSound = kOther;
    manager->m_crateHitSound = {kShort, kOther, kLong};
    manager->m_crateExplodeSound = {kLong};
    object->SetActive(true);
    return manager;
  }
};

TEST_F(SoundsManagerTest, TheFirstManagerStaysAcrossSceneLoadsAndALaterCopyRemovesItself) {
  SoundsManager* first = CreateManager();
  ASSERT_TRUE(SoundsManager::isInitialized());
  EXPECT_EQ(SoundsManager::singleton(), first);
  EXPECT_EQ(first->audioSource(), first->gameObject().GetComponent<Engine::AudioSource>());
  // The returned pointer is dropped on purpose: this copy is expected to be gone after the next
  // frame.
  CreateManager();
  Frame();
  EXPECT_EQ(Engine::FindObjectsOfType<SoundsManager>().size(), 1u);
  EXPECT_EQ(SoundsManager::singleton(), first);

  // The load is asynchronous, so frames have to run before the objects are counted again.
  Engine::SceneManager::LoadSceneAsync("Empty");
  Frame();
  Frame();
  ASSERT_EQ(Engine::FindObjectsOfType<SoundsManager>().size(), 1u);
  // Comparing the pointer as well as the count shows that the first manager survived, and not that
  // an equal one took its place.
  EXPECT_EQ(Engine::FindObjectsOfType<SoundsManager>()[0], first);
  SoundsManager::PlayClicSound();
  EXPECT_TRUE(first->audioSource()->isPlaying());  // it still plays after the load

  Engine::Destroy(&first->gameObject());
  Frame();
  EXPECT_FALSE(SoundsManager::isInitialized());
  EXPECT_EQ(SoundsManager::singleton(), nullptr);
}

TEST_F(SoundsManagerTest, EveryInterfaceSoundPlaysOnTheOneSourceAndCutsTheOneBefore) {
  SoundsManager* manager = CreateManager();
  // The source is taken once, so every row below is checked against the same voice.
  Engine::AudioSource& source = *manager->audioSource();
  struct Case {
    void (*play)();
    const char* clip;
  };
  // Neighbouring rows name different clips, so a call that failed to change the clip would show up
  // at its own row. Crate hits are absent because their clip is random; the explode sound can be
  // listed because its set has one entry.
  const Case cases[] = {
      {&SoundsManager::PlayLevelUpSound, kOther},  {&SoundsManager::PlayClicSound, kShort},
      {&SoundsManager::PlayConfirmSound, kLong},   {&SoundsManager::PlayCancelSound, kOther},
      {&SoundsManager::PlayPlayGameSound, kShort}, {&SoundsManager::PlayCrateExplodeSound, kLong}};
  for (const Case& c : cases) {
    c.play();
    EXPECT_EQ(source.clip(), Clip(c.clip)) << c.clip;
    EXPECT_TRUE(source.isPlaying());
  }
  // One voice: what plays is the last sound only, at the tone's level (no layering would add up).
  SoundsManager::PlayClicSound();
  // Two copies of the same tone started back to back would line up and measure about twice
  // kToneAmplitude if they were layered, far outside the 5% tolerance.
  SoundsManager::PlayClicSound();
  EXPECT_NEAR(Measure(0.25).both(), kToneAmplitude, kToneAmplitude * 0.05);
}

// With 600 draws over three variants, about 200 each are expected and 140 to 260 accepted. The
// standard deviation is about 11.5 draws, so a uniform draw practically never leaves that band.
TEST_F(SoundsManagerTest, CrateHitsDrawEveryVariantUniformly) {
  CreateManager();
  std::map<const Engine::AudioClip*, int> draws;
  constexpr int kDraws = 600;
  for (int i = 0; i < kDraws; ++i) {
    SoundsManager::PlayCrateHitSound();
    // The key is the clip's address, so the count of three below also relies on repeated plays of
    // one variant giving the same clip object.
    ++draws[SoundsManager::singleton()->audioSource()->clip().get()];
  }
  // A variant that was never drawn has no entry in the map, so the loop below could not notice it;
  // the size check does.
  ASSERT_EQ(draws.size(), 3u);
  for (const auto& [clip, count] : draws) EXPECT_NEAR(count, kDraws / 3, kDraws / 10) << clip->file();
}

TEST_F(SoundsManagerTest, WithoutAManagerEverySoundIsSilentlySkipped) {
  // A manager left over from another test would make the silence below prove nothing.
  ASSERT_FALSE(SoundsManager::isInitialized());
  for (auto* play :
       {&SoundsManager::PlayClicSound, &SoundsManager::PlayCancelSound, &SoundsManager::PlayConfirmSound,
        &SoundsManager::PlayPlayGameSound, &SoundsManager::PlayLevelUpSound,
        &SoundsManager::PlayCrateHitSound, &SoundsManager::PlayCrateExplodeSound})
    play();
  EXPECT_EQ(Measure(0.1).both(), 0);

  // A manager whose object lacks a source, or whose clips are missing files, plays nothing either.
  auto* bare = Engine::GameObject::Create("Bare")->AddComponent<SoundsManager>();
  // This makes sure the next calls reach the bare manager instead of taking the path without a
  // manager again.
  ASSERT_EQ(SoundsManager::singleton(), bare);
  // No field was assigned on this manager, so the two calls cover an unset list of variants and an
  // unset single clip.
  SoundsManager::PlayCrateHitSound();
  SoundsManager::PlayClicSound();
  EXPECT_EQ(Measure(0.1).both(), 0);
}

// The game's own start scene, over the real assets and a temporary data folder.
class StartSceneSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ring holds the last 256 messages and drops older ones, so a text looked up through
    // Logged must still be among them.
    log_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
    previousLogger_ = spdlog::default_logger();
    // Installed before the application is built, so messages from startup and the first steps are
    // captured too.
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("test", log_));
    // The process id keeps test processes that run side by side out of each other's folder.
    data_ = std::filesystem::temp_directory_path() / ("quillmoor-sounds-data-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data_);
    Engine::AppOptions options;
    options.headless = true;
    application_ = std::make_unique<Engine::Application>(options);
    // The root is set once the application exists but before Startup, so the start scene already
    // runs on the temporary folder.
    Engine::DataFolder::SetPersistentRoot(data_);  // the application's engine context keeps it
    application_->AddModule<Engine::AudioModule>();
    ASSERT_TRUE(application_->Startup());
    for (int i = 0; i < 5; ++i) application_->Step();
  }
  // The application goes first because it works on the folder deleted next; restoring the logger
  // last keeps shutdown messages in the ring and later tests out of it.
  void TearDown() override {
    application_.reset();
    std::filesystem::remove_all(data_);
    spdlog::set_default_logger(previousLogger_);
  }
  // Searches for a part of each line, since formatted lines also carry the logger's prefix.
  [[nodiscard]] bool Logged(std::string_view text) const {
    const auto lines = log_->last_formatted();
    return std::any_of(lines.begin(), lines.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
  }
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> log_;
  std::shared_ptr<spdlog::logger> previousLogger_;
  std::filesystem::path data_;
  std::unique_ptr<Engine::Application> application_;
};

TEST_F(StartSceneSounds, TheStartSceneKeepsOneManagerWhoseEveryClipPlays) {
  ASSERT_TRUE(SoundsManager::isInitialized());
  SoundsManager* manager = SoundsManager::singleton();
  // The start scene moves on with the audio module alone (the first launch's tutorial match itself loads
  // only with every module running); one manager for the whole run.
  EXPECT_TRUE(Logged("GameManager: loading scene \"NormalTutorial\""));
  for (int i = 0; i < 30; ++i) application_->Step();
  EXPECT_EQ(SoundsManager::singleton(), manager);
  ASSERT_NE(manager->audioSource(), nullptr);
  EXPECT_EQ(manager->audioSource()->outputAudioMixerGroup(), Engine::AudioMixerGroup::SFX);
  EXPECT_FALSE(manager->audioSource()->m_playOnAwake);

  std::vector<std::string> clips{manager->m_clicSound, manager->m_cancelSound, manager->m_confirmSound,
                                 manager->m_playGameSound, manager->m_levelUpSound};
  clips.insert(clips.end(), manager->m_crateHitSound.begin(), manager->m_crateHitSound.end());
  clips.insert(clips.end(), manager->m_crateExplodeSound.begin(), manager->m_crateExplodeSound.end());
  EXPECT_GE(manager->m_crateHitSound.size(), 2u);
  EXPECT_GE(manager->m_crateExplodeSound.size(), 2u);
  // A set drops repeats, so the two sizes agree only when all paths differ.
  EXPECT_EQ(std::set<std::string>(clips.begin(), clips.end()).size(), clips.size());  // no clip wired twice
  for (const std::string& path : clips) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(Engine::AssetDatabase::Get().Exists(path));
    const auto clip = Engine::AudioClip::Load(path);
    EXPECT_FALSE(clip->isSilent());
    EXPECT_GT(clip->length(), 0.02f);
  }

  // Reloading goes through the start again; the count and the pointer together show that the first
  // manager is the one that remains.
  Game::GameManager::ReloadGame();
  for (int i = 0; i < 5; ++i) application_->Step();
  ASSERT_EQ(Engine::FindObjectsOfType<SoundsManager>().size(), 1u);
  EXPECT_EQ(SoundsManager::singleton(), manager);
}

TEST_F(StartSceneSounds, TheFighterTemplateWiresEveryOneOfItsClipSetsToSoundsThatPlay) {
  const auto file = Engine::AssetDatabase::Get().Resolve("templates/fighters/Player.json").string();
  // The document must outlive the pointer below, which points into it.
  const nlohmann::json document = Engine::SceneLoader::ReadDocument(file);
  const nlohmann::json* fields = nullptr;
  for (const auto& object : document.at("objects")) {
    // at() throws on a missing key, so objects without components are passed over first.
    if (!object.contains("components")) continue;
    for (const auto& component : object.at("components"))
      if (component.at("type") == "PlayerSounds") fields = &component.at("fields");
  }
  ASSERT_NE(fields, nullptr);
  for (const char* set : {"m_hitAudioClips", "m_botHitAudioClips", "m_powerUpAudioClips",
                          "m_weaponAudioClips", "m_heartAudioClips", "m_coinAudioClips", "m_moneyAudioClips",
                          "m_deathAudioClips", "m_botDeathAudioClips"}) {
    SCOPED_TRACE(set);
    ASSERT_TRUE(fields->contains(set));
    // An empty set would slip through the inner loop without a single check.
    ASSERT_FALSE(fields->at(set).empty());
    for (const auto& path : fields->at(set))
      EXPECT_FALSE(Engine::AudioClip::Load(path.get<std::string>())->isSilent()) << path;
  }
}

}  // namespace
}  // namespace AudioTest
