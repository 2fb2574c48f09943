/*
 * Drives the weapons through a fighter's Shoot and checks their rate of fire, ammunition,
 * projectile patterns, continuous beam and drops. Hold puts a weapon in the fighter's hands;
 * HoldTrigger then fires frame by frame, while Volley fires once and reads the new projectiles off
 * the end of the shared bullet list. Game time moves only with Tick and Run, so a test must let
 * enough of it pass before it can expect another shot. Fighters, bullets and pickups share one
 * scene, and loops over several cases destroy the fighter before the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "WeaponTestSupport.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/entities/collectibles/Weapon.h"
#include "game/entities/weapons/DualGun.h"
#include "game/entities/weapons/FourWayGun.h"
#include "game/entities/weapons/Gatling.h"
#include "game/entities/weapons/Lazer.h"
#include "game/entities/weapons/Shotgun.h"
#include "game/entities/weapons/bullets/LazerBullet.h"
#include "game/entities/weapons/bullets/RocketBullet.h"
#include "game/types/GeometryHelper.h"

namespace {

using Game::Entities::Weapons::AWeapon;
using WeaponTest::WeaponFixture;
using WeaponId = Game::Types::WeaponId;

class AWeaponTest : public WeaponFixture {
 protected:
  // Holds the trigger for `seconds` at 60 frames per second; answers the shots fired.
  int HoldTrigger(Player& player, float seconds, glm::vec2 aim = {1.0f, 0.0f}) {
    int shots = 0;
    // The small margin absorbs the rounding of the summed frame times, so that 1/60 s gives one
    // frame and not two.
    for (float t = 0.0f; t < seconds - 1e-5f; t += 1.0f / 60.0f) {
      AWeapon* held = player.weapon();
      const double before = held->lastShotTime();
      player.Shoot(aim);
      // A shot shows as a new last shot time. The shot that empties a weapon replaces it instead,
      // so the change of weapon is tested first and the old one is then not read again.
      if (player.weapon() != held || held->lastShotTime() != before) ++shots;
      Tick(1.0f / 60.0f);
    }
    return shots;
  }
};

TEST_F(AWeaponTest, ShotPeriodFollowsTheRateAndTheFireRateBonus) {
  struct Case {
    // The rate is in shots per second and the bonus a fraction of it: 4 with a bonus of 0.5 makes
    // 6 per second, or 12 shots in 2 seconds.
    float rate, bonus, seconds;
    int shots;
  };
  // The first shot goes at once (last shot time 0), then one per period.
  const std::vector<Case> cases = {{4.0f, 0.0f, 2.0f, 8},
                                   {4.0f, 0.5f, 2.0f, 12},
                                   {2.0f, 0.0f, 3.0f, 6},
                                   {10.0f, 0.0f, 1.0f, 10},
                                   {1.0f, 1.0f, 2.0f, 4}};
  for (const Case& c : cases) {
    Player& player = Fighter({0.0f, 0.0f});
    AWeapon& weapon = Hold(player, WeaponId::Uzi);
    weapon.m_fireRate = c.rate;
    // Plenty of ammunition, as an emptied weapon would be swapped for the default one in the
    // middle of the count.
    weapon.setMaxAmmo(1000);
    player.setBonusFireRate(c.bonus);
    // Moves the clock on by the longest period in the table, 0.5 s for rate 1 and bonus 1, so that
    // the first shot of each case is due at once.
    Tick(0.5f);
    // Despite its name fireRate() answers the time between shots in seconds: for 4 and 0.5 it is 1
    // / 6, about 0.167.
    EXPECT_NEAR(weapon.fireRate(), 1.0f / (c.rate * (1.0f + c.bonus)), 1e-6f);
    // One shot of tolerance, since a shot can only go on a frame and the period is seldom a whole
    // number of frames.
    EXPECT_NEAR(HoldTrigger(player, c.seconds), c.shots, 1) << c.rate << " + " << c.bonus;
    Engine::Destroy(&player.gameObject());
    Tick(1.0f / 60.0f);
  }
}

TEST_F(AWeaponTest, OneTriggerPullCostsOneUnitAndInfiniteAmmunitionNeverRunsOut) {
  Player& player = Fighter({0.0f, 0.0f});
  AWeapon& shotgun = Hold(player, WeaponId::Shotgun);
  const int full = shotgun.ammo();
  ASSERT_GT(full, 1);
  player.Shoot({0.0f, 1.0f});
  EXPECT_EQ(shotgun.ammo(), full - 1);
  EXPECT_EQ(Bullets().size(), 3u);

  player.setInfiniteAmmos(true);
  // The second lets the shotgun's period pass. Pellets may have ended their flight meanwhile, so
  // they are counted again instead of assuming three.
  Tick(1.0f);
  const std::size_t flying = Bullets().size();
  player.Shoot({0.0f, 1.0f});
  EXPECT_EQ(shotgun.ammo(), full - 1);
  EXPECT_EQ(Bullets().size(), flying + 3);

  AWeapon& pistol = Hold(player, WeaponId::Pistol);
  // With the fighter's flag off, it is the pistol's own INFINITE_AMMO that must keep it from
  // running dry.
  player.setInfiniteAmmos(false);
  EXPECT_EQ(pistol.ammo(), AWeapon::INFINITE_AMMO);
  HoldTrigger(player, 3.0f);
  EXPECT_EQ(pistol.ammo(), AWeapon::INFINITE_AMMO);
  EXPECT_FALSE(pistol.isEmpty());
}

TEST_F(AWeaponTest, AnEmptiedWeaponIsReplacedByTheLevelZeroDefaultRightAfterTheLastShot) {
  Player& player = Fighter({0.0f, 0.0f});
  // Level 2 makes the replacement recognisable, as it has to come at level 0. Two rounds let the
  // test see the weapon kept after the first and replaced after the second.
  Hold(player, WeaponId::Sniper, 2).setMaxAmmo(2);
  // Six frames, but the sniper's period is longer than that, so only one round goes.
  HoldTrigger(player, 0.1f);
  EXPECT_EQ(player.weapon()->id(), WeaponId::Sniper);
  Tick(2.0f);
  // A single frame after the wait fires the last round; the replacement must be in hand without
  // waiting for another trigger pull.
  HoldTrigger(player, 1.0f / 60.0f);
  ASSERT_NE(player.weapon(), nullptr);
  EXPECT_EQ(player.weapon()->id(), config().player.defaultWeapon);
  EXPECT_EQ(player.weapon()->level(), 0);
  EXPECT_TRUE(player.weapon()->isDefaultWeapon());
}

// --- Patterns ------------------------------------------------------------------------------------------

struct Shot {
  float angle;  // of the flight direction, degrees from +x
  glm::vec2 position;
};

class PatternTest : public AWeaponTest {
 protected:
  // New bullets join the end of the list, so those from the old size on belong to this volley.
  // They are read before any frame passes, while they are still at their spawn point. The weapon
  // must be ready to fire, otherwise the result is empty.
  std::vector<Shot> Volley(Player& player, glm::vec2 aim) {
    const std::size_t before = Bullets().size();
    player.Shoot(aim);
    std::vector<Shot> shots;
    const auto all = Bullets();
    for (std::size_t i = before; i < all.size(); ++i)
      shots.push_back({AngleOf(all[i]->rigidbody()->velocity()), all[i]->transform().position()});
    return shots;
  }
};

TEST_F(PatternTest, EachKindSpawnsItsProjectilesAlongItsAngles) {
  const float spawn = config().player.bulletSpawnDistance;
  struct Case {
    // One entry per projectile, so the length also gives the number expected: the two zeros of the
    // DualGun are two parallel shots.
    WeaponId id;
    std::vector<float> angles;  // relative to an aim along +y (90 degrees)
  };
  const std::vector<Case> cases = {
      {WeaponId::Pistol, {0}},         {WeaponId::Uzi, {0}},        {WeaponId::BouncingGun, {0}},
      {WeaponId::Sniper, {0}},         {WeaponId::Splasher, {0}},   {WeaponId::MissileLaucher, {0}},
      {WeaponId::RocketLauncher, {0}}, {WeaponId::DualGun, {0, 0}},
  };
  for (const Case& c : cases) {
    Player& player = Fighter({0.0f, 0.0f});
    Hold(player, c.id);
    const std::vector<Shot> shots = Volley(player, {0.0f, 1.0f});
    ASSERT_EQ(shots.size(), c.angles.size()) << static_cast<int>(c.id);
    for (std::size_t i = 0; i < shots.size(); ++i) {
      EXPECT_NEAR(shots[i].angle, 90.0f + c.angles[i], 1e-3f) << static_cast<int>(c.id);
      EXPECT_NEAR(shots[i].position.y, spawn, 1e-4f);
    }
    Engine::Destroy(&player.gameObject());
    // Bullets of one kind are cleared so that they don't fly on into the next case.
    for (auto* bullet : Bullets()) bullet->DestroyBullet();
    Tick(1.0f / 60.0f);
  }
}

TEST_F(PatternTest, ShotgunFansThreePelletsFromOnePointInOrder) {
  Player& player = Fighter({0.0f, 0.0f});
  auto& shotgun = static_cast<Game::Entities::Weapons::Shotgun&>(Hold(player, WeaponId::Shotgun));
  const std::vector<Shot> shots = Volley(player, {1.0f, 0.0f});
  ASSERT_EQ(shots.size(), 3u);
  // The order matters as well as the angles: the first pellet is the one turned clockwise, then
  // the middle one, then the other side.
  const float expected[] = {-shotgun.m_angle, 0.0f, shotgun.m_angle};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(shots[static_cast<std::size_t>(i)].angle, expected[i], 1e-3f);
    EXPECT_EQ(shots[static_cast<std::size_t>(i)].position, shots[0].position);
  }
  for (auto* bullet : Bullets()) {
    // Each pellet has the weapon's full damage, speed and range; nothing is divided by three.
    EXPECT_EQ(bullet->damages(), shotgun.damages());
    EXPECT_EQ(bullet->speed(), shotgun.bulletSpeed());
    EXPECT_EQ(bullet->maxRange(), shotgun.range());
  }
}

TEST_F(PatternTest, DualGunBarrelsSitEitherSideOfTheSpawnPoint) {
  Player& player = Fighter({0.0f, 0.0f});
  auto& dual = static_cast<Game::Entities::Weapons::DualGun&>(Hold(player, WeaponId::DualGun));
  const std::vector<Shot> shots = Volley(player, {0.0f, 1.0f});
  ASSERT_EQ(shots.size(), 2u);
  const float spawn = config().player.bulletSpawnDistance;
  EXPECT_NEAR(shots[0].position.x, -dual.m_spacing, 1e-4f);  // left of up is -x
  EXPECT_NEAR(shots[1].position.x, dual.m_spacing, 1e-4f);
  EXPECT_NEAR(shots[0].position.y, spawn, 1e-4f);
}

TEST_F(PatternTest, FourWayGunAddsSideVolleysOnEveryFourthShotOnlyForAnExactFrequency) {
  struct Case {
    // The number of plain shots between two volleys with side shots. 3 gives them on shots 4 and
    // 8, 0 on each shot, and 2.5 on none, because a whole count of shots never equals it.
    float frequency;
    std::vector<std::size_t> counts;  // projectiles of shots 1 ... 9
  };
  const std::vector<Case> cases = {{3.0f, {1, 1, 1, 4, 1, 1, 1, 4, 1}},
                                   {2.5f, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
                                   {0.0f, {4, 4, 4, 4, 4, 4, 4, 4, 4}}};
  for (const Case& c : cases) {
    Player& player = Fighter({0.0f, 0.0f});
    auto& gun = static_cast<Game::Entities::Weapons::FourWayGun&>(Hold(player, WeaponId::FourWayGun));
    gun.m_sideShotFreq = c.frequency;
    gun.setMaxAmmo(100);
    for (std::size_t shot = 0; shot < c.counts.size(); ++shot) {
      const std::vector<Shot> shots = Volley(player, {1.0f, 0.0f});
      ASSERT_EQ(shots.size(), c.counts[shot]) << c.frequency << " shot " << shot + 1;
      // The order is forward, left, right, back. The last is compared without its sign, since
      // straight back may come out as 180 or -180 degrees.
      if (shots.size() == 4) {
        EXPECT_NEAR(shots[1].angle, 90.0f, 1e-3f);
        EXPECT_NEAR(shots[2].angle, -90.0f, 1e-3f);
        EXPECT_NEAR(std::abs(shots[3].angle), 180.0f, 1e-3f);
      }
      // A second between shots is longer than the gun's period, so each Volley really fires.
      Tick(1.0f);
    }
    Engine::Destroy(&player.gameObject());
    Tick(1.0f / 60.0f);
  }
}

TEST_F(PatternTest, GatlingDeviatesWithinItsAngleFromTheUnrotatedSpawnPoint) {
  Player& player = Fighter({0.0f, 0.0f});
  auto& gatling = static_cast<Game::Entities::Weapons::Gatling&>(Hold(player, WeaponId::Gatling));
  gatling.setMaxAmmo(1000);
  float lowest = 0.0f, highest = 0.0f;
  for (int i = 0; i < 200; ++i) {
    const std::vector<Shot> shots = Volley(player, {1.0f, 0.0f});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_LE(std::abs(shots[0].angle), gatling.m_angle + 1e-3f);
    // Only the direction varies: the bullet still starts on the line of the aim, so its height
    // stays 0.
    EXPECT_NEAR(shots[0].position.y, 0.0f, 1e-5f);
    lowest = std::min(lowest, shots[0].angle);
    highest = std::max(highest, shots[0].angle);
    Tick(1.0f);
    for (auto* bullet : Bullets()) bullet->DestroyBullet();
  }
  // Over 200 shots the spread must pass half the angle on both sides, which fails for a gun that
  // leans to one side or hardly deviates.
  EXPECT_LT(lowest, -gatling.m_angle * 0.5f);
  EXPECT_GT(highest, gatling.m_angle * 0.5f);
}

TEST_F(AWeaponTest, GatlingSpinsUpWhileFiringAndDownTwiceAsFastWhenIdle) {
  Player& player = Fighter({0.0f, 0.0f});
  auto& gatling = static_cast<Game::Entities::Weapons::Gatling&>(Hold(player, WeaponId::Gatling));
  // Round numbers make the course easy to follow: from 2 to 10 at a growth of 2 per second takes 4
  // seconds, the time the trigger is held below.
  gatling.m_minFireRate = 2.0f;
  gatling.m_maxFireRate = 10.0f;
  gatling.m_fireRateGrowth = 2.0f;
  gatling.m_fireRate = 2.0f;
  gatling.setMaxAmmo(1000);
  HoldTrigger(player, 4.0f);
  EXPECT_NEAR(gatling.currentFireRate(), 10.0f, 0.2f);  // within a frame or two
  Run(0.7f);
  EXPECT_NEAR(gatling.currentFireRate(), 10.0f, 0.2f);  // still within the idle delay
  Run(1.0f);
  // Idle, the rate falls by 4 per second, twice the growth: one second takes it from 10 to 6.
  EXPECT_NEAR(gatling.currentFireRate(), 6.0f, 0.15f);
  Run(2.0f);
  // Two more seconds would take off 8, but the rate stops at its minimum of 2.
  EXPECT_FLOAT_EQ(gatling.currentFireRate(), 2.0f);
}

// --- Lazer ---------------------------------------------------------------------------------------------

TEST_F(AWeaponTest, LazerUsesOneUnitPerSecondAndStopsJustBeyondTheFirstWall) {
  Player& player = Fighter({0.0f, 0.0f});
  auto& lazer = static_cast<Game::Entities::Weapons::Lazer&>(Hold(player, WeaponId::Lazer));
  lazer.setMaxAmmo(5);
  Wall({3.0f, 0.0f}, {0.2f, 2.0f});
  Tick(1.0f / 60.0f);
  HoldTrigger(player, 2.5f);
  // Ammunition goes by whole seconds: 2.5 seconds use two of the five units and the half second
  // costs nothing yet.
  EXPECT_EQ(lazer.ammo(), 3);
  Game::Entities::Bullets::LazerBullet* beam = lazer.beam();
  ASSERT_NE(beam, nullptr);
  EXPECT_TRUE(beam->gameObject().activeSelf());
  // The cast circle (radius 0.1) from 0.6 touches the wall face at 2.9: hit distance 2.2, plus 0.1.
  EXPECT_NEAR(beam->m_collider->offset().x, 2.3f, 0.01f);
  Tick(1.0f / 60.0f);  // no Shoot this frame
  // The beam is switched off, not destroyed, so the pointer taken above is still good here.
  EXPECT_FALSE(beam->gameObject().activeSelf());
}

TEST_F(AWeaponTest, LazerBeamBurnsABugInItsTipEveryPhysicsStep) {
  Player& player = Fighter({0.0f, 0.0f});
  auto& lazer = static_cast<Game::Entities::Weapons::Lazer&>(Hold(player, WeaponId::Lazer));
  // With 1000 health the bug outlives the second of fire, so the loss of health can be read off as
  // the damage done.
  auto& bug = Bug({2.0f, 0.0f}, 1000);
  Tick(1.0f / 60.0f);
  HoldTrigger(player, 1.0f);
  // damages per second, less the first step or two before the tip touched.
  EXPECT_NEAR(1000 - bug.health(), lazer.damages(), lazer.damages() * 0.1f);
}

// --- Drop ----------------------------------------------------------------------------------------------

TEST_F(AWeaponTest, DroppingAnUnownedWeaponLogsAndDropsNothing) {
  Player& player = Fighter({0.0f, 0.0f});
  AWeapon& weapon = Hold(player, WeaponId::Uzi);
  weapon.Drop();
  EXPECT_FALSE(weapon.haveOwner());
  const std::size_t pickups = FloorPickups();
  // The first Drop had an owner and left its pickup; the count is kept to show that the second
  // adds none.
  EXPECT_EQ(pickups, 1u);
  weapon.Drop();
  EXPECT_TRUE(Logged("AWeapon - Cannot drop non-owned weapon"));
  EXPECT_EQ(FloorPickups(), pickups);
}

TEST_F(AWeaponTest, DeathDropsANonDefaultWeaponAsAPickupOfItsIdAndNeverTheDefault) {
  Player& player = Fighter({1.0f, 2.0f});
  Hold(player, WeaponId::RocketLauncher, 3);
  player.TakeDamages(1000);
  // The dead fighter keeps a fresh copy of what it held, at the same level.
  ASSERT_NE(player.weapon(), nullptr);
  EXPECT_EQ(player.weapon()->id(), WeaponId::RocketLauncher);
  EXPECT_EQ(player.weapon()->level(), 3);
  ASSERT_EQ(FloorPickups(), 1u);
  auto& pickup = Game::GameEntities::collectibles()->transform().GetChild(0).gameObject();
  auto* weapon = pickup.GetComponent<Game::Entities::Collectibles::Weapon>();
  ASSERT_NE(weapon, nullptr);
  EXPECT_TRUE(weapon->isConfigured());
  EXPECT_EQ(weapon->id(), WeaponId::RocketLauncher);
  EXPECT_TRUE(pickup.CompareTag("Weapon"));
  // The pickup lies 0.1 below the fighter, which stood at y = 2.
  EXPECT_NEAR(pickup.transform().position().y, 1.9f, 1e-4f);

  Player& other = Fighter({5.0f, 0.0f});
  Hold(other, WeaponId::Pistol);
  other.TakeDamages(1000);
  // Still the one pickup left by the first fighter: the pistol adds nothing.
  EXPECT_EQ(FloorPickups(), 1u);
}

}  // namespace
