/*
 * Checks how the sprite component cuts a texture into tiles, drives its material, and shares or
 * copies that material. Each test starts from an object that is not yet awake, adds the component
 * and sets its fields, and only then has the world construct it; the tile tests do so through one
 * helper. Results are read back from the tile tables and from the material's scale, offset,
 * integers, colours and keywords. Tile settings are pixels counted from the top left, while
 * texture offsets have y growing upwards, so expected y values are flipped.
 */
#include <gtest/gtest.h>

#include "SpriteTestSupport.h"
#include "engine/render/Material.h"
#include "game/presentation/SpriteRendererExtended.h"

namespace {

using Game::Presentation::Pixel;
using Game::Presentation::SpriteRendererExtended;
using SpriteTest::SpriteFixture;

class SpriteRendererExtendedTest : public SpriteFixture {
 protected:
  // A tile-set sprite of a width × height texture, awake and started.
  SpriteRendererExtended& TileSet(int width, int height, Pixel size, Pixel spacing = {}, Pixel offset = {}) {
    Engine::GameObject* object = SilentSprite("Tiles", MakeSprite(width, height));
    auto* extended = object->AddComponent<SpriteRendererExtended>();
    extended->m_textureMode = SpriteRendererExtended::TextureMode::TileSet;
    extended->m_tileSize = size;
    extended->m_tileSpacing = spacing;
    extended->m_tileOffset = offset;
    // Construct wakes the object with its settings already in place; Start is called by hand
    // because no frames run here.
    Engine::World::Get().Construct({object});
    extended->Start();
    return *extended;
  }
};

TEST_F(SpriteRendererExtendedTest, TilesAreNumberedRowByRowFromTheTopLeft) {
  SpriteRendererExtended& tiles = TileSet(64, 32, {16, 16});
  ASSERT_EQ(tiles.tilesOffsets().size(), 8u);  // 4 columns, 2 rows
  // One tile's share of the texture: 16/64 across and 16/32 down.
  EXPECT_EQ(tiles.tilesScale(), glm::vec2(0.25f, 0.5f));
  // An offset names the tile's bottom-left corner, so the top row sits at 1 - 16/32 = 0.5.
  EXPECT_EQ(tiles.tilesOffsets()[0], glm::vec2(0.0f, 0.5f));
  // With 4 columns, index 5 is row 1, column 1: x = 16/64 and y = 1 - 32/32 = 0.
  EXPECT_EQ(tiles.tilesOffsets()[5], glm::vec2(0.25f, 0.0f));
  Engine::Material& material = *tiles.material();
  EXPECT_EQ(material.mainTextureScale(), glm::vec2(0.25f, 0.5f));
  EXPECT_EQ(material.shaderName(), "Sprites/Extended");
  EXPECT_EQ(material.GetInt("_DefaultMaterial"), 1);
  tiles.setTileIndex(5);
  EXPECT_EQ(material.mainTextureOffset(), glm::vec2(0.25f, 0.0f));
}

TEST_F(SpriteRendererExtendedTest, SpacingAndOffsetShiftTheTiles) {
  // 2 px in from the left and top, 1 px gaps: (36 + 1 - 2) / 17 = 2 columns and 2 rows.
  SpriteRendererExtended& tiles = TileSet(36, 36, {16, 16}, {1, 1}, {2, 2});
  ASSERT_EQ(tiles.tilesOffsets().size(), 4u);
  // The second column starts at 2 + (16 + 1) = 19 px.
  EXPECT_FLOAT_EQ(tiles.tilesOffsets()[1].x, 19.0f / 36.0f);
  // Index 2 opens the second row, whose lower edge lies 2 + 17 + 16 = 35 px below the top.
  EXPECT_FLOAT_EQ(tiles.tilesOffsets()[2].y, 1.0f - 35.0f / 36.0f);
}

TEST_F(SpriteRendererExtendedTest, AnyTileIndexWrapsIntoTheTiles) {
  SpriteRendererExtended& tiles = TileSet(64, 32, {16, 16});
  Engine::Material& material = *tiles.material();
  struct Case {
    int index;
    int shown;
  };
  // Negative indices count back from the end: -11 + 16 = 5. The plain % operator would give -3 for
  // -11 % 8, which is no valid index.
  for (const Case c : {Case{8, 0}, Case{13, 5}, Case{-1, 7}, Case{-8, 0}, Case{-11, 5}}) {
    tiles.setTileIndex(c.index);
    EXPECT_EQ(material.mainTextureOffset(), tiles.tilesOffsets()[static_cast<std::size_t>(c.shown)])
        << c.index;
  }
}

TEST_F(SpriteRendererExtendedTest, DegenerateTileSizesRegisterNothingAndDivideByNothing) {
  // No size, or a spacing that cancels the size: no tiles, and the offset is left alone.
  for (const auto& [size, spacing] :
       {std::pair{Pixel{0, 16}, Pixel{}}, std::pair{Pixel{16, 16}, Pixel{-16, 0}},
        std::pair{Pixel{0, 0}, Pixel{0, 0}}}) {
    // In the second case the step from tile to tile is 16 - 16 = 0, which would be the divisor
    // when columns are counted.
    SpriteRendererExtended& tiles = TileSet(64, 32, size, spacing);
    EXPECT_TRUE(tiles.tilesOffsets().empty());
    // With an empty table there is no count to wrap by, so the call must return without taking a
    // remainder by zero.
    tiles.setTileIndex(3);
    const glm::vec2 offset = tiles.material()->mainTextureOffset();
    // A floating-point division by zero would leave an infinity or NaN here.
    EXPECT_TRUE(std::isfinite(offset.x) && std::isfinite(offset.y));
  }
}

TEST_F(SpriteRendererExtendedTest, SpritesSharingACreatedMaterialEachGetTheirOwnCopy) {
  auto shared = std::make_shared<Engine::Material>("Sprites/Extended", "Sprite-Extended");
  // This flag is what asks for a copy per sprite; the second material leaves it unset.
  shared->SetInt("_DefaultMaterial", 1);
  auto plain = std::make_shared<Engine::Material>("Sprites/Extended", "Authored");
  const auto sprite = MakeSprite(8, 8);
  std::vector<Engine::GameObject*> objects;
  std::vector<SpriteRendererExtended*> extended;
  // Entries 0 and 1 use the flagged material, 2 and 3 the authored one; the checks below rely on
  // this order.
  for (const auto& material : {shared, shared, plain, plain}) {
    Engine::GameObject* object = SilentSprite("Sprite", sprite);
    object->GetComponent<Engine::SpriteRenderer>()->setSharedMaterial(material);
    extended.push_back(object->AddComponent<SpriteRendererExtended>());
    objects.push_back(object);
  }
  // Start is not called in this test, so the copies must already exist once the objects are
  // constructed.
  Engine::World::Get().Construct(objects);
  // Even the first sprite gets a copy, so the material handed in is not the one its settings are
  // written to.
  EXPECT_NE(extended[0]->material(), shared.get());
  EXPECT_NE(extended[0]->material(), extended[1]->material());
  extended[0]->setOffset({0.5f, 0.0f});
  EXPECT_EQ(extended[1]->material()->mainTextureOffset(), glm::vec2(0.0f, 0.0f));
  // An authored material that asks for no copies stays shared.
  EXPECT_EQ(extended[2]->material(), plain.get());
  EXPECT_EQ(extended[3]->material(), plain.get());
}

TEST_F(SpriteRendererExtendedTest, KeywordsAndTheMaskFollowTheSettings) {
  Engine::GameObject* object = SilentSprite("Masked", MakeSprite(8, 8));
  auto* extended = object->AddComponent<SpriteRendererExtended>();
  extended->m_pixelPerfect = true;
  extended->m_secondaryColor = {0.0f, 0.5f, 1.0f, 1.0f};
  extended->m_fusionMode = SpriteRendererExtended::FusionMode::BInA;
  Engine::World::Get().Construct({object});
  extended->Start();
  Engine::Material& material = *extended->material();
  EXPECT_TRUE(material.IsKeywordEnabled("PIXELSNAP_ON"));
  // No mask is set yet, so the second texture stays off even though a secondary colour is given.
  EXPECT_FALSE(material.IsKeywordEnabled("SECONDARY_TEXTURE"));
  extended->setMask(MakeSprite(4, 4));
  extended->ApplyAll();
  EXPECT_TRUE(material.IsKeywordEnabled("SECONDARY_TEXTURE"));
  EXPECT_EQ(material.GetInt("_FusionMode"), 4);
  EXPECT_EQ(material.GetColor("_SecondaryColor"), (Engine::Color{0.0f, 0.5f, 1.0f, 1.0f}));
  // Animations change the blend mode through the mirrored float.
  extended->m_fusionModeValue = 6.7f;
  extended->OnDidApplyAnimationProperties();
  // The float is cut to a whole number, not rounded: 6.7 gives 6, and the enum field follows it.
  EXPECT_EQ(material.GetInt("_FusionMode"), 6);
  EXPECT_EQ(extended->m_fusionMode, SpriteRendererExtended::FusionMode::Additive);
}

}  // namespace
