#pragma once
// Game::GameManager: the application root. One lives for the whole run: the first one created becomes
// `singleton` and survives every scene load; a later copy (the start scene loaded again) destroys itself
// at once. It owns the live configuration, catalogue and player data (copies of the authored assets, so
// remote overrides and prices stay in memory), the platform services they use (preferences, terms,
// analytics, remote settings), and runs the scene flow: every scene change goes through LoadScene,
// which saves the player data first when they changed.
//
// The authored configuration must pass GameConfigValidator against the catalogue; if it does not, start-up
// stops with exit code 2 and a log line naming the field. The static accessors config(), assets() and
// datas() are valid while isInitialized().
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Background.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Culture.h"
#include "engine/platform/RemoteSettings.h"
#include "game/core/ASceneManager.h"
#include "game/core/GameAssets.h"
#include "game/core/GameConfig.h"
#include "game/core/GameDatas.h"
#include "game/core/RecordAsset.h"

namespace Engine {
class AnalyticsSink;
class DataFolder;
class Localization;
class Preferences;
class TimeSource;
class UtcClock;
}  // namespace Engine

namespace Game {

class AudioMixerParameters;

class GameManager : public Engine::Behaviour {
 public:
  // How this run was started; set by the executable before the loop runs.
  struct LaunchOptions {
    // Remote settings source: an http(s) URL or a file. Empty: the one in the data folder's
    // settings.json ("remoteSettings"), else none (the cached document, if any, is used).
    std::string remoteSettingsSource;
    // A scene to open after the start scene instead of the menu or the tutorial ("--scene NAME").
    std::string sceneAfterStart;
    // The unattended demo match ("--demo").
    bool demo = false;
    // The arena of every match of this run ("--map NAME"), over the player's stored choice, which stays.
    std::optional<Types::MapId> map;
    // An arena scene outside the player's list to play in instead (the benchmarks' generated larger
    // arena); empty: the scene of the map.
    std::string arenaScene;
    // With the demo: give up each match after this many seconds of play and play the next, until the
    // run ends ("--demo-match-seconds"); 0: play to the end. Its many match ends exercise the saves.
    float demoMatchSeconds = 0.0f;
    // The long unattended run ("--soak", with the demo): from the menu round to a match, its result and
    // the shop, and again, with random taps in every scene (SoakDriver).
    bool soak = false;
    // Print the match's state hash every this many frames ("--state-hash-every"); 0: never.
    std::int64_t stateHashEvery = 0;
    // With the demo: print the process's resident memory every this many frames ("--memory-every"); 0: never.
    std::int64_t memoryEvery = 0;
    // The trusted time's endpoint, an https URL ("--time-endpoint"). Empty: the one in settings.json
    // ("timeEndpoint"), else none, and the device's UTC clock gives the time.
    std::string timeEndpoint;
    // The bots' difficulty to store in the preferences at start ("--difficulty": 0 Easy, 1 Normal, 2 Hard).
    std::optional<std::int32_t> botDifficulty;
  };
  // The file of the data folder that holds the player's switches ("remoteSettings", "timeEndpoint",
  // "analytics").
  static constexpr std::string_view kSettingsFileName = "settings.json";
  // What settings.json switches; a key that is missing or of another kind keeps its default.
  struct Switches {
    std::string remoteSettings;
    std::string timeEndpoint;
    bool analytics = true;
  };
  // The switches in settings.json's text; nullopt with *error set when it is not a JSON object.
  [[nodiscard]] static std::optional<Switches> ParseSettings(std::string_view text, std::string* error);

  Engine::AssetRef<RecordAsset<GameConfig>> m_gameConfig;
  Engine::AssetRef<RecordAsset<GameAssets>> m_gameAssets;

  GameManager();
  ~GameManager() override;
  static void Describe(Engine::TypeBuilder<GameManager>& type);

  static void SetLaunchOptions(LaunchOptions options) { launchOptions() = std::move(options); }
  [[nodiscard]] static const LaunchOptions& launch() { return launchOptions(); }
  // The attached game controllers' names; until the input layer is wired in, none.
  static void SetJoystickNamesSource(std::function<std::vector<std::string>()> source) {
    joystickNames() = std::move(source);
  }
  // Replaces the save-file seam (the save layer, tests); must be called before the root wakes up.
  static void SetSaveFileFactory(std::function<std::unique_ptr<GameDatas::SaveFile>()> factory) {
    saveFileFactory() = std::move(factory);
  }

  [[nodiscard]] static GameManager* singleton() { return singleton_; }
  [[nodiscard]] static bool isInitialized() { return singleton_ != nullptr; }
  [[nodiscard]] static GameConfig& config() { return *singleton_->config_; }
  [[nodiscard]] static GameAssets& assets() { return *singleton_->assets_; }
  [[nodiscard]] static GameDatas& datas() { return *singleton_->datas_; }
  [[nodiscard]] static Engine::Localization& localization() { return *singleton_->localization_; }
  [[nodiscard]] static Engine::Preferences& preferences() { return *singleton_->preferences_; }
  [[nodiscard]] static AudioMixerParameters& mixer() { return *singleton_->mixer_; }
  [[nodiscard]] static ASceneManager* currentSceneManager() { return currentSceneManager_.get(); }
  // The culture of displayed numbers; the invariant culture when no culture matches the device language.
  [[nodiscard]] static const Engine::Culture& currentCulture();
  // Seconds since 1970 (UTC): the stored launch time plus the whole seconds since the last time check
  // (since the start before the first one).
  [[nodiscard]] static std::uint32_t utcTime();
  // Seconds from utcTime to the next UTC midnight; negative until a time check succeeded.
  [[nodiscard]] static std::int32_t nextDailyRewardCountdown();
  // The device's UTC clock (tests freeze it).
  [[nodiscard]] static Engine::UtcClock& clock() { return *singleton_->clock_; }
  // False while a remote settings request is still in flight.
  [[nodiscard]] static bool remoteSettingsReady();

  // Both for this run only: reset when the root wakes up.
  static inline bool havePendingDailyReward = false;
  static inline std::uint32_t utcTomorrow = 0;

  static void SetCurrentSceneManager(ASceneManager* current) { currentSceneManager_ = current; }
  static void LateInit();
  static void LoadScene(ASceneManager::Scene scene);
  static void LoadScene(Types::GameMode mode);
  static void LoadScene(std::string_view name);
  static void ReloadGame();
  static void Play();
  static void PlayTutorial();
  static void Quit();
  static void SaveGameDatas();
  // The time check (a routine of the root): reads the time source, then, with a reading, stores it as the
  // launch time, moves the streak by whole UTC days since the last launch (one more after exactly one
  // day, 0 after two or more), finds today's reward pending unless taken on this UTC day (never before
  // the tutorial is done) and sets utcTomorrow. Without a reading nothing changes. Saves nothing.
  Engine::Routine CheckAppLaunchTimeAndRewards();
  // Starts the time check on the root unless one is running (the menu's play waits for it).
  static void StartTimeCheck();
  [[nodiscard]] static bool timeCheckRunning();
  // Today's reward, once: coins, and diamonds from a streak of consecutiveDaysForGetHardCurrency days;
  // saves. Does nothing without a pending reward.
  static void ConsumeDailyReward();
  // The shop's one-time coins after the tutorial; marks them given and saves.
  static void ConsumeTutorialReward();
  // Saves, then copies the save file and the preferences to the data folder's "export" folder.
  static bool ExportProgress(std::string* error);
  // Replaces the save file and the preferences by the exported ones once both pass the game's readers,
  // then loads them and restarts from the start scene; with a bad export, nothing changes.
  static bool ImportProgress(std::string* error);
  static void MuteSound();
  static void UnMuteSound();
  // The first specific culture whose English name contains the device language's English name.
  [[nodiscard]] static std::optional<Engine::Culture> GetCultureDefault();
  [[nodiscard]] static std::optional<Engine::Culture> GetCultureDefault(std::string_view deviceLanguage);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Going out of sight saves: a phone may end a background app, and a browser tab may be closing.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static LaunchOptions& launchOptions();
  static std::function<std::vector<std::string>()>& joystickNames();
  static std::function<std::unique_ptr<GameDatas::SaveFile>()>& saveFileFactory();
  static std::optional<Engine::Culture>& cultureStorage();

  bool BuildServices();
  [[nodiscard]] bool BuildData();
  void StartRemoteSettings(const Switches& settings);
  void OnSceneReady();
  void ApplyLaunchTime(std::uint32_t now);
  void ForgetTimesAheadOf(std::uint32_t now);

  static inline GameManager* singleton_ = nullptr;
  static inline Engine::Ref<ASceneManager> currentSceneManager_;
  // The unscaled time of the last successful time check: utcTime counts from it.
  static inline double timeCheckedAt_ = 0.0;
  static inline bool timeCheckRunning_ = false;

  std::unique_ptr<Engine::Preferences> preferences_;
  std::unique_ptr<Engine::Localization> localization_;
  std::unique_ptr<Engine::UtcClock> clock_;
  std::unique_ptr<Engine::TimeSource> timeSource_;
  std::unique_ptr<Engine::AnalyticsSink> analytics_;
  std::unique_ptr<Engine::RemoteSettings> remote_;
  std::optional<Engine::Task<Engine::RemoteSettings::Origin>> remoteLoad_;
  std::unique_ptr<AudioMixerParameters> mixer_;
  std::unique_ptr<GameDatas::SaveFile> saveFile_;
  std::unique_ptr<GameConfig> config_;
  std::unique_ptr<GameAssets> assets_;
  std::unique_ptr<GameDatas> datas_;
  Engine::Subscription sceneReady_;
  // Sets the launch's bot difficulty over the stored one after every load of the preferences.
  Engine::Subscription launchDifficulty_;
};

}  // namespace Game
