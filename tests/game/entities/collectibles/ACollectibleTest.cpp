// Pickups on the floor: their life (first frame, expiry and its blink), and what fighters take from them by
// trigger contact, through the real templates, physics contacts and the frame loop.
#include <gtest/gtest.h>

#include "../weapons/WeaponTestSupport.h"
#include "engine/animation/Animator.h"
#include "game/entities/collectibles/ACollectible.h"
#include "game/entities/collectibles/Coin.h"
#include "game/entities/collectibles/Heart.h"
#include "game/entities/collectibles/ScoringHelper.h"
#include "game/entities/collectibles/Weapon.h"
#include "game/entities/weapons/Gatling.h"

namespace {

using Game::Entities::Collectibles::ACollectible;
using Game::Entities::Collectibles::Coin;
using Game::Entities::Collectibles::Heart;
using Game::Entities::Collectibles::Weapon;

class ACollectibleTest : public WeaponTest::WeaponFixture {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  template <typename T = ACollectible>
  T& Place(const Engine::AssetRef<Engine::Template>& pickup, glm::vec2 at) {
    Engine::GameObject* object =
        Engine::Instantiate(pickup, &Game::GameEntities::collectibles()->transform(), at);
    auto* found = object->GetComponent<T>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  static const Game::GameAssets& Assets() { return Game::GameManager::assets(); }
  Heart& PlaceHeart(glm::vec2 at) { return Place<Heart>(Assets().collectiblesHearts.at(0), at); }
  Coin& PlaceCoin(std::size_t index, glm::vec2 at) {
    return Place<Coin>(Assets().collectiblesCoins.at(index), at);
  }
  static std::size_t GameEntitiesCount() { return Game::GameEntities::collectibleItems().size(); }
};

TEST_F(ACollectibleTest, APickupCannotBeTakenInTheFrameItAppears) {
  Player& player = Fighter({0.0f, 0.0f});
  Tick(kFrame);
  Engine::Ref<Coin> coin = &PlaceCoin(2, {0.0f, 0.0f});
  // Physics steps of this frame run before the coin's first frame: its collider is still off.
  Engine::World::Get().RunFixedUpdate();
  Engine::PhysicsWorld::Get().Step(Engine::Time::kFixedDeltaTime);
  EXPECT_FALSE(coin->isCollectable());
  EXPECT_EQ(player.coins(), 0);
  Run(4 * kFrame);
  EXPECT_EQ(player.coins(), 5);
  EXPECT_FALSE(coin);
}

// A bug or a rival killed beside a fighter that stands still drops its loot onto a sleeping body.
TEST_F(ACollectibleTest, APickupDroppedAtARestingFightersFeetIsTaken) {
  Player& player = Fighter({0.0f, 0.0f});
  Run(2.0f);
  ASSERT_TRUE(player.rigidbody()->IsSleeping());
  PlaceCoin(2, {0.0f, 0.0f});
  Run(4 * kFrame);
  EXPECT_EQ(player.coins(), 5);
}

TEST_F(ACollectibleTest, CoinsCountTheirValueTimesTheMultiplierAndRaiseTheEventsOnce) {
  Player& player = Fighter({0.0f, 0.0f});
  player.setPickupMultiplier(3);
  Coin& coin = PlaceCoin(2, {0.0f, 0.0f});
  int collected = 0, onCollect = 0;
  auto pickupToken = coin.onCollected.Subscribe([&] { ++collected; });
  auto fighterToken = player.onCollect.Subscribe([&](ACollectible* taken) {
    ++onCollect;
    EXPECT_EQ(taken->type(), ACollectible::Type::Coin);
  });
  Run(4 * kFrame);
  EXPECT_EQ(player.coins(), 15);
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(onCollect, 1);
}

// A heart stays at full health; once its toucher is hurt it is taken while the contact lasts.
TEST_F(ACollectibleTest, AHeartWaitsForAHurtFighterAndHealsItsValueTimesTheMultiplierCapped) {
  Player& player = Fighter({0.0f, 0.0f});
  Engine::Ref<Heart> heart = &PlaceHeart({0.0f, 0.0f});
  Run(10 * kFrame);
  ASSERT_TRUE(heart);
  EXPECT_EQ(player.health(), player.maxHealth());
  player.setPickupMultiplier(2);
  player.setHealth(player.maxHealth() - 30);
  Run(2 * kFrame);
  EXPECT_FALSE(heart);
  EXPECT_EQ(player.health(), player.maxHealth() - 10);  // 10 × 2
  Engine::Ref<Heart> second = &PlaceHeart({0.0f, 0.0f});
  Run(4 * kFrame);
  EXPECT_FALSE(second);
  EXPECT_EQ(player.health(), player.maxHealth());  // capped
}

TEST_F(ACollectibleTest, ADeadFighterTakesNothing) {
  Player& player = Fighter({0.0f, 0.0f});
  Coin& coin = PlaceCoin(0, {3.0f, 0.0f});
  Run(2 * kFrame);
  player.TakeDamages(10000);
  player.Collect(coin);
  EXPECT_EQ(player.coins(), 0);
  EXPECT_TRUE(coin.isCollectable());
}

// The pickup is at the collector's level; a Gatling taken over a Gatling keeps the held one's spin.
TEST_F(ACollectibleTest, AWeaponPickupGivesItsWeaponAtTheCollectorsLevel) {
  Player& player = Fighter({0.0f, 0.0f});
  auto& held = static_cast<Game::Entities::Weapons::Gatling&>(Hold(player, WeaponId::Gatling));
  held.m_fireRate = 7.5f;
  for (int level = 1; level <= 2; ++level)  // a score change raises the level by one at most
    player.setScore(Game::Helpers::ScoringHelper::ScoreForLevel(level, config().game.levelScoreValueBase));
  ASSERT_EQ(player.level(), 2);
  Weapon& pickup = Place<Weapon>(Assets().collectibleWeapon, {0.0f, 0.0f});
  pickup.m_id = WeaponId::Gatling;
  Game::Entities::Weapons::AWeapon& gatling = *pickup.getWeapon(0);
  const float freshRate = gatling.m_fireRate;
  ASSERT_LT(freshRate, 6.0f);
  pickup.Configure(gatling);
  Engine::Destroy(&gatling.gameObject());
  Run(3 * kFrame);
  auto* taken = dynamic_cast<Game::Entities::Weapons::Gatling*>(player.weapon());
  ASSERT_NE(taken, nullptr);
  EXPECT_NE(taken, &held);
  EXPECT_EQ(taken->level(), 2);
  EXPECT_NEAR(taken->currentFireRate(), 7.5f, 0.5f) << "the held spin, slowing a little while idle";
}

TEST_F(ACollectibleTest, AnUnconfiguredWeaponPickupOffersAnOwnedWeapon) {
  Game::GameDatas& datas = Game::GameManager::datas();
  datas.UnlockWeapon(static_cast<int>(WeaponId::Sniper));
  datas.UnlockWeapon(static_cast<int>(WeaponId::Splasher));
  const auto& owned = datas.unlockedWeapons();
  for (int i = 0; i < 12; ++i) {
    Weapon& pickup = Place<Weapon>(Assets().collectibleWeapon, {5.0f + static_cast<float>(i), 5.0f});
    Tick(kFrame);
    EXPECT_TRUE(pickup.isConfigured());
    EXPECT_TRUE(std::any_of(owned.begin(), owned.end(),
                            [&](const auto& entry) { return entry.m_id == pickup.id(); }));
  }
}

// A dropped pickup lies 9 s, then blinks until its animation destroys it; an authored one stays.
TEST_F(ACollectibleTest, DroppedPickupsBlinkThenVanishAndAuthoredOnesStay) {
  Engine::Ref<Coin> dropped = &PlaceCoin(0, {0.0f, 0.0f});
  Engine::Ref<Coin> authored = &PlaceCoin(1, {2.0f, 0.0f});
  authored->m_expires = false;
  int vanished = 0;
  auto token = dropped->onCollected.Subscribe([&] { ++vanished; });
  Run(ACollectible::kLifeTime + 0.2f);
  ASSERT_TRUE(dropped);
  EXPECT_TRUE(dropped->isDisappearing());
  EXPECT_EQ(dropped->m_animator->currentStateName(), "Disapear");
  EXPECT_EQ(GameEntitiesCount(), 2u);
  Run(3.0f);
  EXPECT_FALSE(dropped);
  EXPECT_EQ(vanished, 1);
  ASSERT_TRUE(authored);
  EXPECT_FALSE(authored->isDisappearing());
  EXPECT_EQ(GameEntitiesCount(), 1u);
}

}  // namespace
