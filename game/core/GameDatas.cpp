/*
 * Loads, repairs, changes and saves the player's progress and settings. LoadDatas reads the
 * preferences first, because they hold the stamp that selects the save-file record, then repairs
 * the values and rebuilds the catalogue-wide lists from the owned ones. Later changes update the
 * owned and derived lists together and raise one shared dirty flag. SaveDatas writes the save
 * file, then the preferences carrying its stamp, and lowers the flag only when both writes
 * succeed.
 */
#include "game/core/GameDatas.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/platform/Localization.h"
#include "engine/platform/Md5.h"
#include "engine/platform/Preferences.h"
#include "game/core/AudioMixerParameters.h"
#include "game/core/BonusRewardGaugeManager.h"
#include "game/core/GameAssets.h"
#include "game/core/GameConfig.h"
#include "game/core/StoredItemsCheck.h"
#include "game/ui/UIHardCurrencyUpdater.h"
#include "game/ui/UISoftCurrencyUpdater.h"

namespace Game {

namespace {

using Items = GameDatas::UnlockableItems;
using Key = GameDatas::PlayerPrefKey;

// Erases each element equal to id; an id that is not in the list changes nothing, so callers need
// not check first.
template <typename T, typename Id>
void Remove(std::vector<T>& list, Id id) {
  std::erase(list, static_cast<T>(id));
}

// Both bounds matter: the surviving ids are later used as unchecked vector positions.
template <typename Entry>
void DropUnknownIds(std::vector<Entry>& owned, std::int32_t count) {
  std::erase_if(owned, [count](const Entry& entry) {
    const auto raw = static_cast<std::int32_t>(entry.m_id);
    return raw < 0 || raw >= count;
  });
}

// A negative id wraps to a huge position, so the .at() calls in the unlock methods throw for it
// just as for an id that is too large.
std::size_t Index(std::int32_t id) {
  return static_cast<std::size_t>(id);
}

std::int32_t UpgradeLevelCount(const GameAssets& assets, std::size_t position) {
  return static_cast<std::int32_t>(assets.upgrades.at(position).levels.size());
}

}  // namespace

// --- UnlockableItems ---------------------------------------------------------------------------------

void Items::Load(const GameConfig& config, const GameAssets& assets) {
  // The per-kind loaders only append to the unlockables, so they must start empty or a second Load
  // would list items twice.
  unlockables_ = {};
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(assets.diamondsPack.size()); ++i)
    unlockables_.diamondsPacks.push_back(static_cast<Types::DiamondPackId>(i));
  LoadCharacters(config, assets.charactersCount());
  LoadWeapons(config, assets.weaponsCount());
  LoadPowerUps(config, assets);
  LoadUpgrades(assets);
}

// Goes from owned to derived: filter the owned list, add missing defaults, then mark each owned
// entry in a fresh list with one entry per catalogue id.
void Items::LoadCharacters(const GameConfig& config, std::int32_t count) {
  // Owned lists come from the save file: ids the catalogue does not know are dropped, not indexed.
  DropUnknownIds(unlockedCharacters, count);
  // Defaults are added after the filter and are not range-checked, so the configured ids must lie
  // in the catalogue. The search keeps an already owned default from being listed twice.
  for (Types::CharacterId id : config.game.defaultUnlockedCharacters)
    if (std::ranges::none_of(unlockedCharacters, [id](const Character& c) { return c.m_id == id; }))
      unlockedCharacters.push_back({id, true});
  allCharacters_.clear();
  for (std::int32_t i = 0; i < count; ++i)
    allCharacters_.push_back({static_cast<Types::CharacterId>(i), false});
  for (const Character& owned : unlockedCharacters)
    allCharacters_[Index(static_cast<std::int32_t>(owned.m_id))].unlocked = true;
}

void Items::LoadWeapons(const GameConfig& config, std::int32_t count) {
  DropUnknownIds(unlockedWeapons, count);
  for (Types::WeaponId id : config.game.defaultUnlockedWeapons)
    if (std::ranges::none_of(unlockedWeapons, [id](const Weapon& w) { return w.m_id == id; }))
      unlockedWeapons.push_back({id, true});
  allWeapons_.clear();
  for (std::int32_t i = 0; i < count; ++i) {
    allWeapons_.push_back({static_cast<Types::WeaponId>(i), false});
    // Weapon 0 is never offered as an unlockable, whether or not it is owned.
    if (i != 0) unlockables_.weapons.push_back(static_cast<Types::WeaponId>(i));
  }
  for (const Weapon& owned : unlockedWeapons) {
    allWeapons_[Index(static_cast<std::int32_t>(owned.m_id))].unlocked = true;
    // A weapon has no levels, so owning it is enough to take it out of the unlockables.
    Remove(unlockables_.weapons, owned.m_id);
  }
}

// Unlike weapons, an owned power-up stays unlockable until it reaches its last level, because it
// can still be raised.
void Items::LoadPowerUps(const GameConfig& config, const GameAssets& assets) {
  const std::int32_t count = assets.powerUpsCount();
  DropUnknownIds(unlockedPowerUps, count);
  for (Types::PowerUpId id : config.game.defaultUnlockedPowerUps)
    if (std::ranges::none_of(unlockedPowerUps, [id](const PowerUp& p) { return p.m_id == id; }))
      unlockedPowerUps.push_back({id, 0, -1});
  allPowerUps_.clear();
  for (std::int32_t i = 0; i < count; ++i) {
    // Every entry starts as not owned and unlinked; the loop below fills in those with an owned
    // counterpart.
    allPowerUps_.push_back({static_cast<Types::PowerUpId>(i), -1, -1});
    unlockables_.powerUps.push_back(static_cast<Types::PowerUpId>(i));
  }
  for (std::size_t position = 0; position < unlockedPowerUps.size(); ++position) {
    const PowerUp& owned = unlockedPowerUps[position];
    const auto id = static_cast<std::int32_t>(owned.m_id);
    PowerUp& entry = allPowerUps_[Index(id)];
    entry.m_level = owned.m_level;
    // UnlockPowerUp follows this position to update the owned entry, so unlockedPowerUps must not
    // be reordered or have entries erased without another Load.
    entry.linkToUnlockedItem = static_cast<std::int32_t>(position);
    const auto levelMax = static_cast<std::int32_t>(assets.powerUps[Index(id)].levels.size()) - 1;
    // Levels count from 0: with 3 levels levelMax is 2, so an owned level of 1 stays unlockable
    // and 2 does not.
    if (owned.m_level >= levelMax) Remove(unlockables_.powerUps, owned.m_id);
  }
}

// Upgrades have no separate derived list. unlockedUpgrades itself is cut or padded to one entry
// per catalogue upgrade, and other code reads it by position.
void Items::LoadUpgrades(const GameAssets& assets) {
  const auto count = assets.upgrades.size();
  if (unlockedUpgrades.size() > count) unlockedUpgrades.resize(count);
  // Padding starts at the current size, so new entries get the id equal to their position, at
  // level 0, and stored levels are kept.
  for (std::size_t i = unlockedUpgrades.size(); i < count; ++i)
    unlockedUpgrades.push_back({static_cast<Types::UpgradeId>(i), 0});
  // With 4 levels, levels 0 to 2 are still unlockable and level 3, the last, is not.
  for (std::size_t i = 0; i < count; ++i)
    if (unlockedUpgrades[i].m_level < UpgradeLevelCount(assets, i) - 1)
      unlockables_.upgrades.push_back(unlockedUpgrades[i].m_id);
}

// Unlocking an owned character again changes nothing: the flag is tested before the push, so the
// owned list gets no duplicate.
void Items::UnlockCharacter(std::int32_t id) {
  Character& entry = allCharacters_.at(Index(id));
  if (!entry.unlocked) unlockedCharacters.push_back({entry.m_id, true});
  entry.unlocked = true;
}

// Updates the owned list, the catalogue entry and the unlockables together, so no reload is needed
// afterwards.
void Items::UnlockWeapon(std::int32_t id) {
  Weapon& entry = allWeapons_.at(Index(id));
  if (!entry.unlocked) unlockedWeapons.push_back({entry.m_id, true});
  entry.unlocked = true;
  Remove(unlockables_.weapons, entry.m_id);
}

// Serves both a first unlock and a level change. The level is stored as given, not added to the
// current one, and is not clamped here.
void Items::UnlockPowerUp(std::int32_t id, std::int32_t level, const GameAssets& assets) {
  PowerUp& entry = allPowerUps_.at(Index(id));
  if (entry.m_level < 0) {
    // The size is read before the push, so it is the position the new entry will take: with 3
    // owned power-ups the link becomes 3.
    entry.linkToUnlockedItem = static_cast<std::int32_t>(unlockedPowerUps.size());
    unlockedPowerUps.push_back({entry.m_id, level, -1});
  } else {
    unlockedPowerUps.at(Index(entry.linkToUnlockedItem)).m_level = level;
  }
  entry.m_level = level;
  if (level >= static_cast<std::int32_t>(assets.powerUps.at(Index(id)).levels.size()) - 1)
    Remove(unlockables_.powerUps, entry.m_id);
}

// The entry exists even for an upgrade not yet bought, so this only sets the level; at the last
// level the upgrade leaves the unlockables.
void Items::UnlockUpgrade(std::int32_t id, std::int32_t level, const GameAssets& assets) {
  Upgrade& entry = unlockedUpgrades.at(Index(id));
  entry.m_level = level;
  if (level >= UpgradeLevelCount(assets, Index(id)) - 1) Remove(unlockables_.upgrades, entry.m_id);
}

// --- GameDatas ------------------------------------------------------------------------------------------

GameDatas::GameDatas(Services services) : services_(std::move(services)) {}

// Before anything is loaded, readers get a shared empty set, so const getters return empty lists
// and never trigger a load.
const Items& GameDatas::items() const {
  static const Items none;
  return cloud_.unlockedItems ? *cloud_.unlockedItems : none;
}

// The mutable form builds the lists on demand, so an unlock made before LoadDatas still has
// catalogue entries to work on.
Items& GameDatas::items() {
  if (!cloud_.unlockedItems) LoadUnlockables();
  return *cloud_.unlockedItems;
}

// A position outside the list, as before loading, reads as level 0, which means not bought.
std::int32_t GameDatas::UpgradeLevelAt(std::size_t position) const {
  const auto& upgrades = items().unlockedUpgrades;
  return position < upgrades.size() ? upgrades[position].m_level : 0;
}

void GameDatas::LoadDatas() {
  // The load replaces both records; only repairs of stored values leave the store dirty.
  dirty_ = false;
  LoadPlayerPrefs();
  // The sound setters called next mark the store dirty although nothing changed, so the flag is
  // kept aside and restored. Without this every launch would cause a save.
  const bool repaired = dirty_;
  PushSoundSettings();  // the stored volumes take effect at launch, whatever order the start steps run in
  dirty_ = repaired;
  // Needs the stamp that LoadPlayerPrefs has just read. With no completed record the player starts
  // from a default one.
  cloud_ = services_.saveFile->Load(committedStamp_).value_or(CloudDatas{});
  spdlog::info("GameDatas - loaded save {}: {}", generation_, ProgressSummary());
  // The order matters from here: balances are repaired before they are displayed, and the lists
  // are built before the character and upgrade checks read them. Listeners are told last, when all
  // repairs are in place.
  CheckCounters();
  LoadUnlockables();
  CheckCharacter();
  ClampUpgrades();
  UI::UISoftCurrencyUpdater::Update(0, cloud_.softCurrency, false);
  UI::UIHardCurrencyUpdater::Update(0, cloud_.hardCurrency, false);
  BonusRewardGaugeManager::Initialize(prefs_.rewardBonusProgression);
  onLoadComplete.Raise();
}

// A device language that matches no supported one gives English.
Types::Language GameDatas::StartLanguage() const {
  return Engine::EnumFromString<Types::Language>(services_.deviceLanguage).value_or(Types::Language::English);
}

// Values are collected in a local record and replace prefs_ in one step, so each default comes
// from a fresh PlayerPrefDatas and not from the settings held before.
void GameDatas::LoadPlayerPrefs() {
  const Engine::Preferences& store = *services_.preferences;
  PlayerPrefDatas loaded;
  // Stored values are outside data: a value the game cannot use falls back to its default and the store
  // is marked dirty, so the next save repairs it. Values of no usable kind never reach the store.
  if (!store.droppedKeys().empty()) dirty_ = true;
  auto fallBack = [this](std::string_view key) {
    spdlog::warn("GameDatas: stored preference {} is out of range; using its default", key);
    dirty_ = true;
  };
  loaded.nickname = store.GetString(Key::Nickname, loaded.nickname);
  loaded.character = store.GetInt(Key::Character, loaded.character);
  // Only the range is checked here; ownership is checked by CheckCharacter once the save file is
  // loaded.
  if (loaded.character < 0 || loaded.character >= services_.assets->charactersCount()) {
    fallBack(Key::Character);
    loaded.character = PlayerPrefDatas{}.character;
  }
  // The device language is set first and stays when no language is stored or the stored number is
  // not a known one.
  loaded.language = StartLanguage();
  if (store.HasKey(Key::Language)) {
    if (auto language = Types::EnumFromInt<Types::Language>(store.GetInt(Key::Language, -1)))
      loaded.language = *language;
    else
      fallBack(Key::Language);
  }
  loaded.soundActive = store.GetInt(Key::SoundActive, loaded.soundActive ? 1 : 0) != 0;
  for (auto [key, volume] :
       {std::pair{Key::SfxVolume, &loaded.sfxVolume}, std::pair{Key::MusicVolume, &loaded.musicVolume}}) {
    *volume = store.GetFloat(key, 1.0f);
    // Written as a negated range test so that NaN, for which both comparisons are false, also
    // falls back to 1.
    if (!(*volume >= 0.0f && *volume <= 1.0f)) {
      fallBack(key);
      *volume = 1.0f;
    }
  }
  loaded.fixedSticks = store.GetInt(Key::FixedSticks, 0) != 0;
  if (const std::int32_t difficulty = store.GetInt(Key::BotDifficulty, loaded.botDifficulty);
      difficulty >= 0 && difficulty <= 2)
    loaded.botDifficulty = difficulty;
  else
    fallBack(Key::BotDifficulty);
  loaded.mode = store.GetInt(Key::Mode, 0);
  if (!Types::EnumFromInt<Types::GameMode>(loaded.mode)) {
    fallBack(Key::Mode);
    loaded.mode = 0;
  }
  loaded.map = store.GetInt(Key::Map, 0);
  if (!Types::EnumFromInt<Types::MapId>(loaded.map)) {
    fallBack(Key::Map);
    loaded.map = 0;
  }
  loaded.tutorialDone = store.GetInt(Key::TutorialDone, 0) != 0;
  loaded.rewardBonusProgression = std::max(store.GetInt(Key::RewardBonusProgression, 0), 0);
  prefs_ = std::move(loaded);
  committedStamp_ = store.GetString(kSaveStampKey);
  // The generation only counts completed saves; it is the stamp above that ties the preferences to
  // a save-file record.
  generation_ = std::max(store.GetInt(kSaveGenerationKey, 0), 0);
  if (services_.localization)
    services_.localization->SetCurrentLanguage(Engine::EnumToString(prefs_.language));
}

void GameDatas::CheckCounters() {
  // The save file is outside data, and a negative balance or streak can only come from a fault: it is
  // repaired to 0 and written back by the next save.
  for (auto [name, value] :
       {std::pair{"softCurrency", &cloud_.softCurrency}, std::pair{"hardCurrency", &cloud_.hardCurrency},
        std::pair{"consecutiveDaysLaunches", &cloud_.consecutiveDaysLaunches}}) {
    if (*value >= 0) continue;
    spdlog::warn("CloudDatas - stored {} {} is negative; repaired to 0", name, *value);
    *value = 0;
    dirty_ = true;
  }
}

// Works for a loaded record and for an empty one, where it creates the item set. Repair runs
// before Load because Load builds the derived lists from the owned entries.
void GameDatas::LoadUnlockables() {
  if (!cloud_.unlockedItems) cloud_.unlockedItems.emplace();
  // Repaired entries are written back by the next save, as repaired preferences are.
  if (StoredItemsCheck::Repair(*cloud_.unlockedItems, *services_.assets) > 0) dirty_ = true;
  cloud_.unlockedItems->Load(*services_.config, *services_.assets);
}

// A character that exists but is not owned in the loaded progress is replaced by character 0.
void GameDatas::CheckCharacter() {
  const auto& all = items().allCharacters();
  const bool owned = prefs_.character >= 0 && prefs_.character < static_cast<std::int32_t>(all.size()) &&
                     all[Index(prefs_.character)].unlocked;
  if (owned) return;
  prefs_.character = 0;
  dirty_ = true;
}

// Brings levels beyond the catalogue down to the last one. It goes through UnlockUpgrade, so a
// correction also marks the store dirty.
void GameDatas::ClampUpgrades() {
  using Types::UpgradeId;
  for (UpgradeId id : {UpgradeId::ChestCapacity, UpgradeId::CoinSaver, UpgradeId::CoinsDrop,
                       UpgradeId::HeartDrop, UpgradeId::BankInterest}) {
    const auto position = static_cast<std::size_t>(id);
    const std::int32_t count = UpgradeLevelCount(*services_.assets, position);
    // With 5 levels, a level of 7 becomes 4, while 4 itself is left alone.
    if (items().unlockedUpgrades[position].m_level >= count)
      UnlockUpgrade(static_cast<std::int32_t>(id), count - 1);
  }
}

void GameDatas::LoadSettings() {
  PushSoundSettings();
  dirty_ = false;
}

// Going through the setters sends the values to the mixer, but also marks the store dirty; callers
// must settle the flag themselves.
void GameDatas::PushSoundSettings() {
  setSoundActive(prefs_.soundActive);
  setMusicVolume(prefs_.musicVolume);
  setSfxVolume(prefs_.sfxVolume);
}

void GameDatas::SaveDatas() {
  Engine::Preferences& store = *services_.preferences;
  if (!dirty_) {
    // A setting written on its own (the sticks, the play options) whose write failed is written here.
    if (store.unsaved()) ReportSaveResult(store.Save());
    return;
  }
  // One save in two files: the settings follow the progress and name it by its stamp, so a save cut
  // between the two is undone at the next load (the save file keeps the completed one as its backup).
  // Until both are written the store stays dirty and the next save point tries again.
  const std::optional<std::string> stamp = services_.saveFile->Save(cloud_, committedStamp_);
  // After the largest value the count restarts at 1, which avoids signed overflow and keeps 0 for
  // "no save yet".
  const std::int32_t generation =
      generation_ == std::numeric_limits<std::int32_t>::max() ? 1 : generation_ + 1;
  if (stamp) spdlog::debug("GameDatas - completing save {}: {}", generation, ProgressSummary());
  // The && skips the preferences when the save file was not written. On either failure the members
  // below keep the last completed save, so the retry passes the old stamp again.
  if (!ReportSaveResult(stamp && SavePlayerPrefs(*stamp, generation))) return;
  committedStamp_ = *stamp;
  generation_ = generation;
  dirty_ = false;
  spdlog::debug("GameDatas - save {} completed", generation_);
}

// std::exchange sets the failing flag and returns its old value, so of three failures in a row
// only the first raises the event; a success rearms it.
bool GameDatas::ReportSaveResult(bool written) {
  if (!written && !std::exchange(saveFailing_, true)) onSaveFailed.Raise();
  if (written) saveFailing_ = false;
  return written;
}

std::string GameDatas::ProgressSummary() const {
  return "coins " + std::to_string(cloud_.softCurrency) + ", diamonds " +
         std::to_string(cloud_.hardCurrency) + ", gauge " + std::to_string(prefs_.rewardBonusProgression);
}

// The stamp and generation go out in the same store write as the settings. They come as parameters
// because the members change only after this succeeds.
bool GameDatas::SavePlayerPrefs(const std::string& stamp, std::int32_t generation) const {
  Engine::Preferences& store = *services_.preferences;
  store.SetString(Key::Nickname, prefs_.nickname);
  store.SetInt(Key::Character, prefs_.character);
  store.SetInt(Key::Mode, prefs_.mode);
  store.SetInt(Key::Map, prefs_.map);
  store.SetInt(Key::Language, static_cast<std::int32_t>(prefs_.language));
  store.SetInt(Key::SoundActive, prefs_.soundActive ? 1 : 0);
  store.SetFloat(Key::MusicVolume, prefs_.musicVolume);
  store.SetFloat(Key::SfxVolume, prefs_.sfxVolume);
  store.SetInt(Key::FixedSticks, prefs_.fixedSticks ? 1 : 0);
  store.SetInt(Key::BotDifficulty, prefs_.botDifficulty);
  store.SetInt(Key::TutorialDone, prefs_.tutorialDone ? 1 : 0);
  store.SetInt(Key::RewardBonusProgression, prefs_.rewardBonusProgression);
  store.SetString(kSaveStampKey, stamp);
  store.SetInt(kSaveGenerationKey, generation);
  return store.Save();  // a failed write is logged by the store
}

// A reset player keeps the language of the device rather than English, and hears the default levels at once.
void GameDatas::ResetPlayerPrefs() {
  prefs_ = PlayerPrefDatas{};
  // Must follow the reset of prefs_, whose default language is English; setLanguage also switches
  // the localization at once.
  setLanguage(StartLanguage());
  PushSoundSettings();
  dirty_ = true;
}

void GameDatas::ResetCloudDatas() {
  cloud_ = CloudDatas{};
  services_.saveFile->Reset();
  // The fresh record has no item set, so this recreates it with the configured default items.
  LoadUnlockables();
  dirty_ = true;
}

void GameDatas::setSoftCurrency(std::int32_t value) {
  // The display gets the old and new balance, so it must be called before the new value is stored.
  UI::UISoftCurrencyUpdater::Update(cloud_.softCurrency, value, true);
  cloud_.softCurrency = value;
  dirty_ = true;
}

void GameDatas::setHardCurrency(std::int32_t value) {
  UI::UIHardCurrencyUpdater::Update(cloud_.hardCurrency, value, true);
  cloud_.hardCurrency = value;
  dirty_ = true;
}

// An id outside the catalogue throws before the flag is set, so a failed unlock does not cause a
// save.
void GameDatas::UnlockCharacter(std::int32_t id) {
  items().UnlockCharacter(id);
  dirty_ = true;
}

void GameDatas::UnlockWeapon(std::int32_t id) {
  items().UnlockWeapon(id);
  dirty_ = true;
}

void GameDatas::UnlockPowerUp(std::int32_t id, std::int32_t level) {
  items().UnlockPowerUp(id, level, *services_.assets);
  dirty_ = true;
}

void GameDatas::UnlockUpgrade(std::int32_t id, std::int32_t level) {
  items().UnlockUpgrade(id, level, *services_.assets);
  dirty_ = true;
}

void GameDatas::setNickname(std::string value) {
  dirty_ = true;
  prefs_.nickname = std::move(value);
  const std::string& secret = services_.config->game.nicknameRewardDigest;
  // A hex MD5 digest has 32 characters, so a configured value of any other length turns the reward
  // off without hashing the name.
  if (secret.size() != 32 || Engine::Md5::HexDigest(prefs_.nickname) != secret) return;
  // Both balances are set to this amount, not increased by it.
  setSoftCurrency(1000000);
  setHardCurrency(1000000);
  UI::UISoftCurrencyUpdater::TriggerUpdate();
  UI::UIHardCurrencyUpdater::TriggerUpdate();
}

void GameDatas::setLanguage(Types::Language value) {
  prefs_.language = value;
  dirty_ = true;
  if (services_.localization) services_.localization->SetCurrentLanguage(Engine::EnumToString(value));
}

// Switches the overall level only, so the music and effects volumes keep their values while the
// sound is off.
void GameDatas::setSoundActive(bool value) {
  prefs_.soundActive = value;
  dirty_ = true;
  if (services_.mixer) services_.mixer->SetFloat("Volume", value ? 0.0f : AudioMixerParameters::kSilence);
}

// Linear in the volume: 1 gives 0 dB, 0.5 gives -12 dB and 0.01 gives -23.76 dB; below that it
// drops straight to silence.
float GameDatas::VolumeToDecibels(float volume) {
  return volume < 0.01f ? AudioMixerParameters::kSilence : volume * 24.0f - 24.0f;
}

void GameDatas::setMusicVolume(float value) {
  prefs_.musicVolume = value;
  dirty_ = true;
  if (services_.mixer) services_.mixer->SetFloat("MusicVolume", VolumeToDecibels(value));
}

void GameDatas::setSfxVolume(float value) {
  prefs_.sfxVolume = value;
  dirty_ = true;
  if (services_.mixer) services_.mixer->SetFloat("SFXVolume", VolumeToDecibels(value));
}

// Sets a flag in both records and saves at once instead of waiting for the next save point. If
// that save fails, the change stays dirty in memory.
void GameDatas::setTutorialDone(bool value) {
  prefs_.tutorialDone = value;
  cloud_.firstRewardDone = value;
  dirty_ = true;
  SaveDatas();
}

}  // namespace Game
