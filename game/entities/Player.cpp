/*
 * Runs one fighter, local or bot, through spawning, damage, death and revival, along with its
 * coins, score, weapon and power-ups. Spawn reads the controller first, because the bot flag
 * steers sounds, banking, interest and the damage multiplier. Hits arrive from ADamageable in
 * ApplyHit or ApplyStep, both end in EndHit, and a fatal one goes on to OnDeath. Movement and aim
 * live in the animations component: Move and Shoot write them and the direction getters read them
 * back. Health, coins and level change through setters that raise events and refresh the UI, so
 * writing those fields directly would leave listeners stale.
 */
#include "game/entities/Player.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/entities/collectibles/ACollectible.h"
#include "game/entities/collectibles/LootHelper.h"
#include "game/entities/collectibles/ScoringHelper.h"
#include "game/entities/components/CharacterSheet.h"
#include "game/entities/components/PlayerAnimations.h"
#include "game/entities/components/PlayerUI.h"
#include "game/entities/components/controllers/APlayerController.h"
#include "game/entities/enemies/AEnemy.h"
#include "game/entities/powerups/FireRatePowerUp.h"
#include "game/entities/powerups/InfiniteAmmo.h"
#include "game/entities/powerups/PickupMagnet.h"
#include "game/entities/powerups/PickupMultiplier.h"
#include "game/entities/powerups/Shield.h"
#include "game/entities/powerups/SpeedPowerUp.h"
#include "game/entities/powerups/Vampirisme.h"
#include "game/entities/props/Chest.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/match/GameEntities.h"
#include "game/presentation/PlayerSounds.h"
#include "game/presentation/SoundsManager.h"
#include "game/types/GeometryHelper.h"
#include "game/types/MathHelper.h"
#include "game/ui/KillFeedback.h"

namespace Game::Entities {

ENGINE_REGISTER_TYPE(Player, ADamageable);

using Components::PlayerAnimations;
using Helpers::GeometryHelper;
using Helpers::MathHelper;

namespace {
constexpr glm::vec2 kZero{0.0f, 0.0f};

// The unsigned angle in degrees between two vectors; 0 when either is zero.
float UnsignedAngle(glm::vec2 from, glm::vec2 to) {
  const float lengths = glm::length(from) * glm::length(to);
  if (lengths <= 0.0f) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN.
  const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
  return std::acos(cosine) * 57.29578f;
}

const GameConfig& Config() {
  return GameManager::config();
}
}  // namespace

void Player::Describe(Engine::TypeBuilder<Player>& type) {
  type.field("UI", &Player::UI)
      .field("m_cameraTarget", &Player::m_cameraTarget)
      .field("m_characterRootObject", &Player::m_characterRootObject)
      .field("m_weaponRootObject", &Player::m_weaponRootObject)
      .field("m_powerUpsRootObject", &Player::m_powerUpsRootObject)
      .field("m_weaponHandler", &Player::m_weaponHandler)
      .field("m_localRing", &Player::m_localRing)
      .field("m_botRing", &Player::m_botRing)
      .field("m_sideWeaponRenderer", &Player::m_sideWeaponRenderer)
      .field("m_frontWeaponRenderer", &Player::m_frontWeaponRenderer)
      .field("m_characterRenderer", &Player::m_characterRenderer)
      .field("m_bodyCollider", &Player::m_bodyCollider)
      .field("m_playerSounds", &Player::m_playerSounds);
}

// --- Lifecycle -----------------------------------------------------------------------------------------

void Player::Awake() {
  // Either component may be absent: the methods below test for null and fall back to zero axes, a
  // Down facing and the transform's position.
  animations_ = GetComponent<PlayerAnimations>();
  rigidbody_ = GetComponent<Engine::Rigidbody2D>();
  m_pickupMultiplier = 1;
}

void Player::Start() {
  if (isLocal()) onInterestRationValueChanged.Raise();
  GameEntities::Add(*this);
}

void Player::Update() {
  // Skipped while shooting, since Shoot already faces the gun along the aim and the walking
  // direction would override it every frame.
  if (!isShooting()) ShowHeldWeapon(moveDirection());
  UpdateInvincibility();
  UpdateInterest();
}

void Player::UpdateInvincibility() {
  // Zero or less means no countdown is running, so the flag is cleared once, on the frame the
  // timer runs out.
  if (invincibleTimer_ <= 0.0f) return;
  invincibleTimer_ -= Engine::Time::deltaTime();
  if (invincibleTimer_ <= 0.0f) setIsInvincible(false);
}

void Player::OnDestroy() {
  onPlayerRemoved.Raise(this);
  // Only the fighter that is the local one clears the shared reference; a bot being removed must
  // leave it alone.
  if (localPlayer_ == this) localPlayer_.reset();
}

// --- Spawning and revival ------------------------------------------------------------------------------

void Player::Spawn(Character::Id characterID, const std::string& nickname,
                   const Engine::AssetRef<Engine::Template>& weapon, std::int32_t maxHealth, bool isSetup) {
  controller_ = GetComponent<Components::Controllers::APlayerController>();
  // A fighter without a controller counts as local. This has to be settled before the rings, the
  // UI and setLevel below, which depend on it.
  isBot_ = controller_ && controller_->drivesBot();
  if (UI) UI->setIsLocalPlayer(!isBot_);
  if (!isBot_) localPlayer_ = this;
  if (m_localRing) m_localRing->SetActive(!isBot_);
  if (m_botRing) m_botRing->SetActive(isBot_);
  ShowCharacter(characterID);
  m_nickname = nickname;
  gameObject().setName(nickname);
  if (UI) UI->setNickanme(nickname);
  m_characterId = static_cast<std::int32_t>(characterID);
  // The order of the next three calls matters: the reset refills health to the maximum set here,
  // and the weapon comes after it because the reset puts the speed back to the default, which
  // would wipe the weapon's bonus.
  setMaxHealth(maxHealth);
  ResetCommonProperties();
  HoldNewWeapon(weapon);
  setCoins(0);
  setSavedCoins(0);
  // Level before score: setLevel computes the threshold of the next level and setScore compares
  // with it at once, so swapping them would test the score against a stale threshold.
  setLevel(0);
  setScore(0);
  hasResurrect_ = false;
  onPlayerAdded.Raise(this);
  if (!isSetup) SetInvincible(Config().player.spawnInvincibilityTime);
}

// Revives the fighter in place with its coins, score and level kept, and its weapon reset rather
// than replaced. Respawn, in contrast, moves it and starts all of these over.
void Player::Resurect() {
  ResetCommonProperties();
  hasResurrect_ = true;
  if (Weapons::AWeapon* held = weapon()) held->ResetWeapon();
  SetInvincible(Config().player.spawnInvincibilityTime);
  if (Audio::PlayerSounds* sounds = m_playerSounds.get()) sounds->PlayReviveSound();
  onPlayerRevive.Raise(this);
}

void Player::Respawn(glm::vec2 position) {
  // Moved through the body when there is one, because position() reads the body and not the
  // transform.
  if (rigidbody_) {
    rigidbody_->setPosition(position);
  } else {
    transform().setPosition(position);
  }
  ResetCommonProperties();
  HoldDefaultWeapon();
  setCoins(0);
  setSavedCoins(0);
  setLevel(0);
  setScore(0);
  killCount_ = 0;
  mobKillCount_ = 0;
  hasResurrect_ = false;
  SetInvincible(Config().player.spawnInvincibilityTime);
  if (Audio::PlayerSounds* sounds = m_playerSounds.get()) sounds->PlayReviveSound();
  onPlayerRevive.Raise(this);
}

// The new time replaces what was left of an earlier one and is not added to it; zero or less ends
// the invincibility at once.
void Player::SetInvincible(float time) {
  invincibleTimer_ = time;
  setIsInvincible(time > 0.0f);
}

void Player::ResetCommonProperties() {
  setHealth(m_maxHealth);
  // The speed bonuses count again only the next time either of them is set.
  m_effectiveSpeed = Config().player.defaultSpeed;
  if (PlayerAnimations* animations = animations_.get()) {
    animations->setIsDead(false);
    animations->setIsShooting(false);
    animations->setIsMoving(false);
    animations->setMoveAxis(kZero);
    animations->setShootAxis(kZero);
  }
  // Undoes what OnDeath disabled; without it a revived fighter would keep a kinematic body and a
  // disabled collider.
  setPhysicsEnabled(true);
  interestTimer_ = 0.0f;
  ClearDamageCredit();
}

void Player::ShowCharacter(Character::Id characterID) {
  if (!m_characterRenderer) return;
  const auto& characters = GameManager::assets().characters;
  // A negative id turns into a huge unsigned index, so the single bound check below rejects it too
  // and the sheet stays as it was.
  const auto index = static_cast<std::size_t>(characterID);
  if (index >= characters.size()) return;
  if (auto* sheet = m_characterRenderer->GetComponent<Components::CharacterSheet>())
    sheet->SetSheet(characters[index].sheet);
}

// --- Control -------------------------------------------------------------------------------------------

void Player::Move(glm::vec2 inputAxis) {
  PlayerAnimations* animations = animations_.get();
  if (isDead()) {
    // Input may still arrive after death: the walk is stopped once, and later calls find isMoving
    // false and do nothing.
    if (isMoving()) ReleaseMove();
    return;
  }
  if (rigidbody_) rigidbody_->AddForce(inputAxis * m_effectiveSpeed);
  if (animations) {
    animations->setMoveAxis(inputAxis);
    animations->setIsMoving(true);
  }
}

void Player::ReleaseMove() {
  if (PlayerAnimations* animations = animations_.get()) {
    animations->setIsMoving(false);
    animations->setMoveAxis(kZero);
  }
}

void Player::Shoot(glm::vec2 inputAxis) {
  // Must come before setShootAxis below: shootAxis() reads the stored value, and after the write
  // the two would be equal and listeners would hear nothing.
  if (isLocal() && inputAxis != shootAxis()) onAimAxisChanged.Raise(inputAxis);
  if (isDead()) return;
  if (PlayerAnimations* animations = animations_.get()) {
    animations->setShootAxis(inputAxis);
    animations->setIsShooting(true);
  }
  // Needs the axis stored above, since the facing it works from is read back from the animations.
  OrientWeaponHandler(inputAxis);
  Weapons::AWeapon* held = weapon();
  if (!held || !held->canShoot()) return;
  held->Shoot(inputAxis);
  if (isLocal()) onAmmoCountChanged.Raise();
  if (!held->isEmpty()) return;
  if (Audio::PlayerSounds* sounds = m_playerSounds.get()) sounds->PlayEmptySound();
  // The replacement destroys the emptied weapon, so held must not be used after this call.
  HoldDefaultWeapon();
}

// Turns the handler by the signed angle between the aim and the way the sprite points. Facing down
// with an aim of (0.6, -0.8), the reference is (0, -1), the dot product 0.8 and the angle about
// 36.9 degrees, positive because x is above 0. Facing up keeps the same reference, so an aim of
// (0, 1) gives 180 degrees, negated because x is not above 0.
void Player::OrientWeaponHandler(glm::vec2 inputAxis) {
  if (!m_weaponHandler) return;
  const Direction facing = shootDirection();
  const bool sideways = facing == Direction::Right || facing == Direction::Left;
  const glm::vec2 reference =
      sideways ? GeometryHelper::GetVectorForDirection(facing) : glm::vec2{0.0f, -1.0f};
  const float signSource = sideways ? inputAxis.y : inputAxis.x;
  const float angle = UnsignedAngle(inputAxis, reference);
  const float rotation = signSource > 0.0f ? angle : -angle;
  // Facing left the side sprite is mirrored (ShowHeldWeapon), and a mirrored gun turns the other way.
  m_weaponHandler->transform().setLocalRotation(facing == Direction::Left ? -rotation : rotation);
  ShowHeldWeapon(facing);
}

// The side sprite points right and the front one down: the gun is seen from the side when the fighter
// faces left or right (mirrored for left), from the front when it faces up or down, so it points where
// the shot goes.
void Player::ShowHeldWeapon(Direction facing) {
  const bool sideways = facing == Direction::Right || facing == Direction::Left;
  if (m_sideWeaponRenderer) m_sideWeaponRenderer->setEnabled(sideways);
  if (m_frontWeaponRenderer) m_frontWeaponRenderer->setEnabled(!sideways);
  if (m_weaponHandler)
    m_weaponHandler->transform().setLocalScale({facing == Direction::Left ? -1.0f : 1.0f, 1.0f});
}

void Player::ReleaseShoot() {
  if (isLocal()) onAimAxisChanged.Raise(kZero);
  if (PlayerAnimations* animations = animations_.get()) {
    animations->setIsShooting(false);
    animations->setShootAxis(kZero);
  }
  // Only the tilt is undone here; with the shooting flag cleared, Update goes back to showing the
  // gun along the walking direction.
  if (m_weaponHandler) m_weaponHandler->transform().setLocalRotation(0.0f);
}

// --- Combat --------------------------------------------------------------------------------------------

bool Player::ApplyHit(std::int32_t value) {
  // Truncated whatever its sign: a reduction above the hit heals, as authored data must avoid.
  const auto dealt = static_cast<std::int32_t>(std::trunc(static_cast<float>(value) - m_damageReduction));
  // A hit of 10 with a reduction of 2.5 leaves 7.5, truncated to 7 points; setHealth keeps the
  // result between 0 and the maximum.
  setHealth(m_health - dealt);
  PlayHitSound();
  return EndHit();
}

// A step with no whole point due leaves health and sound alone, but EndHit still records the time
// and triggers the hit animation.
bool Player::ApplyStep(std::int32_t points) {
  if (points >= 1) {
    setHealth(m_health - points);
    PlayHitSound();
  }
  return EndHit();
}

// Shared end of both kinds of hit. OnDeath has already run when this answers true, so the kill
// credit the dealer then passes on comes after the death events.
bool Player::EndHit() {
  lastDamagedTime_ = static_cast<float>(Engine::Time::time());
  if (animations_) animations_->TriggerHit();
  if (m_health > 0) return false;
  OnDeath();
  return true;
}

void Player::CreditKillTo(Player& killer) const {
  killer.AddKill(*this);
}

// OnDeath clears the subscribers after raising, so a handler hears one death and has to subscribe
// again after a revival.
Engine::Subscription Player::SubscribeDeath(std::function<void()> handler) {
  return onDeath.Subscribe(std::move(handler));
}

void Player::AddStoleHealth(float damages) {
  if (isDead()) return;
  // Fractions carry over between hits: with a ratio of 0.25, damage of 10 adds 2.5, heals 2 and
  // leaves 0.5 pending. At full health the whole points are still spent, because setHealth cuts
  // off the excess.
  pendingStoleHealth_ += m_vampirismeRatio * damages;
  const auto whole = static_cast<std::int32_t>(std::trunc(pendingStoleHealth_));
  if (whole < 1) return;
  setHealth(m_health + whole);
  pendingStoleHealth_ -= static_cast<float>(whole);
}

void Player::PlayHitSound() {
  Audio::PlayerSounds* sounds = m_playerSounds.get();
  if (!sounds) return;
  if (isBot_) {
    sounds->PlayBotHitSound();
  } else {
    sounds->PlayPlayerHitSound();
  }
}

void Player::OnDeath() {
  if (animations_) animations_->setIsDead(true);
  setPhysicsEnabled(false);
  // The default weapon is neither dropped nor replaced. For others, id and level are read before
  // Drop gives the weapon away; an id outside the catalogue makes at() throw, and a level past the
  // end takes the last template, so level 5 with three templates uses index 2.
  if (Weapons::AWeapon* held = weapon(); held && !held->isDefaultWeapon()) {
    // The dropped weapon becomes a pickup; the fighter keeps a fresh copy of it, at its level.
    const auto& levels = GameManager::assets().weapons.at(static_cast<std::size_t>(held->id())).levels;
    const auto level = static_cast<std::size_t>(std::max(held->level(), 0));
    held->Drop();
    if (!levels.empty()) HoldNewWeapon(levels[std::min(level, levels.size() - 1)]);
  }
  // Half the carried coins, rounded down, become loot: 15 give 7.
  if (m_coins > 0) Helpers::LootHelper::DropCoins(position(), m_coins / 2);
  RemoveAllPowerUps();
  onDeath.Raise();
  onDeath.Clear();
  if (Audio::PlayerSounds* sounds = m_playerSounds.get()) {
    if (isBot_) {
      sounds->PlayBotDeathSound();
    } else {
      sounds->PlayDeathSound();
    }
  }
  // The second argument is null because the killer is not known here; onKillCredited names both
  // sides once the dealer has credited the kill.
  onPlayerKilled.Raise(this, nullptr);
}

void Player::AddKill(const Player& victim) {
  // A fighter that died before its shot landed earns nothing.
  if (isDead()) return;
  const GameConfig::GameSettings& game = Config().game;
  setScore(MathHelper::SaturatingAdd(m_score, game.scorePerPlayerKillBaseValue));
  // Computed after setScore, which may have raised the level: with a base of 5, a kill that lifts
  // the fighter from level 0 to 1 pays 5 * 2 = 10 coins.
  const std::int32_t reward = game.coinsPerPlayerKillValueBase * (m_level + 1);
  setCoins(MathHelper::SaturatingAdd(m_coins, reward));
  killCount_ = MathHelper::SaturatingAdd(killCount_, 1);
  onKillCredited.Raise(this, &victim);
  if (isBot_) return;
  if (Audio::PlayerSounds* sounds = m_playerSounds.get()) sounds->PlayKillSound();
  GameManager::datas().setFirstEnemyKilled(true);
  ShowKillFeedback(GameManager::assets().killFeedback, victim.position(), reward);
}

void Player::AddKill(const Enemies::AEnemy& enemy) {
  if (isDead()) return;
  setScore(MathHelper::SaturatingAdd(m_score, enemy.rewardScore()));
  mobKillCount_ = MathHelper::SaturatingAdd(mobKillCount_, 1);
  // A flat single coin, without the level factor that a fighter kill has.
  setCoins(MathHelper::SaturatingAdd(m_coins, 1));
  if (!isBot_) ShowKillFeedback(GameManager::assets().mobKillFeedback, enemy.transform().position(), 1);
}

// The label shows the coins the kill earned.
void Player::ShowKillFeedback(const Engine::AssetRef<Engine::Template>& label, glm::vec2 position,
                              std::int32_t coins) {
  Engine::GameObject* shown = GameEntities::AddEffect(label, position);
  if (auto* feedback = shown ? shown->GetComponent<UI::KillFeedback>() : nullptr) feedback->Configure(coins);
}

void Player::AddPropDestruction() {
  if (isAlive()) setScore(MathHelper::SaturatingAdd(m_score, Config().game.scorePerPropDestroyedValue));
}

// --- Pickups and banking ------------------------------------------------------------------------------

void Player::OnTriggerEnter2D(Engine::Collider2D& other) {
  if (auto* pickup = other.GetComponent<Collectibles::ACollectible>()) Collect(*pickup);
}

// Runs while the overlap lasts, so a pickup refused on entry gets another chance without the
// fighter stepping out and back in. Chests are handled here alone, so banking repeats for as long
// as the fighter stands in one.
void Player::OnTriggerStay2D(Engine::Collider2D& other) {
  if (other.CompareTag("Chest")) {
    if (auto* chest = other.GetComponent<Props::Chest>()) Bank(*chest);
    return;
  }
  if (auto* pickup = other.GetComponent<Collectibles::ACollectible>()) Collect(*pickup);
}

void Player::Collect(Collectibles::ACollectible& pickup) {
  // GiveTo is tested last, so a dead fighter or an uncollectable pickup does not reach it; when it
  // answers false the pickup stays, with no event or sound.
  if (isDead() || !pickup.isCollectable() || !pickup.GiveTo(*this)) return;
  onCollect.Raise(&pickup);
  if (Audio::PlayerSounds* sounds = m_playerSounds.get()) pickup.PlayCollectSound(*sounds);
  // Kept last because the listeners and the sound above still use the pickup.
  pickup.Collect();
}

void Player::Bank(Props::Chest& chest) {
  if (isDead()) return;
  if (isBot_) {
    // A bot banks nothing: its whole purse is removed and reported as lost. This check keeps the
    // event from firing again on every step it stays.
    if (m_coins == 0) return;
    const std::int32_t lost = m_coins;
    setCoins(0);
    onCoinsLostAtChest.Raise(this, lost);
    return;
  }
  // An empty purse gets through only while the chest is open.
  if (chest.full() || (m_coins <= 0 && !chest.open())) return;
  const std::int32_t carried = m_coins;
  // The answer of AddCoins is taken as the coins left over: carrying 30 with 10 returned keeps 10
  // in hand and banks 20. The old amount has to be saved first, since setCoins overwrites m_coins.
  setCoins(chest.AddCoins(carried));
  setSavedCoins(MathHelper::SaturatingAdd(m_savedCoins, carried - m_coins));
  if (Audio::PlayerSounds* sounds = m_playerSounds.get()) sounds->PlayDepositSound();
}

// --- Power-ups -----------------------------------------------------------------------------------------

bool Player::CheckAlreadyHaveThisPowerUp(PowerUps::APowerUp& powerUp) {
  // A second power-up of an active kind restarts the first one's timer and is destroyed. Answering
  // true makes the AddPowerUp overloads stop, so bonuses of one kind do not stack. An entry whose
  // power-up is gone counts as absent.
  if (auto active = powerUps.find(powerUp.id); active != powerUps.end() && active->second) {
    active->second->ResetTimer();
    Engine::Destroy(&powerUp.gameObject());
    return true;
  }
  Engine::Transform& anchor = m_powerUpsRootObject ? m_powerUpsRootObject->transform() : transform();
  powerUp.transform().SetParent(&anchor);
  powerUp.transform().setLocalPosition(kZero);
  return false;
}

void Player::ListPowerUp(PowerUps::APowerUp& powerUp) {
  powerUps[powerUp.id] = &powerUp;
  onPowerUpAdded.Raise(&powerUp);
}

void Player::UnlistPowerUp(const PowerUps::APowerUp& powerUp) {
  // Compares the instance as well as the kind, so removing an old power-up cannot unlist a newer
  // one stored under the same id.
  if (auto entry = powerUps.find(powerUp.id); entry != powerUps.end() && entry->second.get() == &powerUp)
    powerUps.erase(entry);
}

void Player::RemoveAllPowerUps() {
  for (auto& [kind, powerUp] : powerUps)
    if (powerUp) powerUp->ForceRemove();
}

void Player::AddPowerUp(PowerUps::SpeedPowerUp& powerUp) {
  if (CheckAlreadyHaveThisPowerUp(powerUp)) return;
  // The bonus is set and not added, which lets RemovePowerUp put it back to a plain 0.
  setBonusPowerUpSpeed(powerUp.bonusSpeed());
  ListPowerUp(powerUp);
}

void Player::AddPowerUp(PowerUps::FireRatePowerUp& powerUp) {
  if (CheckAlreadyHaveThisPowerUp(powerUp)) return;
  setBonusFireRate(powerUp.fireRateBonus());
  ListPowerUp(powerUp);
}

void Player::AddPowerUp(PowerUps::PickupMagnet& powerUp) {
  if (CheckAlreadyHaveThisPowerUp(powerUp)) return;
  ListPowerUp(powerUp);
}

void Player::AddPowerUp(PowerUps::InfiniteAmmo& powerUp) {
  if (CheckAlreadyHaveThisPowerUp(powerUp)) return;
  setInfiniteAmmos(true);
  ListPowerUp(powerUp);
}

void Player::AddPowerUp(PowerUps::PickupMultiplier& powerUp) {
  if (CheckAlreadyHaveThisPowerUp(powerUp)) return;
  setPickupMultiplier(powerUp.multiplier());
  ListPowerUp(powerUp);
}

void Player::AddPowerUp(PowerUps::Shield& powerUp) {
  if (CheckAlreadyHaveThisPowerUp(powerUp)) return;
  setDamagesReduction(powerUp.damageResistance());
  ListPowerUp(powerUp);
}

void Player::AddPowerUp(PowerUps::Vampirisme& powerUp) {
  if (CheckAlreadyHaveThisPowerUp(powerUp)) return;
  setVampirismeRatio(powerUp.stealRatio());
  ListPowerUp(powerUp);
}

void Player::RemovePowerUp(PowerUps::SpeedPowerUp& powerUp) {
  setBonusPowerUpSpeed(0.0f);
  UnlistPowerUp(powerUp);
}

void Player::RemovePowerUp(PowerUps::FireRatePowerUp& powerUp) {
  setBonusFireRate(0.0f);
  UnlistPowerUp(powerUp);
}

void Player::RemovePowerUp(PowerUps::PickupMagnet& powerUp) {
  UnlistPowerUp(powerUp);
}

void Player::RemovePowerUp(PowerUps::InfiniteAmmo& powerUp) {
  setInfiniteAmmos(false);
  UnlistPowerUp(powerUp);
}

void Player::RemovePowerUp(PowerUps::PickupMultiplier& powerUp) {
  // The neutral value is 1, as in Awake, because this is a factor and not an added bonus.
  setPickupMultiplier(1);
  UnlistPowerUp(powerUp);
}

// The credit the shield built up on per-step damage ends with it.
void Player::RemovePowerUp(PowerUps::Shield& powerUp) {
  setDamagesReduction(0.0f);
  ClearDamageCredit();
  UnlistPowerUp(powerUp);
}

void Player::RemovePowerUp(PowerUps::Vampirisme& powerUp) {
  setVampirismeRatio(0.0f);
  UnlistPowerUp(powerUp);
}

void Player::UpdateInterest() {
  // In all these cases the timer stands still and no event is raised.
  if (isBot_ || isDead() || GameManager::datas().bankInterestBonusLevel() < 1) return;
  const float period = Config().player.interestTime;
  interestTimer_ += Engine::Time::deltaTime();
  if (interestTimer_ >= period) {
    // Subtracting the period keeps the overshoot: with a period of 10, a timer at 10.25 goes on
    // from 0.25. At most one payout is made per frame.
    interestTimer_ -= period;
    ComputeInterest();
  }
  onInterestRationValueChanged.Raise();
}

void Player::ComputeInterest() {
  const auto& rates = Config().player.interests;
  const auto level = static_cast<std::size_t>(GameManager::datas().bankInterestBonusLevel());
  if (level >= rates.size()) return;
  // Widened to 64 bits so a large balance times the rate does not overflow. The fraction is
  // dropped: 250 saved at a rate of 5 gives 1250 / 100 = 12.
  const std::int64_t interest = static_cast<std::int64_t>(m_savedCoins) * rates[level] / 100;
  setSavedCoins(MathHelper::SaturatingAdd(m_savedCoins, static_cast<std::int32_t>(interest)));
}

float Player::interestRatio() const {
  const float period = Config().player.interestTime;
  return period > 0.0f ? interestTimer_ / period : 0.0f;
}

// Moves a share of the coins still carried into the saved ones, taking it out of the purse so it
// is not counted twice. At 10 percent, 25 coins give 2.5 and save 2, while 35 give 3.5 and save 4.
// A bonus level below 1 or past the configured list saves nothing.
void Player::ComputeEndGameSavedCoins() {
  const GameDatas& datas = GameManager::datas();
  const auto& shares = Config().game.coinsSaverBonusPercentagePerLevel;
  const auto level = static_cast<std::size_t>(datas.coinSaverBonusLevel());
  if (datas.coinSaverBonusLevel() < 1 || level >= shares.size()) return;
  // The product in integers, the division in floating point; an exact half goes to the even neighbour.
  const double exact = static_cast<double>(static_cast<std::int64_t>(m_coins) * shares[level]) / 100.0;
  const auto share = static_cast<std::int32_t>(std::nearbyint(exact));
  setSavedCoins(MathHelper::SaturatingAdd(m_savedCoins, share));
  setCoins(m_coins - share);
}

// --- Plain setters -------------------------------------------------------------------------------------

void Player::setHealth(std::int32_t value) {
  // The upper bound is raised to at least 0 because std::clamp needs its bounds in order.
  m_health = std::clamp(value, 0, std::max(m_maxHealth, 0));
  if (UI) UI->setHealth(m_health);
  onHealthValueChanged.Raise();
}

// Leaves the current health as it is; Spawn follows with ResetCommonProperties, which refills it.
void Player::setMaxHealth(std::int32_t value) {
  m_maxHealth = value;
  if (UI) UI->setMaxHealth(value);
}

void Player::setBonusPowerUpSpeed(float value) {
  m_bonusPowerUpSpeed = value;
  UpdateEffectiveSpeed();
}

void Player::setBonusWeaponSpeed(float value) {
  m_bonusWeaponSpeed = value;
  UpdateEffectiveSpeed();
}

void Player::UpdateEffectiveSpeed() {
  const GameConfig::PlayerConfig& player = Config().player;
  // Only the sum is capped: a default of 10 with bonuses of 4 and 1 makes 15, cut to 12 if that is
  // the maximum. The bonuses keep their full values, so removing one recomputes correctly.
  m_effectiveSpeed =
      std::min(player.defaultSpeed + m_bonusPowerUpSpeed + m_bonusWeaponSpeed, player.maxSpeed);
}

void Player::setCoins(std::int32_t value) {
  m_coins = value;
  onCoinsValueChanged.Raise();
  if (UI) UI->setCoins(value);
}

void Player::setSavedCoins(std::int32_t value) {
  m_savedCoins = value;
  onSavedCoinsValueChanged.Raise();
}

void Player::setScore(std::int32_t value) {
  m_score = value;
  onScoreValueChanged.Raise();
  // One call gains at most one level, even when the score passes several thresholds; the next call
  // tests the new threshold that setLevel has stored.
  if (m_level < Config().game.playerMaxLevel && m_score >= scoreToReachForNextLevel_) setLevel(m_level + 1);
}

void Player::setLevel(std::int32_t value) {
  const GameConfig& config = Config();
  m_level = value;
  scoreToReachForNextLevel_ =
      Helpers::ScoringHelper::ScoreForLevel(value + 1, config.game.levelScoreValueBase);
  if (UI) UI->setRank(value);
  // Level 0 is what Spawn and Respawn set, so it plays no sound.
  if (value > 0) Audio::SoundsManager::PlayLevelUpSound();
  // The list needs an entry for each level from 0 to playerMaxLevel, or at() throws for a bot that
  // reaches the missing one.
  if (isBot_) damageMultiplier_ = config.bots.damageMultipliers.at(static_cast<std::size_t>(value));
  onLevelValueChanged.Raise();
}

void Player::setIsInvincible(bool value) {
  m_isInvincible = value;
  if (animations_) animations_->setIsInvulnerable(value);
}

void Player::setDamagesReduction(float value) {
  m_damageReduction = value;
  if (UI) UI->setShielded(value != 0.0f);
}

// --- Derived state -------------------------------------------------------------------------------------

glm::vec2 Player::position() const {
  return rigidbody_ ? rigidbody_->position() : transform().position();
}

glm::vec2 Player::bodyVelocity() const {
  return rigidbody_ ? rigidbody_->velocity() : kZero;
}

float Player::bodySpeed() const {
  return glm::length(bodyVelocity());
}

glm::vec2 Player::cameraTarget() const {
  // Drawn between physics steps, as the fighter is, so the view glides with it at any frame rate.
  return m_cameraTarget ? m_cameraTarget->transform().drawPosition() : transform().drawPosition();
}

glm::vec2 Player::shotPivot() const {
  return m_weaponHandler ? m_weaponHandler->transform().position() : position();
}

Components::PlayerAnimations* Player::animations() const {
  return animations_.get();
}
Engine::Rigidbody2D* Player::rigidbody() const {
  return rigidbody_.get();
}
Components::Controllers::APlayerController* Player::controller() const {
  return controller_.get();
}
Weapons::AWeapon* Player::weapon() const {
  return weapon_.get();
}

bool Player::isMoving() const {
  return animations_ && animations_->isMoving();
}
glm::vec2 Player::moveAxis() const {
  return animations_ ? animations_->moveAxis() : kZero;
}
Types::Direction Player::moveDirection() const {
  return animations_ ? animations_->moveDirection() : Direction::Down;
}
bool Player::isShooting() const {
  return animations_ && animations_->isShooting();
}
glm::vec2 Player::shootAxis() const {
  return animations_ ? animations_->shootAxis() : kZero;
}
Types::Direction Player::shootDirection() const {
  return animations_ ? animations_->shootDirection() : Direction::Down;
}

void Player::setPhysicsEnabled(bool enabled) {
  if (m_bodyCollider) m_bodyCollider->setEnabled(enabled);
  Engine::Rigidbody2D* body = rigidbody_.get();
  if (!body) return;
  if (enabled) {
    body->setBodyType(Engine::RigidbodyType2D::Dynamic);
    body->WakeUp();
  } else {
    body->setBodyType(Engine::RigidbodyType2D::Kinematic);
    // A kinematic body ignores forces but still moves by its velocity, so that is cleared to keep
    // a dead fighter in place.
    body->setVelocity(kZero);
  }
}

// --- Weapon --------------------------------------------------------------------------------------------

void Player::HoldNewWeapon(const Engine::AssetRef<Engine::Template>& weaponTemplate) {
  // An unset template changes nothing, and the current weapon stays in hand.
  if (!weaponTemplate) return;
  Engine::Transform* parent = m_weaponRootObject ? &m_weaponRootObject->transform() : &transform();
  Engine::GameObject* object = Engine::Instantiate(weaponTemplate, parent, parent->position());
  auto* held = object->GetComponent<Weapons::AWeapon>();
  if (!held) {
    // Weapon templates without a weapon behaviour are still stand-ins: nothing to hold.
    Engine::Destroy(object);
    return;
  }
  setWeapon(held);
}

void Player::HoldDefaultWeapon() {
  const auto id = static_cast<std::size_t>(Config().player.defaultWeapon);
  const auto& weapons = GameManager::assets().weapons;
  // If the catalogue lacks the default weapon or its levels, the weapon already held is kept.
  if (id < weapons.size() && !weapons[id].levels.empty()) HoldNewWeapon(weapons[id].levels.front());
}

void Player::setWeapon(Weapons::AWeapon* value) {
  // A weapon that already has an owner is refused, so it cannot be taken from another fighter.
  if (!value || value->owner()) return;
  if (value == weapon()) {
    spdlog::warn("Player - you trying to replace weapon with the same object.");
    return;
  }
  // Destroyed before weapon_ is overwritten, since weapon() is how the old object is reached.
  if (Weapons::AWeapon* held = weapon()) Engine::Destroy(&held->gameObject());
  weapon_ = value;
  Engine::Transform* parent = m_weaponRootObject ? &m_weaponRootObject->transform() : &transform();
  value->transform().SetParent(parent, false);
  value->transform().setLocalPosition(kZero);
  value->Configure(*this);
  const auto id = static_cast<std::size_t>(value->id());
  const auto& weapons = GameManager::assets().weapons;
  if (id < weapons.size()) {
    const Types::WeaponGfx& gfxs = weapons[id].gfxs;
    // Without a sprite name the renderer keeps the sprite it had.
    if (m_sideWeaponRenderer && !gfxs.ownedSideSprite.empty())
      m_sideWeaponRenderer->setSprite(Engine::Sprite::Find(gfxs.ownedSideSprite));
    if (m_frontWeaponRenderer && !gfxs.ownedFrontSprite.empty())
      m_frontWeaponRenderer->setSprite(Engine::Sprite::Find(gfxs.ownedFrontSprite));
  }
  // Replaces the previous weapon's bonus and recomputes the speed, which also counts a power-up
  // bonus again after ResetCommonProperties.
  setBonusWeaponSpeed(value->speedAffect());
  onWeaponChanged.Raise();
  onAmmoCountChanged.Raise();
}

}  // namespace Game::Entities
