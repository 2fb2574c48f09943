// The seven power-ups on a fighter: effect and undo, duration per level, the restart rule, the end of every
// power-up at death, the magnet's pull, and the power-up pickup, through the catalogue templates, physics
// contacts and the frame loop.
#include <gtest/gtest.h>

#include <functional>

#include "../weapons/WeaponTestSupport.h"
#include "game/entities/collectibles/Coin.h"
#include "game/entities/collectibles/Heart.h"
#include "game/entities/collectibles/PowerUp.h"
#include "game/entities/collectibles/Weapon.h"
#include "game/entities/powerups/APowerUp.h"
#include "game/entities/powerups/FireRatePowerUp.h"
#include "game/entities/powerups/PickupMagnet.h"
#include "game/entities/powerups/PickupMultiplier.h"
#include "game/entities/powerups/Shield.h"
#include "game/entities/powerups/SpeedPowerUp.h"
#include "game/entities/powerups/Vampirisme.h"

namespace {

using Game::PowerUps::APowerUp;
using Id = Game::Types::PowerUpId;

class PowerUpsTest : public WeaponTest::WeaponFixture {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  static const Game::GameAssets& Assets() { return Game::GameManager::assets(); }
  static float Duration(int level) { return config().powerUps.getDuration(level); }

  // A fresh power-up from the catalogue template of `id` at `templateLevel`.
  template <typename T = APowerUp>
  T& Make(Id id, int templateLevel = 0) {
    const auto& levels = Assets().powerUps.at(static_cast<std::size_t>(id)).levels;
    Engine::GameObject* object =
        Engine::Instantiate(levels.at(static_cast<std::size_t>(templateLevel)).prefab);
    auto* powerUp = object->GetComponent<T>();
    EXPECT_NE(powerUp, nullptr);
    return *powerUp;
  }
  template <typename T = Game::Entities::Collectibles::ACollectible>
  T& Place(const Engine::AssetRef<Engine::Template>& pickup, glm::vec2 at) {
    Engine::GameObject* object =
        Engine::Instantiate(pickup, &Game::GameEntities::collectibles()->transform(), at);
    return *object->GetComponent<T>();
  }
};

// One row per kind. The active value is read from the power-up itself, so a change of numbers in a
// template doesn't break the test.
struct EffectCase {
  Id id;
  // The fighter value the kind sets, and what the power-up sets it to.
  std::function<float(const Game::Entities::Player&)> fighterValue;
  std::function<float(const APowerUp&)> activeValue;
  // What the fighter must return to: 0 for a bonus or a flag, but 1 for the pickup multiplier,
  // where 0 would wipe out what is collected.
  float restored;
};

TEST_F(PowerUpsTest, EachKindSetsItsFighterValueWhileItLastsAndRestoresItOnTime) {
  using namespace Game::PowerUps;
  // Two kinds have no number of their own on the fighter. The magnet is followed through the size
  // of the power-up map, 1 while it lasts and 0 after, and infinite ammunition through its flag
  // turned into 1 or 0.
  const std::vector<EffectCase> cases = {
      {Id::SpeedUp, [](const Player& p) { return p.bonusPowerUpSpeed(); },
       [](const APowerUp& u) { return static_cast<const SpeedPowerUp&>(u).bonusSpeed(); }, 0.0f},
      {Id::FireRateUp, [](const Player& p) { return p.bonusFireRate(); },
       [](const APowerUp& u) { return static_cast<const FireRatePowerUp&>(u).fireRateBonus(); }, 0.0f},
      {Id::PickupMagnet, [](const Player& p) { return static_cast<float>(p.powerUps.size()); },
       [](const APowerUp&) { return 1.0f; }, 0.0f},
      {Id::Shield, [](const Player& p) { return p.damagesReduction(); },
       [](const APowerUp& u) { return static_cast<const Shield&>(u).damageResistance(); }, 0.0f},
      {Id::PickupMultiplier, [](const Player& p) { return static_cast<float>(p.pickupMultiplier()); },
       [](const APowerUp& u) {
         return static_cast<float>(static_cast<const PickupMultiplier&>(u).multiplier());
       },
       1.0f},
      {Id::InfiniteAmmo, [](const Player& p) { return p.infiniteAmmos() ? 1.0f : 0.0f; },
       [](const APowerUp&) { return 1.0f; }, 0.0f},
      {Id::Vampirisme, [](const Player& p) { return p.vampirismeRatio(); },
       [](const APowerUp& u) { return static_cast<const Vampirisme&>(u).stealRatio(); }, 0.0f},
  };
  for (const EffectCase& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.id));
    Player& player = Fighter({0.0f, 0.0f});
    APowerUp& powerUp = Make(test.id, 1);
    int added = 0;
    // Adds one only when the event carries this very power-up, so an event with another pointer
    // leaves the count at 0.
    auto token = player.onPowerUpAdded.Subscribe([&](APowerUp* p) { added += p == &powerUp; });
    const float active = test.activeValue(powerUp);
    // Were both values equal, the checks before and after the end would pass for a power-up that
    // does nothing.
    ASSERT_NE(active, test.restored) << "the template must change the fighter";
    powerUp.Consume(player, 1);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(player.powerUps.at(test.id).get(), &powerUp);
    EXPECT_EQ(powerUp.transform().parent(), &player.transform()) << "hosted on the fighter (no anchor here)";
    EXPECT_FLOAT_EQ(test.fighterValue(player), active);
    // The reference doesn't keep the power-up alive; it turns false once the object is destroyed,
    // which is how the end is seen below.
    Engine::Ref<APowerUp> alive = &powerUp;
    // The two runs bracket the end: the first stops 0.1 s before it and the second 0.1 s after, so
    // the duration is held to within a tenth of a second.
    Run(Duration(1) - 0.1f);
    EXPECT_FLOAT_EQ(test.fighterValue(player), active) << "still on 0.1 s before the end";
    Run(0.2f);
    EXPECT_FLOAT_EQ(test.fighterValue(player), test.restored);
    EXPECT_TRUE(player.powerUps.empty());
    EXPECT_FALSE(alive) << "its object is destroyed";
    Engine::Destroy(&player.gameObject());
    Tick(kFrame);
  }
}

TEST_F(PowerUpsTest, TheSpeedBonusMovesTheFighterFasterAndStopsAtTheEnd) {
  Player& player = Fighter({0.0f, 0.0f});
  const float base = player.speed();
  auto& speed = Make<Game::PowerUps::SpeedPowerUp>(Id::SpeedUp, 3);
  // Template 3 with consumed level 0 separates the two sources: the bonus is that of level 3, the
  // time that of level 0.
  speed.Consume(player, 0);
  // The sum is limited by the configured top speed, so the expected value has to apply the same
  // limit.
  EXPECT_FLOAT_EQ(player.speed(), std::min(base + speed.bonusSpeed(), config().player.maxSpeed));
  Run(Duration(0) + 0.1f);
  EXPECT_FLOAT_EQ(player.speed(), base);
}

// The consumed level sets the duration, whatever template it came from; a bot consumes at level 0 and the
// local fighter at the player's owned level.
TEST_F(PowerUpsTest, TheDurationIsTheConsumedLevelsAndABotConsumesAtLevelZero) {
  Player& player = Fighter({0.0f, 0.0f});
  for (int level = 0; level < static_cast<int>(config().powerUps.durationsPerLevel.size()); ++level) {
    APowerUp& powerUp = Make(Id::Vampirisme, 3);
    powerUp.Consume(player, level);
    EXPECT_EQ(powerUp.level, level);
    EXPECT_FLOAT_EQ(powerUp.effectDuration, Duration(level));
    EXPECT_FLOAT_EQ(powerUp.remainingTime, Duration(level));
    // The map entry is removed by hand along with the object. With the kind still entered as
    // active, the next Consume would restart the old power-up, and the new level would never take
    // hold.
    Engine::Destroy(&powerUp.gameObject());
    player.powerUps.clear();
  }
  // Gives the player a shield of level 2, which the pickup then reads for the local fighter and
  // ignores for the bot.
  Game::GameManager::datas().UnlockPowerUp(static_cast<int>(Id::Shield), 2);
  Player& bot = Fighter({5.0f, 0.0f}, true);
  auto& pickup = Place<Game::Entities::Collectibles::PowerUp>(Assets().collectiblePowerUp, {8.0f, 0.0f});
  pickup.Configure(Id::Shield);
  EXPECT_EQ(pickup.LevelFor(player), 2);
  EXPECT_EQ(pickup.LevelFor(bot), 0);
  APowerUp* fromPickup = pickup.getPowerUp();
  ASSERT_NE(fromPickup, nullptr);
  // The strength of a shield made straight from level 2 is the yardstick, so the test shows which
  // template the pickup chose without naming a number.
  EXPECT_FLOAT_EQ(static_cast<Game::PowerUps::Shield*>(fromPickup)->damageResistance(),
                  Make<Game::PowerUps::Shield>(Id::Shield, 2).damageResistance())
      << "the template of the owned level, for bots too";
}

TEST_F(PowerUpsTest, ASecondPowerUpOfAnActiveKindRestartsTheFirstAndIsDestroyed) {
  Player& player = Fighter({0.0f, 0.0f});
  auto& first = Make<Game::PowerUps::SpeedPowerUp>(Id::SpeedUp, 0);
  first.Consume(player, 1);
  auto& other = Make(Id::Shield, 0);
  // The shield serves as a control: the restart of the speed bonus must not prolong it. That needs
  // the duration of level 0 to be over within the run of Duration(1) - 1 s below.
  other.Consume(player, 0);
  int added = 0;
  // Subscribed after the first two were consumed, so the count stays 0 unless the second speed
  // bonus is announced as a new one.
  auto token = player.onPowerUpAdded.Subscribe([&](APowerUp*) { ++added; });
  Run(Duration(1) - 1.0f);
  ASSERT_NEAR(first.remainingTime, 1.0f, 0.05f);
  Engine::Ref<APowerUp> second = &Make(Id::SpeedUp, 3);
  // The second differs from the first in both template and level, so any value carried over from
  // it would show in the bonus or the remaining time.
  second->Consume(player, 0);
  EXPECT_FLOAT_EQ(first.remainingTime, Duration(1)) << "the first one's own duration";
  EXPECT_FLOAT_EQ(player.bonusPowerUpSpeed(), first.bonusSpeed()) << "the bonus does not add up";
  EXPECT_EQ(player.powerUps.at(Id::SpeedUp).get(), &first);
  EXPECT_EQ(added, 0);
  // The surplus power-up is gone only after a frame has passed, so the reference is tested after
  // this one.
  Tick(kFrame);
  EXPECT_FALSE(second);
  EXPECT_EQ(player.powerUps.count(Id::Shield), 0u) << "the other kind ended on its own time";
  // Counted from the restart. Without it the first power-up would have ended about one second
  // later, long before this point.
  Run(Duration(1) - 0.1f);
  EXPECT_FLOAT_EQ(player.bonusPowerUpSpeed(), first.bonusSpeed());
  Run(0.2f);
  EXPECT_FLOAT_EQ(player.bonusPowerUpSpeed(), 0.0f);
}

TEST_F(PowerUpsTest, DeathEndsEveryPowerUpAtTheNextFrame) {
  Player& player = Fighter({0.0f, 0.0f});
  Make(Id::Shield, 3).Consume(player, 3);
  Make(Id::PickupMultiplier, 0).Consume(player, 3);
  Make(Id::InfiniteAmmo, 0).Consume(player, 3);
  ASSERT_EQ(player.powerUps.size(), 3u);
  // Large enough to kill through the level 3 shield, which takes its reduction off the hit first.
  player.TakeDamages(10000);
  ASSERT_TRUE(player.isDead());
  EXPECT_EQ(player.powerUps.size(), 3u) << "the map is left alone at death";
  Tick(kFrame);
  EXPECT_TRUE(player.powerUps.empty());
  EXPECT_FLOAT_EQ(player.damagesReduction(), 0.0f);
  EXPECT_EQ(player.pickupMultiplier(), 1);
  EXPECT_FALSE(player.infiniteAmmos());
}

// The shield's reduction taken off every per-step hit builds a credit against later damage; it must not
// outlive the shield, nor a respawn.
TEST_F(PowerUpsTest, TheShieldsDamageCreditEndsWithItAndAtRespawn) {
  Player& player = Fighter({0.0f, 0.0f});
  auto& shield = Make<Game::PowerUps::Shield>(Id::Shield, 3);
  shield.Consume(player, 0);
  // The level 3 shield takes 4 off each hit, so a hit of 0.2 counts as -3.8 and a hundred of them
  // as about -380, well under the -100 asked for. Health stays at its maximum because the surplus
  // is kept as pending damage, not as healing.
  for (int step = 0; step < 100; ++step) player.TakeDamages(0.2f);
  EXPECT_EQ(player.health(), player.maxHealth());
  EXPECT_LT(player.pendingDamages(), -100.0f);
  Run(Duration(0) + 0.1f);
  EXPECT_GE(player.pendingDamages(), 0.0f);
  // Ten hits of 0.5 are 5 whole points. With the old credit still there they would vanish into it
  // and health would not move.
  for (int step = 0; step < 10; ++step) player.TakeDamages(0.5f);
  EXPECT_EQ(player.health(), player.maxHealth() - 5) << "per-step damage hurts again at once";
  Make(Id::Shield, 3).Consume(player, 0);
  for (int step = 0; step < 100; ++step) player.TakeDamages(0.2f);
  // The shield is still running here, so it is the respawn and not the end of the shield that has
  // to clear the credit.
  player.Respawn({0.0f, 0.0f});
  EXPECT_GE(player.pendingDamages(), 0.0f);
  Player& other = Fighter({4.0f, 0.0f});
  auto& whole = Make<Game::PowerUps::Shield>(Id::Shield, 3);
  whole.Consume(other, 0);
  other.TakeDamages(5);
  EXPECT_EQ(other.health(), other.maxHealth() - 1) << "a whole hit of 5 loses the resistance of 4";
}

// Coins and hearts within the radius come to the fighter unless a wall stands between; weapons,
// power-ups and anything farther stay put.
TEST_F(PowerUpsTest, TheMagnetPullsCoinsAndHeartsInReachAndNotThroughWalls) {
  Player& player = Fighter({0.0f, 0.0f});
  // Half health leaves room for the heart to heal, which is how its collection is seen on the
  // fighter.
  player.setHealth(player.maxHealth() / 2);
  auto& magnet = Make<Game::PowerUps::PickupMagnet>(Id::PickupMagnet, 0);
  // Distances are taken from the radius in the template: 0.3 inside it for what must come, 1
  // outside it for the coin that must stay.
  const float reach = magnet.m_effectRadius;
  Engine::Ref<Game::Entities::Collectibles::ACollectible> coin =
      &Place(Assets().collectiblesCoins.at(0), {reach - 0.3f, 0.0f});
  Engine::Ref<Game::Entities::Collectibles::ACollectible> heart =
      &Place(Assets().collectiblesHearts.at(0), {0.0f, reach - 0.3f});
  auto& far = Place(Assets().collectiblesCoins.at(0), {reach + 1.0f, 0.0f});
  // This coin is within the radius, but it stands behind the wall only if the radius is above 1.6:
  // the far face of the wall is at x = -1.1 and the coin at 0.5 less than the radius.
  auto& walled = Place(Assets().collectiblesCoins.at(0), {-(reach - 0.5f), 0.0f});
  Wall({-1.0f, 0.0f}, {0.2f, 3.0f});
  auto& weapon = Place(Assets().collectibleWeapon, {0.0f, -(reach - 0.3f)});
  auto& powerUp = Place(Assets().collectiblePowerUp, {1.5f, 1.5f});
  // One frame passes before the positions are noted, because they are compared exactly at the end
  // and only the magnet's work should count as a move.
  Tick(kFrame);
  const glm::vec2 farAt = far.transform().position(), walledAt = walled.transform().position();
  const glm::vec2 weaponAt = weapon.transform().position(), powerUpAt = powerUp.transform().position();
  magnet.Consume(player, 0);
  Run(3.0f);
  EXPECT_FALSE(coin) << "pulled in and taken";
  EXPECT_FALSE(heart);
  // Only the near coin was taken; the far one and the one behind the wall would each have raised
  // the sum.
  EXPECT_EQ(player.coins(), 1);
  EXPECT_GT(player.health(), player.maxHealth() / 2);
  EXPECT_EQ(far.transform().position(), farAt);
  EXPECT_EQ(walled.transform().position(), walledAt);
  EXPECT_EQ(weapon.transform().position(), weaponAt);
  EXPECT_EQ(powerUp.transform().position(), powerUpAt);
}

TEST_F(PowerUpsTest, APowerUpPickupStartsItsKindOnTheFighterThatWalksIntoIt) {
  Player& player = Fighter({0.0f, 0.0f});
  auto& pickup = Place<Game::Entities::Collectibles::PowerUp>(Assets().collectiblePowerUp, {0.0f, 0.0f});
  pickup.Configure(Id::PickupMultiplier);
  Engine::Ref<Game::Entities::Collectibles::ACollectible> taken = &pickup;
  int collected = 0;
  auto token = player.onCollect.Subscribe([&](Game::Entities::Collectibles::ACollectible* c) {
    // The comparison adds 1 for a power-up and 0 for anything else the fighter may collect.
    collected += c->type() == Game::Entities::Collectibles::ACollectible::Type::PowerUp;
  });
  // The pickup lies under the fighter, and four frames give physics time to report the contact and
  // the pickup time to be taken and removed.
  Run(4 * kFrame);
  EXPECT_FALSE(taken);
  EXPECT_EQ(collected, 1);
  ASSERT_EQ(player.powerUps.count(Id::PickupMultiplier), 1u);
  EXPECT_EQ(player.pickupMultiplier(), 2);
  // Placed while the multiplier is still on: its value of 5 is doubled on collection, which gives
  // 10 from an empty pocket.
  Place(Assets().collectiblesCoins.at(2), {0.0f, 0.0f});
  Run(4 * kFrame);
  EXPECT_EQ(player.coins(), 10) << "a coin of 5, doubled";
}

}  // namespace
