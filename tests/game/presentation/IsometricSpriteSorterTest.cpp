/*
 * Checks how an object's height on screen becomes the sorting order of its sprites. The fixture
 * builds a body with a shadow as its child, and constructing them already sets the first orders;
 * after a move, a test calls LateUpdate by hand. The expected order is the sprite's base order
 * plus five for each band of 0.025 units below the camera, and minus five for each band above.
 */
#include <gtest/gtest.h>

#include "SpriteTestSupport.h"
#include "engine/render/Renderer.h"
#include "game/presentation/IsometricSpriteSorter.h"

namespace {

using Game::Presentation::IsometricSpriteSorter;
using SpriteTest::SpriteFixture;

class IsometricSpriteSorterTest : public SpriteFixture {
 protected:
  // A sorted object at `y` with a body (base order 2) and a shadow (base order 0) below it.
  IsometricSpriteSorter& Sorted(float y, glm::vec2 shadowOffset = {0.0f, 0.0f}) {
    Engine::GameObject* object = SilentSprite("Body", MakeSprite(1, 1));
    object->transform().setPosition({0.0f, y});
    Engine::World& world = Engine::World::Get();
    Engine::GameObject* shadow = world.NewObject("Shadow", *world.activeScene(), &object->transform(), false);
    shadow->transform().setLocalPosition(shadowOffset);
    shadow->AddComponent<Engine::SpriteRenderer>()->setSprite(MakeSprite(1, 1));
    auto* sorter = object->AddComponent<IsometricSpriteSorter>();
    // Filled in before Construct, so the sorter wakes with its list complete. The body must stay
    // first, as the visibility of the first entry decides whether updates happen.
    sorter->m_sprites = {{object->GetComponent<Engine::SpriteRenderer>(), 2},
                         {shadow->GetComponent<Engine::SpriteRenderer>(), 0}};
    world.Construct({object, shadow});
    return *sorter;
  }
  static int Order(const IsometricSpriteSorter& sorter, std::size_t entry) {
    return sorter.m_sprites[entry].renderer->sortingOrder();
  }
};

TEST_F(IsometricSpriteSorterTest, WithinTheCameraBandTheLowestOrderStays) {
  IsometricSpriteSorter& sorter = Sorted(0.01f);
  // 0.01 is less than one band of 0.025, so the step is 0 and the sorter leaves the initial order
  // alone, even on LateUpdate.
  EXPECT_EQ(sorter.YStep(), 0);
  EXPECT_EQ(Order(sorter, 0), Engine::Renderer::kLowestOrder);
  sorter.LateUpdate();
  EXPECT_EQ(Order(sorter, 0), Engine::Renderer::kLowestOrder);
  // 0.0375 is one and a half bands, which counts as one. Heights in mid-band keep rounding errors
  // from tipping the step.
  sorter.transform().setPosition({0.0f, -0.0375f});  // one band down
  sorter.LateUpdate();
  EXPECT_EQ(Order(sorter, 0), 2 + 5);
  EXPECT_EQ(Order(sorter, 1), 0 + 5);
}

TEST_F(IsometricSpriteSorterTest, OneBandApartIsFiveOrdersAndHigherIsFurtherBack) {
  const IsometricSpriteSorter& lower = Sorted(-1.0125f);
  // 0.9875 / 0.025 = 39.5 gives step 39, and 1.0125 / 0.025 = 40.5 gives step 40, hence five
  // orders apart.
  const IsometricSpriteSorter& upper = Sorted(-0.9875f);
  EXPECT_EQ(lower.YStep(), 40);
  EXPECT_EQ(Order(lower, 0) - Order(upper, 0), 5);
  EXPECT_EQ(Order(lower, 0) - Order(lower, 1), 2);  // the object's own sprites keep their base orders
  // 80.5 bands above the camera gives step -80: the fraction is dropped towards zero on this side
  // too.
  const IsometricSpriteSorter& above = Sorted(2.0125f);
  EXPECT_EQ(Order(above, 0), 2 - 80 * 5);
}

TEST_F(IsometricSpriteSorterTest, AnOffScreenFirstSpriteStopsTheUpdates) {
  // The body far to the side of the view, its shadow inside it.
  IsometricSpriteSorter& sorter = Sorted(-1.0125f, {0.0f, 0.0f});
  const int before = Order(sorter, 0);
  sorter.transform().setPosition({40.0f, -2.0125f});
  // The shadow is a child and moved away with the body, so it is put back in view by its world
  // position.
  sorter.m_sprites[1].renderer->transform().setPosition({0.0f, -2.0f});
  ASSERT_TRUE(sorter.m_sprites[1].renderer->isVisible());
  ASSERT_FALSE(sorter.m_sprites[0].renderer->isVisible());
  sorter.LateUpdate();
  EXPECT_EQ(Order(sorter, 0), before);
  sorter.transform().setPosition({0.0f, -2.0125f});
  sorter.LateUpdate();
  // Back in view, the body catches up in a single update: 2.0125 / 0.025 = 80.5 gives step 80 and
  // order 402.
  EXPECT_EQ(Order(sorter, 0), 2 + 80 * 5);
}

}  // namespace
