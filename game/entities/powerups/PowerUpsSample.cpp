/*
 * Drives a self-running measurement of the power-up kinds as a state machine in Update. Start
 * loads the match and subscribes to the events that count shots and notice a renewed pickup. Each
 * kind goes through Without, Laid, With, Running and Pause, and kind_ moves on at the end of
 * Pause. BeginMeasure, StepMeasure and EndMeasure branch on kind() and share startValue_, shots_
 * and bait_, so they must run in that order; the two results wait in without_ and with_ until
 * Report logs them.
 */
#include "game/entities/powerups/PowerUpsSample.h"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Screenshot.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/collectibles/Coin.h"
#include "game/entities/collectibles/LootHelper.h"
#include "game/entities/collectibles/PowerUp.h"
#include "game/entities/powerups/APowerUp.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/entities/weapons/bullets/Bullet.h"
#include "game/match/AGameSceneManager.h"
#include "game/match/GameEntities.h"

namespace Game::PowerUps {

ENGINE_REGISTER_TYPE(PowerUpsSample, Engine::Behaviour);

namespace {
using Entities::Player;
using Entities::Collectibles::Coin;
using Id = Types::PowerUpId;

constexpr float kForever = 1.0e6f;
constexpr double kWindow = 2.0;
constexpr double kPause = 0.5;
constexpr double kRestartAfter = 4.0;
// Into the running phase, once the measure's own look (the invincible fighter) has gone.
constexpr double kScreenshotAfter = 1.0;
constexpr std::int32_t kTestHit = 5;
constexpr glm::vec2 kAim{1.0f, 0.0f};
// Within the magnet's smallest reach and farther than the fighter's contact.
constexpr glm::vec2 kMagnetBait{2.0f, 0.0f};
// In the beam's reach and clear of the fighter's body, which would push them apart.
constexpr glm::vec2 kRivalSpot{2.5f, 0.0f};

// The velocity is cleared along with the move, or the fighter would drift away from the spot; a
// fighter without a body stays where it is.
void Teleport(Player& player, glm::vec2 to) {
  if (Engine::Rigidbody2D* body = player.rigidbody()) {
    body->setPosition(to);
    body->setVelocity({0.0f, 0.0f});
  }
}

// Takes the first level of the weapon, so both measures of a kind fire the same one; with no
// levels the fighter keeps what it holds.
void Hold(Player& local, Types::WeaponId weapon) {
  const auto& levels = GameManager::assets().weapons.at(static_cast<std::size_t>(weapon)).levels;
  if (!levels.empty()) local.HoldNewWeapon(levels.front());
}

std::int32_t Ammo(const Player& local) {
  const Entities::Weapons::AWeapon* held = local.weapon();
  return held ? held->ammo() : 0;
}

// What the measure of each kind counts, for the log.
const char* MeasureName(Id id) {
  switch (id) {
    case Id::SpeedUp:
      return "speed";
    case Id::FireRateUp:
      return "shots a second";
    case Id::PickupMagnet:
      return "coins taken with a coin laid 2 units away";
    case Id::Shield:
      return "health lost to a hit of 5";
    case Id::PickupMultiplier:
      return "coins from a coin of 5";
    case Id::InfiniteAmmo:
      return "ammunition used in 2 s of fire";
    case Id::Vampirisme:
      return "health won in 2 s of a laser beam on a rival";
  }
  return "";
}
}  // namespace

void PowerUpsSample::Start() {
  // Must outlive the scene change requested below, as Update does its work in the loaded match.
  Engine::DontDestroyOnLoad(&gameObject());
  // Counts in all phases; BeginMeasure zeroes the count, so only shots since then matter.
  subscriptions_.push_back(Entities::Bullets::Bullet::onFired.Subscribe([this](const auto* bullet) {
    const AGameSceneManager* match = AGameSceneManager::current();
    if (match && bullet && bullet->owner().player() == match->localPlayer()) ++shots_;
  }));
  subscriptions_.push_back(Entities::Collectibles::PowerUp::onTaken.Subscribe(
      [this](const Entities::Collectibles::PowerUp*, const Player* taker) {
        const AGameSceneManager* match = AGameSceneManager::current();
        if (!match || taker != match->localPlayer()) return;
        // The first pickup is taken during Laid and so is not recorded as a restart.
        if (phase_ == Phase::Running) restartedAt_ = Engine::Time::time();
      }));
  GameManager::LoadScene("Normal");
}

void PowerUpsSample::Update() {
  AGameSceneManager* match = AGameSceneManager::current();
  Player* local = match ? match->localPlayer() : nullptr;
  if (!local || local->isDead()) return;
  const double now = Engine::Time::time();
  // A negative start marks that nothing has begun: the first measure waits for a living local
  // fighter.
  if (phaseStart_ < 0.0) {
    phaseStart_ = now;
    BeginMeasure(*local);
  }
  // Only the health a vampire steals may change while it is measured; otherwise the fighter is healed
  // every frame, so it keeps its ordinary look in the screenshots.
  const bool stealing = kind() == Id::Vampirisme && (phase_ == Phase::Without || phase_ == Phase::With);
  local->SetInvincible(stealing ? kForever : 0.0f);
  if (!stealing) local->setHealth(local->maxHealth());
  const double elapsed = now - phaseStart_;
  // Each phase change restarts the clock, so elapsed is the time spent in the current phase.
  const auto next = [&](Phase phase) {
    phase_ = phase;
    phaseStart_ = now;
  };
  switch (phase_) {
    case Phase::Without:
      StepMeasure(*local);
      if (elapsed < kWindow) return;
      // The result is read before the pickup is laid, so the effect cannot leak into the plain
      // measure.
      without_ = EndMeasure(*local);
      LayPickup(*local);
      next(Phase::Laid);
      return;
    case Phase::Laid:
      // Waits, with no time limit, until the fighter hosts the kind; the duration is copied now
      // because the power-up is gone by the time of Report.
      if (!local->powerUps.count(kind())) return;
      takenAt_ = now;
      if (const APowerUp* taken = local->powerUps.at(kind()).get()) duration_ = taken->effectDuration;
      BeginMeasure(*local);
      next(Phase::With);
      return;
    case Phase::With:
      StepMeasure(*local);
      if (elapsed < kWindow) return;
      with_ = EndMeasure(*local);
      screenshotTaken_ = false;
      next(Phase::Running);
      return;
    case Phase::Running:
      if (!screenshotTaken_ && elapsed >= kScreenshotAfter) {
        TakeScreenshot();
        screenshotTaken_ = true;
      }
      // The With phase takes about 2 s, so this falls about 2 s into Running. A duration of 10 s
      // restarted at 4 s comes to about 14 s in the log.
      if (kind() == Id::SpeedUp && !secondLaid_ && now - takenAt_ >= kRestartAfter) {
        LayPickup(*local);
        secondLaid_ = true;
      }
      if (local->powerUps.count(kind())) return;
      Report(now - takenAt_);
      next(Phase::Pause);
      return;
    case Phase::Pause:
      if (elapsed < kPause) return;
      // Casting kind_ to an id relies on ids running from 0 without gaps; passing the last one
      // ends the application.
      if (++kind_ >= Types::EnumCount<Id>()) {
        if (auto* application = Engine::Application::current()) application->Quit(0);
        return;
      }
      restartedAt_ = -1.0;
      secondLaid_ = false;
      BeginMeasure(*local);
      next(Phase::Without);
      return;
  }
}

void PowerUpsSample::LayPickup(const Player& local) const {
  Engine::GameObject* object = Engine::Instantiate(
      GameManager::assets().collectiblePowerUp, &GameEntities::collectibles()->transform(), local.position());
  if (auto* pickup = object ? object->GetComponent<Entities::Collectibles::PowerUp>() : nullptr)
    pickup->Configure(kind());
}

void PowerUpsSample::TakeScreenshot() const {
  const auto* application = Engine::Application::current();
  if (!application || application->options().screenshotDir.empty()) return;
  // Numbers start at 1 and are padded to two digits: kind_ 0 gives 01, kind_ 9 would give 10.
  const std::string name =
      (kind_ < 9 ? "0" : "") + std::to_string(kind_ + 1) + "_" + Engine::EnumToString(kind()) + ".png";
  Engine::Screenshot::Capture((std::filesystem::path(application->options().screenshotDir) / name).string());
}

// Needs a current match, which Update has checked before any measure step; null when no other
// fighter is alive.
Player* PowerUpsSample::Rival(const Player& local) const {
  for (Player* fighter : AGameSceneManager::current()->players())
    if (fighter != &local && !fighter->isDead()) return fighter;
  return nullptr;
}

void PowerUpsSample::BeginMeasure(Player& local) {
  shots_ = 0;
  switch (kind()) {
    case Id::FireRateUp:
      Hold(local, Types::WeaponId::Uzi);
      break;
    case Id::InfiniteAmmo:
      Hold(local, Types::WeaponId::Uzi);
      startValue_ = Ammo(local);
      break;
    case Id::PickupMagnet:
      startValue_ = local.coins();
      bait_ = Coin::CreateCoin(Coin::Value::x1, local.position() + kMagnetBait);
      break;
    case Id::PickupMultiplier:
      startValue_ = local.coins();
      bait_ = Coin::CreateCoin(Coin::Value::x5, local.position());
      break;
    case Id::Vampirisme:
      // A beam steals on every step it touches; a projectile only on the shot that kills.
      Hold(local, Types::WeaponId::Lazer);
      // Starting at half leaves room for the gain: with a maximum of 100 the measure starts from
      // 50.
      local.setHealth(local.maxHealth() / 2);
      startValue_ = local.health();
      break;
    case Id::SpeedUp:
    case Id::Shield:
      break;
  }
}

void PowerUpsSample::StepMeasure(Player& local) {
  switch (kind()) {
    case Id::Vampirisme:
      if (Player* rival = Rival(local)) {
        // Done on each frame so the rival stays in the beam and its health is full again before
        // the next shot.
        Teleport(*rival, local.position() + kRivalSpot);
        rival->setHealth(rival->maxHealth());
      }
      [[fallthrough]];
    case Id::FireRateUp:
    case Id::InfiniteAmmo:
      local.Shoot(kAim);
      break;
    default:
      break;
  }
}

float PowerUpsSample::EndMeasure(Player& local) {
  switch (kind()) {
    case Id::SpeedUp:
      return local.speed();
    case Id::FireRateUp:
      local.ReleaseShoot();
      // 12 shots in the 2 s window give 6 a second.
      return static_cast<float>(shots_) / static_cast<float>(kWindow);
    case Id::InfiniteAmmo:
      local.ReleaseShoot();
      return static_cast<float>(startValue_ - Ammo(local));
    case Id::PickupMagnet:
    case Id::PickupMultiplier:
      // A coin not taken is removed so it cannot be collected during the next measure.
      if (bait_) Engine::Destroy(&bait_->gameObject());
      return static_cast<float>(local.coins() - startValue_);
    case Id::Shield: {
      local.SetInvincible(0.0f);
      // Both readings surround the hit within one call, so the healing in Update cannot hide the
      // loss; a fall from 100 to 97 gives 3.
      const std::int32_t before = local.health();
      local.TakeDamages(kTestHit);
      const std::int32_t lost = before - local.health();
      return static_cast<float>(lost);
    }
    case Id::Vampirisme:
      local.ReleaseShoot();
      return static_cast<float>(local.health() - startValue_);
  }
  return 0.0f;
}

void PowerUpsSample::Report(double lasted) const {
  std::string restart;
  // Stays empty when restartedAt_ is -1, that is when no pickup was taken during Running.
  if (restartedAt_ >= 0.0)
    restart = fmt::format(", picked up again {:.2f} s in (the timer restarted)", restartedAt_ - takenAt_);
  spdlog::info("PowerUpsSample: {}: {} {} without, {} with; lasted {:.2f} s (duration {} s){}",
               Engine::EnumToString(kind()), MeasureName(kind()), without_, with_, lasted, duration_,
               restart);
}

}  // namespace Game::PowerUps
