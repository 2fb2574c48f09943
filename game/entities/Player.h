#pragma once
// Game::Entities::Player: the fighter, alike for the local player and for every bot. It owns its health,
// movement force, aim, held weapon, carried and banked coins, score, level and kill counts, and raises
// the events the match, the HUD and the bots follow.
//
// Invariants: health stays within [0, maxHealth] and 0 means dead; damage follows ADamageable (every
// TakeDamages answers true only for the call that killed), and a dead or invincible fighter ignores it; the
// level never exceeds game.playerMaxLevel and rises by at most one per score change. Tuning values come from
// GameManager::config(), which must be initialised before a fighter spawns. Which of bot or local it is,
// is decided at Spawn by the controller beside it.
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/TypeBuilder.h"
#include "game/entities/ADamageable.h"
#include "game/types/Character.h"
#include "game/types/Direction.h"
#include "game/types/Identifiers.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Game::Audio {
class PlayerSounds;
}

namespace Game::PowerUps {
class APowerUp;
class SpeedPowerUp;
class FireRatePowerUp;
class PickupMagnet;
class InfiniteAmmo;
class PickupMultiplier;
class Shield;
class Vampirisme;
}  // namespace Game::PowerUps

namespace Game::Entities {

namespace Components {
class PlayerAnimations;
class PlayerUI;
namespace Controllers {
class APlayerController;
}
}  // namespace Components
namespace Weapons {
class AWeapon;
}
namespace Collectibles {
class ACollectible;
}
namespace Enemies {
class AEnemy;
}
namespace Props {
class Chest;
}

class Player : public ADamageable {
 public:
  using Character = Types::Character;
  using Direction = Types::Direction;

  // Static events of the class; the killer is always none (kill credit comes from the damage source).
  static inline Engine::Event<Player*> onPlayerAdded;
  static inline Engine::Event<Player*> onPlayerRemoved;
  static inline Engine::Event<Player*, Player*> onPlayerKilled;
  static inline Engine::Event<Player*> onPlayerRevive;
  // A bot standing in a chest lost these carried coins (bots never bank).
  static inline Engine::Event<Player*, std::int32_t> onCoinsLostAtChest;
  // A fighter was credited with killing another (killer, victim).
  static inline Engine::Event<Player*, const Player*> onKillCredited;

  Engine::Event<> onInterestRationValueChanged, onCoinsValueChanged, onSavedCoinsValueChanged,
      onWeaponChanged, onScoreValueChanged, onLevelValueChanged, onAmmoCountChanged, onDeath,
      onHealthValueChanged;
  // Raised when a projectile this fighter fired hits something that takes the damage.
  Engine::Event<> onShotLanded;
  Engine::Event<glm::vec2> onAimAxisChanged;
  // Raised after every pickup this fighter takes.
  Engine::Event<Collectibles::ACollectible*> onCollect;
  // Raised when a power-up of a kind not yet active starts on this fighter.
  Engine::Event<PowerUps::APowerUp*> onPowerUpAdded;

  // The active power-ups, at most one per kind.
  std::map<Types::PowerUpId, Engine::Ref<PowerUps::APowerUp>> powerUps;

  // Scene data of the fighter template.
  Engine::Ref<Components::PlayerUI> UI;
  Engine::Ref<Engine::GameObject> m_cameraTarget;
  Engine::Ref<Engine::GameObject> m_characterRootObject;
  Engine::Ref<Engine::GameObject> m_weaponRootObject;
  Engine::Ref<Engine::GameObject> m_powerUpsRootObject;
  Engine::Ref<Engine::GameObject> m_weaponHandler;
  // The team ring under the fighter: the local fighter's and the bots' differ by shape as well as colour.
  Engine::Ref<Engine::GameObject> m_localRing;
  Engine::Ref<Engine::GameObject> m_botRing;
  Engine::Ref<Engine::SpriteRenderer> m_sideWeaponRenderer;
  Engine::Ref<Engine::SpriteRenderer> m_frontWeaponRenderer;
  Engine::Ref<Engine::SpriteRenderer> m_characterRenderer;
  Engine::Ref<Engine::Collider2D> m_bodyCollider;
  Engine::Ref<Audio::PlayerSounds> m_playerSounds;

  static void Describe(Engine::TypeBuilder<Player>& type);

  // The local fighter, set at its spawn; none once it is destroyed.
  [[nodiscard]] static Player* localPlayer() { return localPlayer_.get(); }

  // Lifecycle -----------------------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // Contact begins: collecting. Contact lasts: banking at a chest, and a pickup refused at first (a heart
  // touched at full health) is offered again.
  void OnTriggerEnter2D(Engine::Collider2D& other) override;
  void OnTriggerStay2D(Engine::Collider2D& other) override;

  // Spawning and revival ------------------------------------------------------------------------------
  void Spawn(Character::Id characterID, const std::string& nickname,
             const Engine::AssetRef<Engine::Template>& weapon, std::int32_t maxHealth, bool isSetup);
  void Resurect();
  void Respawn(glm::vec2 position);
  void ForceDie() { setHealth(0); }
  void SetInvincible(float time);

  // Control -------------------------------------------------------------------------------------------
  void Move(glm::vec2 inputAxis);
  void ReleaseMove();
  void Shoot(glm::vec2 inputAxis);
  void ReleaseShoot();

  // Combat --------------------------------------------------------------------------------------------
  void CreditKillTo(Player& killer) const override;
  [[nodiscard]] Engine::Subscription SubscribeDeath(std::function<void()> handler) override;
  void AddStoleHealth(float damages);
  void AddKill(const Player& victim);
  // A bug killed: its reward score, and the kill label at its position.
  void AddKill(const Enemies::AEnemy& enemy);
  void AddPropDestruction();

  // Pickups and banking ---------------------------------------------------------------------------------
  // Takes the pickup if it gives this fighter anything; a dead fighter takes nothing.
  void Collect(Collectibles::ACollectible& pickup);
  // One physics step in a chest: the local fighter deposits one coin; a bot loses every carried coin.
  void Bank(Props::Chest& chest);
  // End of a normal match: the coin-saver upgrade's share of the carried coins becomes banked.
  void ComputeEndGameSavedCoins();
  [[nodiscard]] float interestRatio() const;

  // Power-ups ---------------------------------------------------------------------------------------------
  // Each kind calls its AddPowerUp overload once consumed and its RemovePowerUp overload when its time is up.
  // A kind already active only has its timer restarted (the new one is destroyed); otherwise the effect
  // starts and onPowerUpAdded is raised.
  void AddPowerUp(PowerUps::SpeedPowerUp& powerUp);
  void AddPowerUp(PowerUps::FireRatePowerUp& powerUp);
  void AddPowerUp(PowerUps::PickupMagnet& powerUp);
  void AddPowerUp(PowerUps::InfiniteAmmo& powerUp);
  void AddPowerUp(PowerUps::PickupMultiplier& powerUp);
  void AddPowerUp(PowerUps::Shield& powerUp);
  void AddPowerUp(PowerUps::Vampirisme& powerUp);
  void RemovePowerUp(PowerUps::SpeedPowerUp& powerUp);
  void RemovePowerUp(PowerUps::FireRatePowerUp& powerUp);
  void RemovePowerUp(PowerUps::PickupMagnet& powerUp);
  void RemovePowerUp(PowerUps::InfiniteAmmo& powerUp);
  void RemovePowerUp(PowerUps::PickupMultiplier& powerUp);
  void RemovePowerUp(PowerUps::Shield& powerUp);
  void RemovePowerUp(PowerUps::Vampirisme& powerUp);
  // True when a power-up of this kind is active: its timer restarts and `powerUp`'s object is destroyed.
  // Otherwise `powerUp`'s object goes under the power-up anchor and the answer is false.
  bool CheckAlreadyHaveThisPowerUp(PowerUps::APowerUp& powerUp);
  // Every active power-up ends at its own next frame (the map is left alone here).
  void RemoveAllPowerUps();

  // State ---------------------------------------------------------------------------------------------
  [[nodiscard]] const std::string& nickname() const { return m_nickname; }
  [[nodiscard]] std::int32_t characterId() const { return m_characterId; }
  [[nodiscard]] std::int32_t health() const override { return m_health; }
  void setHealth(std::int32_t value);
  [[nodiscard]] std::int32_t maxHealth() const { return m_maxHealth; }
  void setMaxHealth(std::int32_t value);
  [[nodiscard]] float speed() const { return m_effectiveSpeed; }
  [[nodiscard]] float bonusPowerUpSpeed() const { return m_bonusPowerUpSpeed; }
  void setBonusPowerUpSpeed(float value);
  [[nodiscard]] float bonusWeaponSpeed() const { return m_bonusWeaponSpeed; }
  void setBonusWeaponSpeed(float value);
  [[nodiscard]] std::int32_t coins() const { return m_coins; }
  void setCoins(std::int32_t value);
  [[nodiscard]] std::int32_t savedCoins() const { return m_savedCoins; }
  void setSavedCoins(std::int32_t value);
  [[nodiscard]] std::int32_t score() const { return m_score; }
  void setScore(std::int32_t value);
  [[nodiscard]] std::int32_t level() const { return m_level; }
  void setLevel(std::int32_t value);
  [[nodiscard]] std::int32_t scoreToReachForNextLevel() const { return scoreToReachForNextLevel_; }
  [[nodiscard]] bool isInvincible() const { return m_isInvincible; }
  void setIsInvincible(bool value);
  [[nodiscard]] float invincibleTimer() const { return invincibleTimer_; }
  [[nodiscard]] float damagesReduction() const override { return m_damageReduction; }
  void setDamagesReduction(float value);
  [[nodiscard]] float lastDamagedTime() const { return lastDamagedTime_; }
  [[nodiscard]] float vampirismeRatio() const { return m_vampirismeRatio; }
  void setVampirismeRatio(float value) { m_vampirismeRatio = value; }
  [[nodiscard]] float bonusFireRate() const { return m_bonusFireRate; }
  void setBonusFireRate(float value) { m_bonusFireRate = value; }
  [[nodiscard]] bool infiniteAmmos() const { return m_infiniteAmmos; }
  void setInfiniteAmmos(bool value) { m_infiniteAmmos = value; }
  [[nodiscard]] std::int32_t killCount() const { return killCount_; }
  [[nodiscard]] std::int32_t mobKillCount() const { return mobKillCount_; }
  [[nodiscard]] bool hasResurrect() const { return hasResurrect_; }
  [[nodiscard]] bool isBot() const { return isBot_; }
  [[nodiscard]] float damageMultiplier() const { return damageMultiplier_; }
  [[nodiscard]] std::int32_t pickupMultiplier() const { return m_pickupMultiplier; }
  void setPickupMultiplier(std::int32_t value) { m_pickupMultiplier = value; }

  [[nodiscard]] bool isAlive() const { return m_health > 0; }
  [[nodiscard]] bool canShoot() const { return isAlive(); }
  [[nodiscard]] bool canMove() const { return isAlive(); }
  [[nodiscard]] bool canTakeDamages() const override { return isAlive() && !m_isInvincible; }
  [[nodiscard]] bool takesLevelScaledDamages() const override { return isLocal(); }
  [[nodiscard]] bool isLocal() const { return !isBot_; }
  [[nodiscard]] bool haveVampirisme() const { return m_vampirismeRatio > 0.0f; }

  [[nodiscard]] glm::vec2 position() const;
  [[nodiscard]] glm::vec2 bodyVelocity() const;
  [[nodiscard]] float bodySpeed() const;
  [[nodiscard]] glm::vec2 cameraTarget() const;
  [[nodiscard]] glm::vec2 shotPivot() const;

  [[nodiscard]] bool isMoving() const;
  [[nodiscard]] glm::vec2 moveAxis() const;
  [[nodiscard]] Direction moveDirection() const;
  [[nodiscard]] bool isShooting() const;
  [[nodiscard]] glm::vec2 shootAxis() const;
  [[nodiscard]] Direction shootDirection() const;
  void setPhysicsEnabled(bool enabled);

  [[nodiscard]] Components::PlayerAnimations* animations() const;
  [[nodiscard]] Engine::Rigidbody2D* rigidbody() const;
  [[nodiscard]] Components::Controllers::APlayerController* controller() const;

  // The held weapon; none until one is held.
  [[nodiscard]] Weapons::AWeapon* weapon() const;
  // Holds `value` (see the weapon rules in the source); none is ignored.
  void setWeapon(Weapons::AWeapon* value);
  // Holds a new instance of a weapon template; a template without a weapon holds nothing new.
  void HoldNewWeapon(const Engine::AssetRef<Engine::Template>& weaponTemplate);
  // Holds a new instance of the configured default weapon at level 0.
  void HoldDefaultWeapon();

 protected:
  bool ApplyHit(std::int32_t value) override;
  bool ApplyStep(std::int32_t points) override;

 private:
  void ShowKillFeedback(const Engine::AssetRef<Engine::Template>& label, glm::vec2 position,
                        std::int32_t coins);
  // The part every damaging call shares once health has changed; true when it killed.
  bool EndHit();
  void ResetCommonProperties();
  void OnDeath();
  void PlayHitSound();
  void OrientWeaponHandler(glm::vec2 inputAxis);
  void ShowHeldWeapon(Direction facing);
  void UpdateEffectiveSpeed();
  void ShowCharacter(Character::Id characterID);
  void UpdateInvincibility();
  void UpdateInterest();
  void ComputeInterest();
  void ListPowerUp(PowerUps::APowerUp& powerUp);
  void UnlistPowerUp(const PowerUps::APowerUp& powerUp);

  static inline Engine::Ref<Player> localPlayer_;

  std::string m_nickname;
  std::int32_t m_characterId = 0;
  std::int32_t m_maxHealth = 100;
  std::int32_t m_health = 0;
  float m_effectiveSpeed = 0.0f;
  std::int32_t m_coins = 0;
  std::int32_t m_savedCoins = 0;
  std::int32_t m_score = 0;
  std::int32_t m_level = 0;
  bool m_isInvincible = false;
  float m_bonusPowerUpSpeed = 0.0f;
  float m_bonusWeaponSpeed = 0.0f;
  bool m_infiniteAmmos = false;
  float m_damageReduction = 0.0f;
  float m_bonusFireRate = 0.0f;
  std::int32_t m_pickupMultiplier = 1;
  float m_vampirismeRatio = 0.0f;

  Engine::Ref<Weapons::AWeapon> weapon_;
  Engine::Ref<Engine::Rigidbody2D> rigidbody_;
  Engine::Ref<Components::PlayerAnimations> animations_;
  Engine::Ref<Components::Controllers::APlayerController> controller_;
  bool isBot_ = false;
  bool hasResurrect_ = false;
  float lastDamagedTime_ = 0.0f;
  std::int32_t scoreToReachForNextLevel_ = 0;
  float invincibleTimer_ = 0.0f;
  std::int32_t mobKillCount_ = 0;
  std::int32_t killCount_ = 0;
  float interestTimer_ = 0.0f;
  float damageMultiplier_ = 1.0f;
  float pendingStoleHealth_ = 0.0f;
};

}  // namespace Game::Entities
