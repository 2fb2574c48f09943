// Boxes from the real template: damage looks, one break with its loot, and the return after the delay.
#include <gtest/gtest.h>

#include "../weapons/WeaponTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/entities/props/Box.h"

namespace {

using Box = Game::Entities::Props::Box;

class BoxTest : public WeaponTest::WeaponFixture {
 protected:
  Box& PlaceBox() {
    const auto box = Engine::AssetDatabase::Get().Load<Engine::Template>("templates/props/Box.json");
    return *Engine::Instantiate(*box, nullptr, {0.0f, 0.0f})->GetComponent<Box>();
  }
};

TEST_F(BoxTest, CracksBreaksOnceIntoItsLootAndComesBackAfterTheDelay) {
  // Every draw of the box table is a weapon pickup.
  Game::GameManager::config().loots.boxLootTable = {0, 0, 0, 0, 1, 0, 0};
  Box& box = PlaceBox();
  // The steps below rest on this number: three hits of 3 take the box from 9 to 6, 3 and 0, one
  // state further each time.
  ASSERT_EQ(box.m_maxHealth, 9);
  int deaths = 0;
  auto token = box.onDeath.Subscribe([&](Box*) { ++deaths; });
  Tick(1.0f / 60.0f);
  EXPECT_FALSE(box.TakeDamages(3));
  EXPECT_EQ(box.currentState(), Box::State::HalfHealth);
  EXPECT_FALSE(box.TakeDamages(3));
  EXPECT_EQ(box.currentState(), Box::State::QuarterHealth);
  Tick(1.0f / 60.0f);
  // The animator has the state as a number, 2 for QuarterHealth, and is read after a frame so that
  // the box has passed it on.
  EXPECT_EQ(box.m_animator->GetInteger("State"), 2);
  EXPECT_TRUE(box.TakeDamages(3));
  // A hit on a broken box answers false and must add neither a death nor loot.
  EXPECT_FALSE(box.TakeDamages(3));
  EXPECT_EQ(box.currentState(), Box::State::Destroyed);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(FloorPickups(), 1u);
  EXPECT_EQ(Game::GameEntities::collectibles()->transform().GetChild(0).gameObject().tag(), "Weapon");
  // The object itself stays, hidden and without collision, because it has to bring itself back.
  EXPECT_FALSE(box.m_renderer->enabled());
  EXPECT_FALSE(box.m_collider->enabled());
  // The two runs stop 0.1 s before and 0.1 s after the delay, so an early return fails as well as
  // a late one.
  Run(box.m_respawnDelay - 0.1f);
  EXPECT_TRUE(box.isDead());
  Run(0.2f);
  EXPECT_FALSE(box.isDead());
  EXPECT_EQ(box.health(), 9);
  EXPECT_EQ(box.currentState(), Box::State::FullHealth);
  EXPECT_TRUE(box.m_renderer->enabled());
  EXPECT_TRUE(box.m_collider->enabled());
}

}  // namespace
