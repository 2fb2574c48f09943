/*
 * Brings the game up, keeps its services and player data alive across scenes, and carries out
 * scene changes, saves and rewards. Awake builds the services, then the catalogue, configuration
 * and player data that point at them; Start then loads the settings. The static methods reach this
 * state through singleton_, so most of them need a start-up that succeeded. A time check passes
 * its reading to ApplyLaunchTime, which sets the values that the clock, the countdown and the
 * daily reward work from. LoadScene saves and covers the change with the loading screen, and
 * OnSceneReady uncovers the new scene.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/RemoteSettings.h"
#include "engine/platform/TimeSource.h"
#include "engine/platform/UtcClock.h"
#include "engine/ui/UiSystem.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/AudioMixerParameters.h"
#include "game/core/GameConfigValidator.h"
#include "game/core/LoadingScreen.h"
#include "game/core/NotPersistedSaveFile.h"
#include "game/core/PlayOptions.h"
#include "game/core/ProgressTransfer.h"
#include "game/core/SceneMusic.h"
#include "game/types/MathHelper.h"

namespace Game {

ENGINE_REGISTER_TYPE(GameManager, Engine::Behaviour);

namespace {

// The player's switches in the data folder; a missing or malformed file means the defaults.
GameManager::Switches ReadSettingsFile(const Engine::DataFolder& folder) {
  if (!folder.Exists(GameManager::kSettingsFileName)) return {};
  std::string error;
  const auto text = folder.Read(GameManager::kSettingsFileName, &error, std::size_t{64} << 10);
  // A failed read and a failed parse both end as an empty optional, so the one warning below
  // reports either. A missing file has already returned above without a log line.
  auto switches = text ? GameManager::ParseSettings(*text, &error) : std::nullopt;
  if (!switches) {
    spdlog::warn("GameManager: {} ignored: {}", GameManager::kSettingsFileName, error);
    return {};
  }
  return *switches;
}

// A missing key and a value of another kind both give the empty string, which the callers take as
// "not set" and pass over for the next source. For example, a numeric "timeEndpoint" counts as no
// endpoint.
std::string StringSetting(const nlohmann::json& settings, const char* key) {
  const auto it = settings.find(key);
  return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares several
// types held by unique_ptr; destroying those members needs the complete types included above.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

// The two references the start scene has to name; BuildData refuses to start when either is unset.
void GameManager::Describe(Engine::TypeBuilder<GameManager>& type) {
  type.field("m_gameConfig", &GameManager::m_gameConfig).field("m_gameAssets", &GameManager::m_gameAssets);
}

// The error pointer must not be null: the branch for a document that is not an object writes
// through it.
std::optional<GameManager::Switches> GameManager::ParseSettings(std::string_view text, std::string* error) {
  const auto document = Engine::JsonReader::Parse(text, error);
  if (!document) return std::nullopt;
  if (!document->is_object()) {
    *error = "not a JSON object";
    return std::nullopt;
  }
  Switches switches;
  switches.remoteSettings = StringSetting(*document, "remoteSettings");
  switches.timeEndpoint = StringSetting(*document, "timeEndpoint");
  const auto analytics = document->find("analytics");
  // Analytics go off only for an explicit boolean false. A missing key, 0 or the string "false"
  // all leave them on.
  switches.analytics = analytics == document->end() || !analytics->is_boolean() || analytics->get<bool>();
  return switches;
}

// A local static is constructed on first use, so the executable can store its options before any
// root exists. The three accessors below hold their values in the same way.
GameManager::LaunchOptions& GameManager::launchOptions() {
  static LaunchOptions options;
  return options;
}

std::function<std::vector<std::string>()>& GameManager::joystickNames() {
  static std::function<std::vector<std::string>()> source;
  return source;
}

std::function<std::unique_ptr<GameDatas::SaveFile>()>& GameManager::saveFileFactory() {
  static std::function<std::unique_ptr<GameDatas::SaveFile>()> factory;
  return factory;
}

std::optional<Engine::Culture>& GameManager::cultureStorage() {
  static std::optional<Engine::Culture> culture;
  return culture;
}

// Returns a reference to static storage, so it also works before Awake has chosen a culture. Awake
// may replace the stored one, so a caller that needs the value unchanged should copy it.
const Engine::Culture& GameManager::currentCulture() {
  static const Engine::Culture invariant = Engine::Culture::Invariant();
  const auto& culture = cultureStorage();
  return culture ? *culture : invariant;
}

// --- Start-up ------------------------------------------------------------------------------------------

void GameManager::Awake() {
  if (singleton_) {
    // The start scene was loaded again: the running root stays, this copy goes.
    Engine::Destroy(&gameObject());
    return;
  }
  singleton_ = this;
  // These are static and would outlive an earlier root in the same process, so a new root has to
  // clear them. A leftover timeCheckRunning_ would make StartTimeCheck refuse every request.
  havePendingDailyReward = false;
  utcTomorrow = 0;
  timeCheckedAt_ = 0.0;
  timeCheckRunning_ = false;
  Engine::DontDestroyOnLoad(&gameObject());
  if (auto* application = Engine::Application::current()) {
    // 60 unless the command line asked for another rate (--fps).
    application->setTargetFrameRate(application->options().targetFrameRate);
    application->setVSyncCount(1);
  }
  // The subscription is held by the root, which survives scene loads, so one subscription serves
  // every later scene too. It is made before the loading screen goes up, since OnSceneReady is
  // what takes that screen down.
  sceneReady_ = ASceneManager::onSceneReady.Subscribe([this] { OnSceneReady(); });
  cultureStorage() = GetCultureDefault();
  spdlog::info("GameManager: number culture {}", cultureStorage() ? cultureStorage()->id() : "invariant");
  LoadingScreen::Show();
  // The order matters: BuildData hands out pointers to the objects BuildServices made. On failure
  // singleton_ is cleared, so this root's Start, OnDestroy, pause and quit handlers return at once
  // and isInitialized() is false for other scene objects.
  if (!BuildServices() || !BuildData()) {
    singleton_ = nullptr;
    if (auto* application = Engine::Application::current()) application->Quit(2);
  }
}

bool GameManager::BuildServices() {
  const Engine::DataFolder& folder = Engine::DataFolder::Persistent();
  spdlog::info("GameManager: data folder {}", folder.root().string());
  preferences_ = std::make_unique<Engine::Preferences>(folder);
  preferences_->Load();
  PlayOptions::Load(*preferences_).Apply();
  localization_ = std::make_unique<Engine::Localization>();
  // A terms file that cannot be loaded is logged and start-up goes on; the Localization object
  // still exists, so the pointers handed out below stay valid.
  try {
    (void)localization_->LoadFile(Engine::AssetDatabase::Get().Resolve(Engine::Localization::kDefaultFile));
  } catch (const std::exception& error) {
    spdlog::error("GameManager: terms not loaded: {}", error.what());
  }
  // Localized interface texts read the game's terms and follow its language.
  Engine::UI::UiSystem::Get().setLocalization(localization_.get());
  const Switches settings = ReadSettingsFile(folder);
  clock_ = std::make_unique<Engine::UtcClock>();
  // The command line wins over settings.json. If both are empty, the time source is built with an
  // empty endpoint.
  std::string timeEndpoint = launchOptions().timeEndpoint;
  if (timeEndpoint.empty()) timeEndpoint = settings.timeEndpoint;
  // The time source and the analytics sink are both given this clock. clock_ is declared before
  // them in the class, so it is destroyed after them.
  timeSource_ = std::make_unique<Engine::TimeSource>(timeEndpoint, *clock_);
  spdlog::info("GameManager: time from {}", timeSource_->kind() == Engine::TimeSource::Kind::DeviceClock
                                                ? "the device clock"
                                                : timeEndpoint);
  analytics_ = std::make_unique<Engine::AnalyticsSink>(folder, *clock_);
  // The sink is made even when analytics are switched off, so AnalyticsManager has one either way
  // and only the enabled flag differs.
  analytics_->setEnabled(settings.analytics);
  AnalyticsManager::SetSink(analytics_.get());
  StartRemoteSettings(settings);
  mixer_ = std::make_unique<AudioMixerParameters>();
  // The factory is read once, here, so one set after this point has no effect on this root.
  saveFile_ = saveFileFactory() ? saveFileFactory()() : std::make_unique<NotPersistedSaveFile>();
  return true;
}

void GameManager::StartRemoteSettings(const Switches& settings) {
  std::string source = launchOptions().remoteSettingsSource;
  if (source.empty()) source = settings.remoteSettings;
  remote_ = std::make_unique<Engine::RemoteSettings>(Engine::DataFolder::Persistent());
  // Only a web address is loaded in the background, and only then is remoteLoad_ filled. Any other
  // source, the empty one included, is loaded before this method returns, and remoteSettingsReady
  // is then true from the start.
  if (source.starts_with("http://") || source.starts_with("https://")) {
    // A network request never blocks the frame loop; the start scene waits for it.
    remoteLoad_ = remote_->LoadAsync(source);
    spdlog::info("GameManager: remote settings requested from {}", source);
    return;
  }
  const auto origin = remote_->Load(source);
  spdlog::info("GameManager: remote settings {}",
               origin == Engine::RemoteSettings::Origin::Source  ? "from " + source
               : origin == Engine::RemoteSettings::Origin::Cache ? std::string("from the cache")
                                                                 : std::string("none"));
}

bool GameManager::BuildData() {
  if (!m_gameConfig || !m_gameAssets) {
    spdlog::critical("GameManager: the start scene names no configuration or no catalogue");
    return false;
  }
  // The catalogue comes first because the configuration is bound to it, and the validator checks
  // the two together. An empty string from the validator means the configuration passed.
  assets_ = std::make_unique<GameAssets>(m_gameAssets->value());
  config_ = std::make_unique<GameConfig>(m_gameConfig->value());
  config_->BindCatalogue(assets_.get());
  if (const std::string error = GameConfigValidator::Check(*config_, *assets_); !error.empty()) {
    spdlog::critical("GameManager: configuration {} is not usable: {}", m_gameConfig.path, error);
    return false;
  }
  // These are plain pointers into this object's members. datas_ is declared after all of them, so
  // it is destroyed first and never outlives what it points at.
  GameDatas::Services services{preferences_.get(),
                               saveFile_.get(),
                               localization_.get(),
                               mixer_.get(),
                               config_.get(),
                               assets_.get(),
                               Engine::Culture::DeviceLanguage()};
  datas_ = std::make_unique<GameDatas>(std::move(services));
  return true;
}

void GameManager::Start() {
  // Stops a duplicate root and one whose start-up failed; the latter may have no datas_ to load
  // into.
  if (singleton_ != this) return;
  datas_->LoadSettings();
  // The start scene loads the stored preferences after this; the launch's choice goes over them then.
  if (const std::optional<std::int32_t> difficulty = launchOptions().botDifficulty) {
    datas_->setBotDifficulty(*difficulty);
    launchDifficulty_ = GameDatas::onLoadComplete.Subscribe([this, difficulty] {
      if (datas_) datas_->setBotDifficulty(*difficulty);
    });
  }
}

// A duplicate that destroys itself must leave the shared state alone, hence the test. For the real
// root the order counts: SaveGameDatas works through singleton_, and the flush needs the sink, so
// both run before either is cleared.
void GameManager::OnDestroy() {
  if (singleton_ != this) return;
  SaveGameDatas();
  AnalyticsManager::Flush();
  AnalyticsManager::SetSink(nullptr);
  Engine::UI::UiSystem::Get().setLocalization(nullptr);
  singleton_ = nullptr;
}

void GameManager::OnApplicationPause(bool paused) {
  // Coming back into sight also calls this, with paused false, and needs no save.
  if (singleton_ != this || !paused) return;
  spdlog::info("GameManager: the game went out of sight; saving");
  SaveGameDatas();
  AnalyticsManager::Flush();
}

void GameManager::OnApplicationQuit() {
  if (singleton_ != this) return;
  SaveGameDatas();
  AnalyticsManager::Flush();
}

bool GameManager::remoteSettingsReady() {
  // True without a root, without a background request, and once that request is done. Done does
  // not mean successful, so a failed request does not hold the start scene back.
  return !singleton_ || !singleton_->remoteLoad_ || singleton_->remoteLoad_->isDone();
}

std::uint32_t GameManager::utcTime() {
  // The cast drops the fraction, and a negative difference counts as 0. With a launch time of
  // 1000, a check at 5.0 and unscaled time now 17.9, the result is 1012. The sum is made in 64
  // bits and capped at the 32-bit maximum, so it cannot wrap round to 1970.
  const auto since = static_cast<std::int64_t>(Engine::Time::unscaledTime() - timeCheckedAt_);
  const std::int64_t time = std::int64_t{datas().lastAppLaunchTimestamp()} + std::max<std::int64_t>(since, 0);
  return static_cast<std::uint32_t>(std::min<std::int64_t>(time, std::numeric_limits<std::uint32_t>::max()));
}

std::int32_t GameManager::nextDailyRewardCountdown() {
  // Subtracted as signed 64-bit values, since the unsigned difference would wrap once midnight has
  // passed. Before the first check utcTomorrow is 0, which makes the result negative.
  const std::int64_t left = std::int64_t{utcTomorrow} - std::int64_t{utcTime()};
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// --- Daily and tutorial rewards ------------------------------------------------------------------------

void GameManager::StartTimeCheck() {
  if (!singleton_ || timeCheckRunning_) return;
  // Run on the root, which scene loads do not destroy, so a check begun in the start scene can
  // finish in the next one.
  singleton_->StartRoutine(singleton_->CheckAppLaunchTimeAndRewards());
}

bool GameManager::timeCheckRunning() {
  return timeCheckRunning_;
}

Engine::Routine GameManager::CheckAppLaunchTimeAndRewards() {
  timeCheckRunning_ = true;
  const Engine::TimeSource::Reading now = co_await timeSource_->Read();
  // Lowered before the reading is looked at, so a failed check also leaves the way open for
  // another try.
  timeCheckRunning_ = false;
  if (now) ApplyLaunchTime(*now);
}

void GameManager::ApplyLaunchTime(std::uint32_t now) {
  GameDatas& data = datas();
  // Must come before the stored times are read below, or the streak would be counted from a launch
  // time that lies in the future.
  if (timeSource_->kind() == Engine::TimeSource::Kind::DeviceClock) ForgetTimesAheadOf(now);
  // Read before it is overwritten, because the streak needs the day of the launch before this one.
  const std::uint32_t previous = data.lastAppLaunchTimestamp();
  data.setLastAppLaunchTimestamp(now);
  // Set together with the launch time: utcTime adds the seconds since this moment to it, so
  // changing one without the other would shift the clock.
  timeCheckedAt_ = Engine::Time::unscaledTime();
  // For now = 100000 the day starts at 86400 and tomorrow at 172800, so the countdown begins at
  // 72800 seconds.
  const std::int64_t tomorrow = Engine::UtcClock::StartOfDay(now) + Engine::UtcClock::kSecondsPerDay;
  utcTomorrow =
      static_cast<std::uint32_t>(std::min<std::int64_t>(tomorrow, std::numeric_limits<std::uint32_t>::max()));
  // Whole days since 1970, not days of the year: a streak and a reward go on across New Year.
  const std::int64_t daysSinceLaunch = Engine::UtcClock::DaysBetween(previous, now);
  // Launches on days 20000 and 20001 turn a streak of 4 into 5; day 20002 instead would make it 0.
  // A second check on the same day gives 0 days and leaves the streak as it is.
  if (daysSinceLaunch == 1)
    data.setConsecutiveDaysLaunches(Helpers::MathHelper::SaturatingAdd(data.consecutiveDaysLaunches(), 1));
  else if (daysSinceLaunch >= 2)
    data.setConsecutiveDaysLaunches(0);
  const std::uint32_t lastReward = data.lastDailyRewardTimestamp();
  // A stored 0 counts as no reward taken yet. This only ever raises the flag: a reward found
  // earlier stays pending through later checks until it is taken, an import clears it or a new
  // root starts.
  if ((lastReward == 0 || Engine::UtcClock::DaysBetween(lastReward, now) > 0) && data.tutorialDone())
    havePendingDailyReward = true;
  spdlog::info("GameManager: time check {}; streak {}, daily reward {}", Engine::UtcClock::Iso8601(now),
               data.consecutiveDaysLaunches(), havePendingDailyReward ? "pending" : "not pending");
}

void GameManager::ForgetTimesAheadOf(std::uint32_t now) {
  // A device clock once set ahead left times in the future; kept, they would hold the reward back for
  // as long. The trusted time of a server has no such fault.
  const std::int64_t limit = std::int64_t{now} + Engine::UtcClock::kSecondsPerDay;
  GameDatas& data = datas();
  // Stored times up to one day ahead are left alone. A replaced launch time equals now, so
  // ApplyLaunchTime finds 0 days between them and keeps the streak.
  if (data.lastAppLaunchTimestamp() > limit) {
    spdlog::warn("GameManager: stored launch time {} is ahead of the device clock; replaced by {}",
                 Engine::UtcClock::Iso8601(data.lastAppLaunchTimestamp()), Engine::UtcClock::Iso8601(now));
    data.setLastAppLaunchTimestamp(now);
  }
  // With the reward time set to now, no reward falls due today; the next one comes on the
  // following UTC day.
  if (data.lastDailyRewardTimestamp() > limit) {
    spdlog::warn("GameManager: stored daily reward time {} is ahead of the device clock; replaced by {}",
                 Engine::UtcClock::Iso8601(data.lastDailyRewardTimestamp()), Engine::UtcClock::Iso8601(now));
    data.setLastDailyRewardTimestamp(now);
  }
}

void GameManager::ConsumeDailyReward() {
  if (!havePendingDailyReward) return;
  GameDatas& data = datas();
  const GameConfig::GameSettings& game = config().game;
  data.setSoftCurrency(
      Helpers::MathHelper::SaturatingAdd(data.softCurrency(), game.dailyRewardSoftCurrencyAmount));
  // The streak is not used up, so the diamonds come again with each daily reward while it lasts.
  // With a threshold of 5, a streak of 4 pays coins only, and 5, 6 and so on pay both.
  if (data.consecutiveDaysLaunches() >= game.consecutiveDaysForGetHardCurrency)
    data.setHardCurrency(
        Helpers::MathHelper::SaturatingAdd(data.hardCurrency(), game.dailyRewardHardCurrencyAmount));
  havePendingDailyReward = false;
  // Stamped with the running clock rather than the launch time, so the reward counts for the UTC
  // day on which it is taken.
  data.setLastDailyRewardTimestamp(utcTime());
  SaveGameDatas();
}

void GameManager::ConsumeTutorialReward() {
  GameDatas& data = datas();
  // Pays on every call; testing whether the first reward was already given is the caller's part.
  data.setSoftCurrency(Helpers::MathHelper::SaturatingAdd(data.softCurrency(),
                                                          config().game.tutorialRewardSoftCurrencyAmount));
  // Given once: a shop visit before the tutorial crate is bought must not pay again.
  data.setFirstRewardDone(true);
  SaveGameDatas();
}

// --- Scene flow ----------------------------------------------------------------------------------------

void GameManager::LateInit() {
  // Reads the remote document, so it must wait until remoteSettingsReady() is true; the start
  // scene calls it just before it leaves.
  config().LoadConfig(singleton_->remote_.get(), assets());
}

void GameManager::LoadScene(ASceneManager::Scene scene) {
  // The enumerator's name serves as the scene's name, here and for game modes, so renaming an
  // enumerator changes which scene is asked for.
  LoadScene(Engine::EnumToString(scene));
}

void GameManager::LoadScene(Types::GameMode mode) {
  LoadScene(Engine::EnumToString(mode));
}

void GameManager::LoadScene(std::string_view name) {
  SaveGameDatas();
  AnalyticsManager::Flush();
  LoadingScreen::Show();
  SceneMusic::FadeOut();
  spdlog::info("GameManager: loading scene \"{}\"", name);
  Engine::SceneManager::LoadSceneAsync(name);
}

void GameManager::ReloadGame() {
  spdlog::info("GameManager: reloading the start scene");
  // Unlike LoadScene this does not save, so a caller with unsaved progress has to save first. The
  // start scene's own copy of the root destroys itself in Awake.
  Engine::SceneManager::LoadSceneAsync(0);
}

void GameManager::Play() {
  const auto& names = joystickNames();
  // The source is tested before it is called, because calling an empty std::function throws. Both
  // events are recorded before LoadScene, whose flush then covers them.
  if (names && !names().empty()) AnalyticsManager::NewDesignEvent(AnalyticsManager::kHaveJoystickEvent);
  AnalyticsManager::NewDesignEvent(AnalyticsManager::GameStartCharacterEventName(datas().character()));
  LoadScene(static_cast<Types::GameMode>(datas().mode()));
}

void GameManager::PlayTutorial() {
  LoadScene("NormalTutorial");
}

void GameManager::Quit() {
  SaveGameDatas();
  AnalyticsManager::Flush();
  if (auto* application = Engine::Application::current()) application->Quit(0);
}

void GameManager::SaveGameDatas() {
  // Does nothing without a root or before its data exist, so callers need not check first.
  if (singleton_ && singleton_->datas_) datas().SaveDatas();
}

bool GameManager::ExportProgress(std::string* error) {
  // The export copies files, so progress held only in memory has to be written out first.
  SaveGameDatas();
  return ProgressTransfer(Engine::DataFolder::Persistent(), preferences().fileName()).Export(error);
}

bool GameManager::ImportProgress(std::string* error) {
  if (!ProgressTransfer(Engine::DataFolder::Persistent(), preferences().fileName()).Import(error))
    return false;
  // Loaded at once, so nothing saves the replaced progress over the imported one before the restart; the
  // day's reward is judged again from the imported times.
  preferences().Load();
  datas().LoadDatas();
  havePendingDailyReward = false;
  ReloadGame();
  return true;
}

void GameManager::MuteSound() {
  // Changes the mixer only. The player's stored sound setting stays, and UnMuteSound reads it to
  // decide whether sound comes back at all.
  mixer().SetFloat("Volume", AudioMixerParameters::kSilence);
}

void GameManager::UnMuteSound() {
  mixer().SetFloat("Volume", datas().soundActive() ? 0.0f : AudioMixerParameters::kSilence);
}

std::optional<Engine::Culture> GameManager::GetCultureDefault() {
  return GetCultureDefault(Engine::Culture::DeviceLanguage());
}

std::optional<Engine::Culture> GameManager::GetCultureDefault(std::string_view deviceLanguage) {
  // Every English name contains the empty string: an unknown device language matches nothing instead.
  if (deviceLanguage.empty()) return std::nullopt;
  return Engine::Culture::FindByLanguageName(deviceLanguage);
}

void GameManager::OnSceneReady() {
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  spdlog::info("GameManager: scene \"{}\" ready", active ? active->name() : "?");
  // Ends what Awake or LoadScene began: the loading screen goes down and the music faded out for
  // the change comes back.
  LoadingScreen::Hide();
  SceneMusic::FadeIn();
}

}  // namespace Game
