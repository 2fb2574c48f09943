/*
 * Launches projectiles built from the authored templates and checks whom they hurt, by how much,
 * who is credited and when they end. A test places its fighters, bugs, boxes and walls, calls Fire
 * to instantiate and configure a shot, then moves the world on with Tick or Run, because nothing
 * flies or burns between those calls. Positions, speeds and waits are chosen together so that the
 * checks fall before, between or after particular hits; changing one means redoing that sum.
 * Objects can be destroyed during a run, so references to them are good only while they live.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WeaponTestSupport.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/entities/weapons/aoes/DamageAoe.h"
#include "game/entities/weapons/bullets/BouncingBullet.h"
#include "game/entities/weapons/bullets/MissileBullet.h"
#include "game/entities/weapons/bullets/PiercingBullet.h"
#include "game/entities/weapons/bullets/RocketBullet.h"

namespace {

using Game::Entities::Bullets::Bullet;
using WeaponTest::WeaponFixture;
using WeaponId = Game::Types::WeaponId;

class BulletTest : public WeaponFixture {};

// --- Plain hits, owner and credit ----------------------------------------------------------------------

TEST_F(BulletTest, AShotPassesThroughItsOwnerAndHitsTheNextFighterAlike) {
  Player& shooter = Fighter({0.0f, 0.0f});
  Player& target = Fighter({3.0f, 0.0f});
  int landed = 0;
  auto token = shooter.onShotLanded.Subscribe([&] { ++landed; });
  // Starts one unit behind the shooter, so it has to cross the owner's body first. In 0.6 s it can
  // cover 6 of its 10 units of range, so an empty Bullets() means the hit ended it, not the range.
  Fire("Bullet", shooter, {-1.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, 15, 10.0f);
  Run(0.6f);
  EXPECT_EQ(shooter.health(), shooter.maxHealth());
  EXPECT_EQ(target.health(), target.maxHealth() - 15);
  EXPECT_EQ(landed, 1) << "the shooter hears of its hit once";
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(BulletTest, ABotsShotOnTheLocalFighterIsScaledAndTruncatedButNotOnAnotherBot) {
  Player& bot = Fighter({0.0f, 0.0f}, true);
  Player& local = Fighter({2.0f, 0.0f});
  Player& otherBot = Fighter({0.0f, 2.0f}, true);
  const float multiplier = config().bots.damageMultipliers.at(0);
  Fire("Bullet", bot, {0.6f, 0.0f}, {1.0f, 0.0f}, 10.0f, 15, 10.0f);
  Fire("Bullet", bot, {0.0f, 0.6f}, {0.0f, 1.0f}, 10.0f, 15, 10.0f);
  Run(0.3f);
  // The cast drops the fraction: a multiplier of 0.5, say, would turn 15 into 7.5 and cost 7
  // points.
  EXPECT_EQ(local.health(), local.maxHealth() - static_cast<int>(15 * multiplier));
  EXPECT_EQ(otherBot.health(), otherBot.maxHealth() - 15);
}

TEST_F(BulletTest, AKillingHitCreditsTheOwnerAndNobodyOnceTheOwnerIsGone) {
  Player& shooter = Fighter({0.0f, 0.0f});
  Bug({2.0f, 0.0f}, 5);
  Fire("Bullet", shooter, {0.6f, 0.0f}, {1.0f, 0.0f}, 10.0f, 10, 10.0f);
  Run(0.3f);
  EXPECT_EQ(shooter.mobKillCount(), 1);
  EXPECT_EQ(shooter.coins(), 1);

  auto& orphanTarget = Bug({0.0f, 3.0f}, 5);
  Fire("Bullet", shooter, {0.0f, 0.6f}, {0.0f, 1.0f}, 10.0f, 10, 10.0f);
  // The shot is still in flight here: the bug's edge is over 2 units away, more than 0.2 s at
  // speed 10. The tick lets the destruction finish before the hit.
  Engine::Destroy(&shooter.gameObject());
  Tick(1.0f / 60.0f);
  int deaths = 0;
  auto watch = orphanTarget.onDeath.Subscribe([&](Game::Entities::Enemies::AEnemy*) { ++deaths; });
  Run(0.4f);
  EXPECT_EQ(deaths, 1);  // the damage still lands
}

// --- Fast shots never tunnel --------------------------------------------------------------------------

TEST_F(BulletTest, TheFastestAuthoredShotStopsAtAThinWallAndHitsASmallBugAtTenFramesPerSecond) {
  float fastest = 0.0f;
  // Weapon speeds are read from live components, so every level of every weapon is instantiated
  // for a moment and destroyed again.
  for (const auto& entry : Game::GameManager::assets().weapons)
    for (const auto& level : entry.levels) {
      auto* object = Engine::Instantiate(level);
      fastest = std::max(fastest, object->GetComponent<AWeapon>()->bulletSpeed());
      Engine::Destroy(object);
    }
  // Keeps the test meaningful: at 20 units per second a 0.02 s physics step covers 0.4 units, far
  // more than the 0.02 wall or the 0.1 wide bug, so checking end positions alone would miss both.
  ASSERT_GE(fastest, 20.0f);
  Player& shooter = Fighter({0.0f, 0.0f});
  auto& small = Bug({0.0f, 4.0f}, 1000, {0.05f});
  auto& behindWall = Bug({5.0f, 0.0f}, 1000);
  Wall({3.0f, 0.0f}, {0.02f, 2.0f});
  Fire("Bullet", shooter, {0.6f, 0.0f}, {1.0f, 0.0f}, fastest, 10, 20.0f);
  Fire("Bullet", shooter, {0.0f, 0.6f}, {0.0f, 1.0f}, fastest, 10, 20.0f);
  // Ten frames of 0.1 s, each running several physics steps before its update.
  Run(1.0f, 0.1f);
  EXPECT_EQ(behindWall.health(), 1000);
  EXPECT_EQ(small.health(), 990);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_FALSE(Logged("too fast bullet"));
}

// --- Piercing ------------------------------------------------------------------------------------------

TEST_F(BulletTest, APiercingShotLosesTheHealthOfEachTargetBeforeItsHit) {
  Player& shooter = Fighter({0.0f, 0.0f});
  // A Ref can be tested after the bug is destroyed, which a plain reference could not survive.
  Engine::Ref<Game::Entities::Enemies::AEnemy> first = &Bug({1.5f, 0.0f}, 20);
  auto& box = MakeBox({2.5f, 0.0f}, 9);
  auto& last = Bug({3.5f, 0.0f}, 40);
  auto& piercing = Fire<Game::Entities::Bullets::PiercingBullet>("Piercing", shooter, {0.6f, 0.0f},
                                                                 {1.0f, 0.0f}, 10.0f, 50, 10.0f);
  Tick(1.0f / 60.0f);
  EXPECT_EQ(piercing.baseDamages(), 50);
  // About 0.15 s have passed after this, which puts the shot near x = 2: beyond the first bug, but
  // short of the box, whose near side is at 2.2.
  Run(0.12f);
  EXPECT_FALSE(first);                // killed and destroyed
  EXPECT_EQ(piercing.damages(), 30);  // 50 - 20
  // The scale shrinks with the damage left, from 1 at full damage towards 0.5: here 30 * 0.5 / 50
  // + 0.5 = 0.8.
  EXPECT_NEAR(piercing.transform().localScale().x, 30 * 0.5f / 50 + 0.5f, 1e-5f);
  Run(0.1f);
  EXPECT_TRUE(box.isDead());
  EXPECT_EQ(piercing.damages(), 21);  // 30 - 9
  // Both kills count, the bug's and the box's, each at its own score value.
  EXPECT_EQ(shooter.score(),
            config().game.scorePerEnemyKillBaseValue + config().game.scorePerPropDestroyedValue);
  Run(0.1f);
  EXPECT_EQ(last.health(), 40 - 21);  // hit with what was left, then it ends
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(BulletTest, APiercingShotEndsOnAWall) {
  Player& shooter = Fighter({0.0f, 0.0f});
  Wall({2.0f, 0.0f}, {0.2f, 2.0f});
  auto& behind = Bug({3.0f, 0.0f}, 10);
  Fire("Piercing", shooter, {0.6f, 0.0f}, {1.0f, 0.0f}, 10.0f, 50, 10.0f);
  Run(0.5f);
  EXPECT_EQ(behind.health(), 10);
  EXPECT_TRUE(Bullets().empty());
}

// --- Bouncing ------------------------------------------------------------------------------------------

TEST_F(BulletTest, ABouncingShotComesBackOffAWallThroughABoxAndEndsOnlyOnABug) {
  Player& shooter = Fighter({0.0f, 0.0f});
  Wall({3.0f, 0.0f}, {0.2f, 4.0f});
  auto& box = MakeBox({1.8f, 0.0f}, 100);
  auto& bug = Bug({0.0f, -0.45f}, 100);  // below the shooter, where the shot comes back after a tilt
  // The slight tilt decides where the shot returns: it drops about 0.2 over the 2.3 units to the
  // wall face at x = 2.9, and about 0.26 more on the way back to x = 0, arriving near y = -0.47,
  // on the bug.
  auto& shot = Fire<Game::Entities::Bullets::BouncingBullet>(
      "Bouncing", shooter, {0.6f, 0.0f}, glm::normalize(glm::vec2{1.0f, -0.09f}), 12.0f, 10, 20.0f);
  // 0.3 s at speed 12 is 3.6 units: 2.3 to the wall and about 1.3 back, so the shot has turned
  // round but not yet reached the bug.
  Run(0.3f);
  EXPECT_EQ(shot.bounces(), 1);
  EXPECT_LT(shot.rigidbody()->velocity().x, 0.0f);
  Run(0.5f);
  EXPECT_EQ(box.health(), 80);  // passed through it twice
  EXPECT_EQ(bug.health(), 90);
  EXPECT_TRUE(Bullets().empty());
}

// --- Rocket --------------------------------------------------------------------------------------------

TEST_F(BulletTest, ARocketAtItsRangeHitsEveryColliderInItsRadiusOnceAndNothingOutside) {
  Player& shooter = Fighter({0.0f, 0.0f});
  const glm::vec2 end{4.0f, 0.0f};
  auto& inside = Bug(end + glm::vec2{0.5f, 0.5f}, 1000);
  // Two radii give two colliders on one bug. The blast counts colliders, not targets, so this bug
  // pays 30 twice.
  auto& twoParts = Bug(end + glm::vec2{-0.5f, -0.3f}, 1000, {0.2f, 0.2f});
  auto& box = MakeBox(end + glm::vec2{0.0f, 0.8f}, 1000);
  auto& outside = Bug(end + glm::vec2{0.0f, -3.0f}, 1000);
  Player& fighterInside = Fighter(end + glm::vec2{0.9f, -0.5f});
  auto& rocket = Fire<Game::Entities::Bullets::RocketBullet>("Rocket", shooter, {0.6f, 0.0f}, {0.0f, 1.0f},
                                                             10.0f, 30, 0.1f);
  // Moving the rocket to `end` takes it far past its range of 0.1, so it goes off there on the
  // next tick; zero velocity keeps it from drifting off the point the distances are measured from.
  rocket.transform().setPosition(end);
  rocket.rigidbody()->setVelocity({0.0f, 0.0f});
  // The farthest target meant to be hit is the fighter, whose centre is about 1.03 from the blast;
  // a smaller authored radius would make the checks below meaningless.
  ASSERT_GE(rocket.m_radius, 1.1f);  // read now: the rocket is gone once it has gone off
  Tick(1.0f / 60.0f);
  EXPECT_EQ(inside.health(), 970);
  EXPECT_EQ(twoParts.health(), 940);  // two colliders in range
  EXPECT_EQ(box.health(), 970);
  EXPECT_EQ(outside.health(), 1000);
  EXPECT_EQ(fighterInside.health(), fighterInside.maxHealth() - 30);
  EXPECT_EQ(shooter.health(), shooter.maxHealth());
}

TEST_F(BulletTest, ARocketBlastAtItsOwnersFeetSparesTheOwner) {
  Player& shooter = Fighter({0.0f, 0.0f});
  auto& bug = Bug({0.0f, 1.0f}, 1000);
  // The bug's near edge is at y = 0.75, so the blast happens less than a unit from the owner.
  Fire("Rocket", shooter, {0.0f, 0.6f}, {0.0f, 1.0f}, 10.0f, 30, 10.0f);
  Run(0.2f);
  EXPECT_EQ(bug.health(), 970);
  EXPECT_EQ(shooter.health(), shooter.maxHealth());
}

// --- Missile -------------------------------------------------------------------------------------------

TEST_F(BulletTest, AMissileHomesOnTheNearestTargetInsideItsConeAndLetsGoWhenItDies) {
  Player& shooter = Fighter({0.0f, 0.0f});
  // Closer to the launch point than `far` (about 4.7 against 5.4), so picking `far` later shows
  // that the cone is applied before distance.
  Bug({3.0f, 4.0f}, 1000);  // outside the cone
  auto& far = Bug({6.0f, 0.5f}, 1000);
  auto& near = Bug({4.0f, -0.6f}, 1000);
  Bug({-2.0f, 0.0f}, 1000);  // behind
  auto& missile = Fire<Game::Entities::Bullets::MissileBullet>("Missile", shooter, {0.6f, 0.0f}, {1.0f, 0.0f},
                                                               1.0f, 10, 10.0f);
  Tick(1.0f / 60.0f);
  ASSERT_EQ(missile.target(), &near.gameObject());
  Run(0.2f);
  EXPECT_LT(missile.heading().y, 0.0f);  // turning towards it
  // The target must read null straight after the death, before any tick; finding the next one is
  // given two frames.
  near.ForceKillAEnnemy();
  EXPECT_EQ(missile.target(), nullptr);
  Tick(1.0f / 60.0f);
  Tick(1.0f / 60.0f);
  EXPECT_EQ(missile.target(), &far.gameObject());
}

TEST_F(BulletTest, AMissileEndsAfterItsLifetimeWhateverItsRange) {
  Player& shooter = Fighter({0.0f, 0.0f});
  auto& missile = Fire<Game::Entities::Bullets::MissileBullet>("Missile", shooter, {0.6f, 0.0f}, {1.0f, 0.0f},
                                                               1.0f, 10, 0.5f);
  // The lifetime is read while the missile exists. The first wait stops half a second short of it
  // and the second ends half a second beyond.
  Run(missile.m_maxLifeTime - 0.5f, 0.1f);
  EXPECT_FALSE(Bullets().empty());  // far past its range
  Run(1.0f, 0.1f);
  EXPECT_TRUE(Bullets().empty());
}

// --- Damage area ---------------------------------------------------------------------------------------

TEST_F(BulletTest, APuddleBurnsWholePointsPerSecondCreditsItsOwnerAndNeverHurtsIt) {
  Player& shooter = Fighter({0.0f, 0.0f});
  auto& bug = Bug({2.0f, 0.0f}, 1000);
  // With no speed and almost no range, the shot leaves its puddle where it is fired, on the bug.
  auto& splash = Fire("Splasher", shooter, {2.0f, 0.0f}, {1.0f, 0.0f}, 0.0f, 10, 0.01f);
  static_cast<void>(splash);
  Tick(1.0f / 60.0f);
  shooter.transform().setPosition({2.0f, 0.3f});  // the owner walks into its own puddle
  Run(1.0f);
  // 10 per second is 0.2 per physics step, so a whole point falls every fifth step; the tolerance
  // of 1 covers a point still pending or just taken.
  EXPECT_NEAR(1000 - bug.health(), 10, 1);
  EXPECT_EQ(shooter.health(), shooter.maxHealth());
  Run(1.0f);
  EXPECT_NEAR(1000 - bug.health(), 20, 1);
}

TEST_F(BulletTest, APuddleKillCountsOnceForTheOwnerAndNotAtAllForADestroyedOwner) {
  for (const bool ownerGone : {false, true}) {
    Player& shooter = Fighter({0.0f, 0.0f});
    auto& bug = Bug({2.0f, 0.0f}, 3);
    int deaths = 0;
    auto watch = bug.onDeath.Subscribe([&](Game::Entities::Enemies::AEnemy*) { ++deaths; });
    Fire("Splasher", shooter, {2.0f, 0.0f}, {1.0f, 0.0f}, 0.0f, 10, 0.01f);
    Tick(1.0f / 60.0f);
    // The owner goes after one frame, well before the 0.3 s or so that the puddle needs to burn 3
    // points.
    if (ownerGone) Engine::Destroy(&shooter.gameObject());
    Run(1.0f);
    EXPECT_EQ(deaths, 1) << ownerGone;
    if (!ownerGone) {
      EXPECT_EQ(shooter.mobKillCount(), 1);
    }
    // Both rounds share one world and put their bug on the same spot, so leftover shots are ended
    // and six seconds pass before the next round.
    for (auto* bullet : Bullets()) bullet->DestroyBullet();
    Run(6.0f, 0.5f);
  }
}

}  // namespace
