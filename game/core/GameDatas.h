#pragma once
// Game::GameDatas: everything the player owns or has chosen, in two records with two homes: the progress
// (CloudDatas) in the save file, the settings (PlayerPrefDatas) in the preferences.
//
// Every change goes through a setter or an unlock operation, which marks the store dirty; SaveDatas
// writes both homes only when dirty (and otherwise the preferences alone when a settings write made
// outside it failed: Preferences::unsaved). LoadDatas rebuilds the derived lists so that, after it:
// allX[i].id == i; an item is unlocked in allCharacters/allWeapons exactly when it is owned;
// allPowerUps[i].m_level is the owned level or -1; the unlockables hold what crates can still give.
// Stored preferences and the save file are outside data: out-of-range values fall back to their defaults
// at load (a negative balance becomes 0), and the repair is written by the next save.
// The save file is reached only through the SaveFile seam; the save layer implements it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/types/Identifiers.h"

namespace Engine {
class Localization;
class Preferences;
}  // namespace Engine

namespace Game {

class AudioMixerParameters;
class GameAssets;
class GameConfig;

class GameDatas {
 public:
  class UnlockableItems {
   public:
    struct Character {
      Types::CharacterId m_id = Types::CharacterId::Cat;
      bool unlocked = false;
      [[nodiscard]] Types::CharacterId id() const { return m_id; }
      bool operator==(const Character&) const = default;
    };
    struct Weapon {
      Types::WeaponId m_id = Types::WeaponId::Pistol;
      bool unlocked = false;
      [[nodiscard]] Types::WeaponId id() const { return m_id; }
      bool operator==(const Weapon&) const = default;
    };
    struct PowerUp {
      Types::PowerUpId m_id = Types::PowerUpId::SpeedUp;
      std::int32_t m_level = -1;  // -1: not owned, 0: first level
      // In an allPowerUps entry: the position of the same power-up in unlockedPowerUps, or -1. A position,
      // not a pointer, so the owned list may grow. Not stored.
      std::int32_t linkToUnlockedItem = -1;
      [[nodiscard]] Types::PowerUpId id() const { return m_id; }
      [[nodiscard]] bool unlocked() const { return m_level >= 0; }
      bool operator==(const PowerUp& other) const { return m_id == other.m_id && m_level == other.m_level; }
    };
    struct Upgrade {
      Types::UpgradeId m_id = Types::UpgradeId::ChestCapacity;
      std::int32_t m_level = 0;  // 0: not bought
      [[nodiscard]] Types::UpgradeId id() const { return m_id; }
      [[nodiscard]] bool unlocked() const { return m_level >= 0; }
      bool operator==(const Upgrade&) const = default;
    };
    struct Unlockables {
      using Id = Types::UnlockableKind;
      std::vector<Types::WeaponId> weapons;
      std::vector<Types::PowerUpId> powerUps;
      std::vector<Types::UpgradeId> upgrades;
      std::vector<Types::DiamondPackId> diamondsPacks;
      // An independent copy (the crate draw takes items out of its copy).
      [[nodiscard]] Unlockables Copy() const { return *this; }
      bool operator==(const Unlockables&) const = default;
    };

    std::vector<Character> unlockedCharacters;
    std::vector<Weapon> unlockedWeapons;
    std::vector<PowerUp> unlockedPowerUps;
    std::vector<Upgrade> unlockedUpgrades;

    [[nodiscard]] const std::vector<Character>& allCharacters() const { return allCharacters_; }
    [[nodiscard]] const std::vector<Weapon>& allWeapons() const { return allWeapons_; }
    [[nodiscard]] const std::vector<PowerUp>& allPowerUps() const { return allPowerUps_; }
    [[nodiscard]] const Unlockables& unlockables() const { return unlockables_; }

    // Adds the configured default items and rebuilds the derived lists from the owned ones.
    void Load(const GameConfig& config, const GameAssets& assets);
    void UnlockCharacter(std::int32_t id);
    void UnlockWeapon(std::int32_t id);
    void UnlockPowerUp(std::int32_t id, std::int32_t level, const GameAssets& assets);
    void UnlockUpgrade(std::int32_t id, std::int32_t level, const GameAssets& assets);

   private:
    void LoadCharacters(const GameConfig& config, std::int32_t count);
    void LoadWeapons(const GameConfig& config, std::int32_t count);
    void LoadPowerUps(const GameConfig& config, const GameAssets& assets);
    void LoadUpgrades(const GameAssets& assets);

    std::vector<Character> allCharacters_;
    std::vector<Weapon> allWeapons_;
    std::vector<PowerUp> allPowerUps_;
    Unlockables unlockables_;
  };

  // The progress, persisted in the save file.
  struct CloudDatas {
    std::int32_t softCurrency = 0;
    std::int32_t hardCurrency = 0;
    std::optional<UnlockableItems> unlockedItems;
    std::uint32_t lastAppLaunchTimestamp = 0;
    std::uint32_t lastDailyRewardTimestamp = 0;
    std::int32_t consecutiveDaysLaunches = 0;
    std::uint32_t lastFreeCoinsVideoRewardTimestamp = 0;
    bool firstRewardDone = false;
    bool firstEnemyKilled = false;
    bool wonMoreThan500inGame = false;
  };

  // The settings, persisted as preferences under the PlayerPrefKey names.
  struct PlayerPrefDatas {
    std::string nickname;
    std::int32_t character = 1;
    Types::Language language = Types::Language::English;
    bool soundActive = true;
    float sfxVolume = 1;
    float musicVolume = 1;
    bool fixedSticks = false;
    // How well the bots play: 0 Easy, 1 Normal, 2 Hard.
    std::int32_t botDifficulty = 1;
    std::int32_t mode = 0;
    std::int32_t map = 0;
    bool tutorialDone = false;
    std::int32_t rewardBonusProgression = 0;
  };

  // The preference keys, stored exactly as written.
  struct PlayerPrefKey {
    static constexpr std::string_view Nickname = "kb457hfj343jbj3535l2";
    static constexpr std::string_view Character = "jbjhbk93085blhb36kb364764";
    static constexpr std::string_view Language = "iB345lknj5435nmnbjlbl3";
    static constexpr std::string_view SoundActive = "lfK54qslp1217yjeq928";
    static constexpr std::string_view SfxVolume = "29ievze9270663xire606ni";
    static constexpr std::string_view MusicVolume = "494923fyfma5872pt4roepcn";
    static constexpr std::string_view FixedSticks = "49saew8806gymg0032oxerr";
    static constexpr std::string_view BotDifficulty = "BotDifficulty";
    static constexpr std::string_view Mode = "tdd4381fvst3824h6yh77";
    static constexpr std::string_view Map = "1dquos082hv4em170izwfl0";
    static constexpr std::string_view TutorialDone = "TutorialDone";
    static constexpr std::string_view RewardBonusProgression = "0blgb75890ozwtum62867zlsw";
  };

  // The save file as the player data see it. A save is complete when the preferences, written after the
  // save file, hold the stamp Save answered; Load is given the stamp the preferences hold (empty when
  // none) and answers the completed record, nullopt for none (an unreadable file is moved aside); Reset
  // deletes what is stored.
  class SaveFile {
   public:
    SaveFile() = default;
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    virtual ~SaveFile() = default;
    [[nodiscard]] virtual std::optional<CloudDatas> Load(std::string_view committedStamp) = 0;
    // The written record's stamp; nullopt when the write failed (the old file is kept), and the store
    // then stays dirty to try again.
    [[nodiscard]] virtual std::optional<std::string> Save(const CloudDatas& datas,
                                                          std::string_view committedStamp) = 0;
    virtual void Reset() = 0;
  };

  // The preference entries that tie the settings to the save file they were written with, and count the
  // completed saves.
  static constexpr std::string_view kSaveStampKey = "SaveStamp";
  static constexpr std::string_view kSaveGenerationKey = "SaveGeneration";

  // What the store works with; all must outlive it.
  struct Services {
    Engine::Preferences* preferences = nullptr;
    SaveFile* saveFile = nullptr;
    Engine::Localization* localization = nullptr;
    AudioMixerParameters* mixer = nullptr;
    const GameConfig* config = nullptr;
    const GameAssets* assets = nullptr;
    // English name of the device's language ("French"); picks the first language when none is stored.
    std::string deviceLanguage;
  };

  explicit GameDatas(Services services);

  static inline Engine::Event<> onLoadComplete;
  // Raised when a save fails after the last one worked (or the first save fails): the player is told
  // once, and not again until a save has worked. The changes stay in memory, dirty.
  static inline Engine::Event<> onSaveFailed;

  void LoadDatas();
  void LoadSettings();
  void SaveDatas();
  void ResetPlayerPrefs();
  void ResetCloudDatas();
  [[nodiscard]] bool dirty() const { return dirty_; }
  // How many saves have completed in this data folder (0 before the first).
  [[nodiscard]] std::int32_t saveGeneration() const { return generation_; }

  // Progress -------------------------------------------------------------------------------------------
  [[nodiscard]] std::int32_t softCurrency() const { return cloud_.softCurrency; }
  void setSoftCurrency(std::int32_t value);
  [[nodiscard]] std::int32_t hardCurrency() const { return cloud_.hardCurrency; }
  void setHardCurrency(std::int32_t value);
  [[nodiscard]] std::int32_t chestCapacityUpgradeLevel() const { return UpgradeLevelAt(0); }
  [[nodiscard]] std::int32_t coinDropUpgradeLevel() const { return UpgradeLevelAt(1); }
  [[nodiscard]] std::int32_t heartDropUpgradeLevel() const { return UpgradeLevelAt(2); }
  [[nodiscard]] std::int32_t coinSaverBonusLevel() const { return UpgradeLevelAt(3); }
  [[nodiscard]] std::int32_t bankInterestBonusLevel() const { return UpgradeLevelAt(4); }
  [[nodiscard]] bool startWithWeaponBonus() const { return UpgradeLevelAt(5) > 0; }

  [[nodiscard]] const std::vector<UnlockableItems::Upgrade>& upgrades() const {
    return items().unlockedUpgrades;
  }
  [[nodiscard]] const std::vector<UnlockableItems::Character>& unlockedCharacters() const {
    return items().unlockedCharacters;
  }
  [[nodiscard]] std::int32_t unlockedCharactersCount() const { return Count(items().unlockedCharacters); }
  [[nodiscard]] const std::vector<UnlockableItems::Character>& characters() const {
    return items().allCharacters();
  }
  [[nodiscard]] const std::vector<UnlockableItems::Weapon>& unlockedWeapons() const {
    return items().unlockedWeapons;
  }
  [[nodiscard]] std::int32_t unlockedWeaponsCount() const { return Count(items().unlockedWeapons); }
  [[nodiscard]] const std::vector<UnlockableItems::Weapon>& weapons() const { return items().allWeapons(); }
  [[nodiscard]] const std::vector<UnlockableItems::PowerUp>& unlockedPowerUps() const {
    return items().unlockedPowerUps;
  }
  [[nodiscard]] std::int32_t unlockedPowerUpsCount() const { return Count(items().unlockedPowerUps); }
  [[nodiscard]] const std::vector<UnlockableItems::PowerUp>& powerUps() const {
    return items().allPowerUps();
  }
  [[nodiscard]] const UnlockableItems::Unlockables& unlockablesItems() const { return items().unlockables(); }

  [[nodiscard]] std::uint32_t lastAppLaunchTimestamp() const { return cloud_.lastAppLaunchTimestamp; }
  void setLastAppLaunchTimestamp(std::uint32_t value) {
    cloud_.lastAppLaunchTimestamp = value;
    dirty_ = true;
  }
  [[nodiscard]] std::uint32_t lastDailyRewardTimestamp() const { return cloud_.lastDailyRewardTimestamp; }
  void setLastDailyRewardTimestamp(std::uint32_t value) {
    cloud_.lastDailyRewardTimestamp = value;
    dirty_ = true;
  }
  [[nodiscard]] std::int32_t consecutiveDaysLaunches() const { return cloud_.consecutiveDaysLaunches; }
  void setConsecutiveDaysLaunches(std::int32_t value) {
    cloud_.consecutiveDaysLaunches = value;
    dirty_ = true;
  }
  [[nodiscard]] std::uint32_t lastFreeCoinsVideoRewardTimestamp() const {
    return cloud_.lastFreeCoinsVideoRewardTimestamp;
  }
  void setLastFreeCoinsVideoRewardTimestamp(std::uint32_t value) {
    cloud_.lastFreeCoinsVideoRewardTimestamp = value;
    dirty_ = true;
  }
  [[nodiscard]] bool firstEnemyKilled() const { return cloud_.firstEnemyKilled; }
  void setFirstEnemyKilled(bool value) {
    cloud_.firstEnemyKilled = value;
    dirty_ = true;
  }
  [[nodiscard]] bool wonMoreThan500inGame() const { return cloud_.wonMoreThan500inGame; }
  void setWonMoreThan500inGame(bool value) {
    cloud_.wonMoreThan500inGame = value;
    dirty_ = true;
  }
  [[nodiscard]] bool firstRewardDone() const { return cloud_.firstRewardDone; }
  void setFirstRewardDone(bool value) {
    cloud_.firstRewardDone = value;
    dirty_ = true;
  }

  void UnlockCharacter(std::int32_t id);
  void UnlockWeapon(std::int32_t id);
  void UnlockPowerUp(std::int32_t id, std::int32_t level);
  void UnlockUpgrade(std::int32_t id, std::int32_t level);

  // Settings -------------------------------------------------------------------------------------------
  [[nodiscard]] const std::string& nickname() const { return prefs_.nickname; }
  void setNickname(std::string value);
  [[nodiscard]] std::int32_t character() const { return prefs_.character; }
  void setCharacter(std::int32_t value) {
    prefs_.character = value;
    dirty_ = true;
  }
  [[nodiscard]] Types::Language language() const { return prefs_.language; }
  void setLanguage(Types::Language value);
  [[nodiscard]] bool soundActive() const { return prefs_.soundActive; }
  void setSoundActive(bool value);
  [[nodiscard]] float musicVolume() const { return prefs_.musicVolume; }
  void setMusicVolume(float value);
  [[nodiscard]] float sfxVolume() const { return prefs_.sfxVolume; }
  void setSfxVolume(float value);
  [[nodiscard]] bool fixedSticks() const { return prefs_.fixedSticks; }
  void setFixedSticks(bool value) {
    prefs_.fixedSticks = value;
    dirty_ = true;
  }
  [[nodiscard]] std::int32_t botDifficulty() const { return prefs_.botDifficulty; }
  // Values outside Easy (0) … Hard (2) are ignored.
  void setBotDifficulty(std::int32_t value) {
    if (value < 0 || value > 2) return;
    prefs_.botDifficulty = value;
    dirty_ = true;
  }
  [[nodiscard]] bool tutorialDone() const { return prefs_.tutorialDone; }
  void setTutorialDone(bool value);
  [[nodiscard]] std::int32_t mode() const { return prefs_.mode; }
  void setMode(std::int32_t value) {
    prefs_.mode = value;
    dirty_ = true;
  }
  [[nodiscard]] std::int32_t map() const { return prefs_.map; }
  void setMap(std::int32_t value) {
    prefs_.map = value;
    dirty_ = true;
  }
  [[nodiscard]] std::int32_t rewardBonusProgression() const { return prefs_.rewardBonusProgression; }
  void setRewardBonusProgression(std::int32_t value) {
    prefs_.rewardBonusProgression = value;
    dirty_ = true;
  }

  // The mixer level of a 0 ... 1 volume: silence below 0.01, else 24 dB of range below 0 dB.
  [[nodiscard]] static float VolumeToDecibels(float volume);

 private:
  template <typename T>
  static std::int32_t Count(const std::vector<T>& list) {
    return static_cast<std::int32_t>(list.size());
  }
  [[nodiscard]] const UnlockableItems& items() const;
  [[nodiscard]] UnlockableItems& items();
  [[nodiscard]] std::int32_t UpgradeLevelAt(std::size_t position) const;
  void LoadPlayerPrefs();
  void PushSoundSettings();
  [[nodiscard]] Types::Language StartLanguage() const;
  void CheckCounters();
  void LoadUnlockables();
  void CheckCharacter();
  void ClampUpgrades();
  [[nodiscard]] bool SavePlayerPrefs(const std::string& stamp, std::int32_t generation) const;
  // Raises onSaveFailed at the first failure after a success; answers written.
  bool ReportSaveResult(bool written);
  [[nodiscard]] std::string ProgressSummary() const;

  Services services_;
  CloudDatas cloud_;
  PlayerPrefDatas prefs_;
  bool dirty_ = false;
  // The stamp and number of the last completed save, as the preferences on disk hold them.
  std::string committedStamp_;
  std::int32_t generation_ = 0;
  bool saveFailing_ = false;
};

}  // namespace Game
