// The one damage path: the pending-damage rule shared by fighters, bugs and boxes, kill credit by the
// victim's kind, and the touched-target walk of beams and puddles while hits set off callbacks that add
// or remove listed targets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WeaponTestSupport.h"
#include "game/entities/weapons/Lazer.h"
#include "game/entities/weapons/aoes/DamageAoe.h"
#include "game/entities/weapons/bullets/LazerBullet.h"
#include "game/entities/weapons/bullets/ShotOwner.h"

namespace {

using Game::Entities::ADamageable;
using Game::Entities::Bullets::ShotOwner;
using Game::Entities::Enemies::AEnemy;
using WeaponTest::WeaponFixture;
using WeaponId = Game::Types::WeaponId;

class DamageTest : public WeaponFixture {
 protected:
  // A fighter, bug or box with `health` points, at `position`.
  ADamageable& Target(const std::string& kind, int health, glm::vec2 position = {5.0f, 5.0f}) {
    if (kind == "bug") return Bug(position, health);
    if (kind == "box") return MakeBox(position, health);
    Player& player = Fighter(position);
    player.setMaxHealth(health);
    player.setHealth(health);
    return player;
  }
  // A puddle of `damages` per second fired by `owner`, at `position`.
  Game::Entities::Aoes::DamageAoe& Puddle(Player& owner, glm::vec2 position, int damages) {
    auto* object = Engine::Instantiate(
        *Engine::AssetDatabase::Get().Load<Engine::Template>("templates/projectiles/SplashPuddle.json"),
        nullptr, position);
    auto* area = object->GetComponent<Game::Entities::Aoes::DamageAoe>();
    EXPECT_NE(area, nullptr);
    area->Configure(ShotOwner(owner), damages);
    return *area;
  }
  // Fires `lazer` along +x every frame for `seconds`.
  void HoldBeam(Player& shooter, float seconds) {
    for (float t = 0.0f; t < seconds - 1e-5f; t += 1.0f / 60.0f) {
      shooter.Shoot({1.0f, 0.0f});
      Tick(1.0f / 60.0f);
    }
  }
};

TEST_F(DamageTest, FractionsAccumulateIntoWholePointsAndADeathIsReportedOnceForEveryKind) {
  for (const char* kind : {"fighter", "bug", "box"}) {
    SCOPED_TRACE(kind);
    ADamageable& target = Target(kind, 10);
    EXPECT_FALSE(target.TakeDamages(0.4f));
    EXPECT_FALSE(target.TakeDamages(0.4f));
    EXPECT_EQ(target.health(), 10);
    EXPECT_FALSE(target.TakeDamages(0.4f));  // 1.2 pending: one point, 0.2 kept
    EXPECT_EQ(target.health(), 9);
    EXPECT_NEAR(target.pendingDamages(), 0.2f, 1e-5f);
    EXPECT_FALSE(target.TakeDamages(7.85f));  // 8.05: eight points
    EXPECT_EQ(target.health(), 1);
    EXPECT_FALSE(target.TakeDamages(0.5f));
    EXPECT_TRUE(target.TakeDamages(0.5f));  // 1.05: the last point
    EXPECT_EQ(target.health(), 0);
    EXPECT_TRUE(target.isDead());
    const float pending = target.pendingDamages();
    EXPECT_FALSE(target.TakeDamages(5.0f));
    EXPECT_FALSE(target.TakeDamages(5));
    EXPECT_EQ(target.health(), 0);
    EXPECT_EQ(target.pendingDamages(), pending);
  }
}

TEST_F(DamageTest, AWholeHitKillsOnceAndTheKillIsCreditedByTheVictimsKind) {
  struct Case {
    const char* kind;
    int score, killCount, mobKillCount;
    bool stealsHealth;
  };
  const auto& game = config().game;
  for (const Case& c : {Case{"fighter", game.scorePerPlayerKillBaseValue, 1, 0, true},
                        Case{"bug", game.scorePerEnemyKillBaseValue, 0, 1, true},
                        Case{"box", game.scorePerPropDestroyedValue, 0, 0, false}}) {
    SCOPED_TRACE(c.kind);
    Player& killer = Fighter({0.0f, 0.0f});
    ADamageable& victim = Target(c.kind, 10);
    EXPECT_FALSE(victim.TakeDamages(9));
    EXPECT_TRUE(victim.TakeDamages(3));
    EXPECT_FALSE(victim.TakeDamages(3));
    ShotOwner(killer).CreditKill(victim);
    EXPECT_EQ(killer.score(), c.score);
    EXPECT_EQ(killer.killCount(), c.killCount);
    EXPECT_EQ(killer.mobKillCount(), c.mobKillCount);
    EXPECT_EQ(victim.yieldsStolenHealth(), c.stealsHealth);
  }
}

// The crash this guards against: the killed fighter's body switches off inside TakeDamages, which ends its
// contact with the beam's tip and removes its entry; the walk then removed it a second time. The tip is
// widened to hold the fighter and a bug that stays in it once the beam reaches the wall behind.
TEST_F(DamageTest, ABeamKillingAFighterListsItOnceAndBurnsTheBugBesideItOn) {
  for (const bool bugFirst : {false, true}) {
    SCOPED_TRACE(bugFirst ? "bug listed first" : "fighter listed first");
    Player& shooter = Fighter({0.0f, 0.0f});
    auto& lazer = static_cast<Game::Entities::Weapons::Lazer&>(Hold(shooter, WeaponId::Lazer));
    ASSERT_NE(lazer.beam(), nullptr);
    lazer.beam()->m_collider->setRadius(0.6f);
    Engine::GameObject& wall = Wall({2.6f, 0.0f}, {0.2f, 0.6f});
    AEnemy* bug = bugFirst ? &Bug({2.3f, 0.6f}, 1000) : nullptr;
    Player& victim = Fighter({2.0f, 0.0f});
    if (!bugFirst) bug = &Bug({2.3f, 0.6f}, 1000);
    victim.setHealth(2);
    Tick(1.0f / 60.0f);
    // Until the killing step, then before the beam moves: the bug is still listed.
    for (int frame = 0; frame < 30 && victim.isAlive(); ++frame) HoldBeam(shooter, 1.0f / 60.0f);
    ASSERT_TRUE(victim.isDead());
    EXPECT_TRUE(lazer.beam()->touchedTargets().Contains(bug->gameObject()));
    EXPECT_FALSE(lazer.beam()->touchedTargets().Contains(victim.gameObject()));
    EXPECT_EQ(shooter.killCount(), 1);
    const int before = bug->health();
    HoldBeam(shooter, 1.0f);
    EXPECT_NEAR(before - bug->health(), lazer.damages(), lazer.damages() * 0.1f);
    EXPECT_EQ(lazer.beam()->touchedTargets().size(), 1u);
    for (Engine::GameObject* object :
         {&shooter.gameObject(), &bug->gameObject(), &victim.gameObject(), &wall})
      Engine::Destroy(object);
    Tick(1.0f / 60.0f);
  }
}

// Deaths inside one step remove entries before, at and after the one being hit: every survivor still
// takes exactly its step, and every death is reported and credited once.
TEST_F(DamageTest, APuddleStepSurvivesRemovalsAnywhereInItsListDuringTheHits) {
  Player& shooter = Fighter({0.0f, 5.0f});
  // 50 per second is one point per physics step.
  auto& puddle = Puddle(shooter, {0.0f, 0.0f}, 50);
  Tick(1.0f / 60.0f);
  // On a ring inside the puddle, apart so their bodies do not push each other; one at a time, so they
  // are listed in this order.
  std::vector<AEnemy*> bugs;
  for (int i = 0; i < 5; ++i) {
    const float angle = 1.2566f * static_cast<float>(i);
    bugs.push_back(&Bug({0.55f * std::cos(angle), 0.55f * std::sin(angle)}, 1000));
    Run(0.05f);
  }
  ASSERT_EQ(puddle.touchedTargets().size(), 5u);
  std::vector<int> deaths(bugs.size(), 0);
  std::vector<Engine::Subscription> watches;
  for (std::size_t i = 0; i < bugs.size(); ++i)
    watches.push_back(bugs[i]->onDeath.Subscribe([&deaths, i](AEnemy*) { ++deaths[i]; }));
  // The middle bug's death kills the first and the fourth; the middle one dies on the next step.
  bugs[2]->TakeDamages(bugs[2]->health() - 1);
  auto chain = bugs[2]->onDeath.Subscribe([&bugs](AEnemy*) {
    bugs[0]->ForceKillAEnnemy();
    bugs[3]->ForceKillAEnnemy();
  });
  std::vector<int> before;
  for (AEnemy* bug : bugs) before.push_back(bug->health());
  Engine::Time::State& clock = Engine::Time::state();
  clock.inFixedStep = true;
  Engine::World::Get().RunFixedUpdate();
  clock.inFixedStep = false;
  EXPECT_EQ(deaths, (std::vector<int>{1, 0, 1, 1, 0}));
  EXPECT_EQ(bugs[1]->health(), before[1] - 1);
  EXPECT_EQ(bugs[4]->health(), before[4] - 1);
  EXPECT_EQ(puddle.touchedTargets().size(), 2u);
  EXPECT_EQ(shooter.mobKillCount(), 1);  // only the middle bug fell to the puddle
}

// A bot that spawned with a beam and then levelled up hits the local fighter at its new multiplier; a
// fire-rate bonus taken later thickens the beam's damage too; once the bot is gone, the values it had
// when the beam was made serve.
TEST_F(DamageTest, ABeamReadsItsLiveOwnerAndFallsBackToTheFiguresItWasMadeWith) {
  Player& bot = Fighter({0.0f, 0.0f}, true);
  auto& lazer = static_cast<Game::Entities::Weapons::Lazer&>(Hold(bot, WeaponId::Lazer));
  Game::Entities::Bullets::LazerBullet* beam = lazer.beam();
  ASSERT_NE(beam, nullptr);
  const auto& multipliers = config().bots.damageMultipliers;
  ASSERT_GE(multipliers.size(), 3u);
  ASSERT_NE(multipliers.at(0), multipliers.at(2));
  bot.setLevel(2);
  bot.setBonusFireRate(0.5f);
  Player& local = Fighter({2.0f, 0.0f});
  ShotOwner owner(bot);
  EXPECT_FLOAT_EQ(owner.DamageAgainst(local, 10.0f), 10.0f * multipliers.at(2));
  bot.setLevel(3);
  EXPECT_FLOAT_EQ(owner.DamageAgainst(local, 10.0f), 10.0f * multipliers.at(3));
  EXPECT_FLOAT_EQ(beam->owner().DamageAgainst(local, 10.0f), 10.0f * multipliers.at(3));
  EXPECT_FLOAT_EQ(beam->owner().bonusFireRate(), 0.5f);
  Tick(1.0f / 60.0f);
  bot.Shoot({1.0f, 0.0f});
  Tick(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(beam->damagePerTick(), Engine::Time::kFixedDeltaTime * lazer.damages() * 1.5f);

  Player& other = Fighter({0.0f, 4.0f}, true);
  ShotOwner orphan(other);
  other.setLevel(3);
  Engine::Destroy(&other.gameObject());
  Tick(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(orphan.DamageAgainst(local, 10.0f), 10.0f * multipliers.at(0));
}

}  // namespace
