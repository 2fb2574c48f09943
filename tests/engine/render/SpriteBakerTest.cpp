#include "engine/render/SpriteBaker.h"

#include <algorithm>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using Engine::Image;

// A 16 x 8 texel diamond-ish sprite: opaque in the middle, half transparent at the ends, clear corners,
// so overlaps, transparency and clear texels all show.
Image Tile(std::uint32_t rgb) {
  Image image(16, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) {
      std::uint8_t* p = image.at(x, y);
      const int inset = std::abs(2 * y - 7) / 2;
      const bool inside = x >= inset * 2 && x < 16 - inset * 2;
      p[0] = static_cast<std::uint8_t>(rgb >> 16);
      p[1] = static_cast<std::uint8_t>(rgb >> 8);
      p[2] = static_cast<std::uint8_t>(rgb);
      p[3] = !inside ? 0 : (x < 4 || x >= 12 ? 128 : 255);
    }
  return image;
}

class SpriteBakerTest : public RenderTest::RenderFixture {
 protected:
  // Camera at 8 px per unit, so a sprite at 8 texels per unit is drawn texel for pixel.
  std::vector<Engine::StillSprite> Tiles() {
    auto red = RenderTest::MakeSprite(Tile(0xE04030), 8.0f);
    auto green = RenderTest::MakeSprite(Tile(0x30C050), 8.0f);
    // A row of overlapping tiles and one above them, straddling chunk edges.
    return {{red, {-2.0f, 0.0f}},
            {green, {-1.0f, 0.5f}},
            {red, {0.0f, 0.0f}},
            {green, {1.0f, 0.5f}},
            {red, {-1.0f, -0.5f}}};
  }
};

// Baked over nothing, chunks blend onto the view as the tiles did; baked over the view's background, every
// chunk is opaque and draws unblended, with the same pixels.
TEST_F(SpriteBakerTest, ChunksShowWhatTheSpritesDrawnOneByOneShow) {
  const Engine::Color background{0.2f, 0.2f, 0.6f, 1.0f};
  AddCamera(background);
  const auto tiles = Tiles();
  for (const Engine::StillSprite& tile : tiles) {
    auto* object = Engine::GameObject::Create("Tile");
    object->transform().setPosition(tile.position);
    object->AddComponent<Engine::SpriteRenderer>()->setSprite(tile.sprite);
  }
  const Image direct = Draw();
  for (const bool overBackground : {false, true}) {
    SCOPED_TRACE(overBackground ? "baked over the background" : "baked over nothing");
    Engine::World::Get().Reset();
    Engine::World& world = Engine::World::Get();
    world.setActiveScene(&world.CreateScene("Baked", -1));
    AddCamera(background);
    // Chunks of 10 texels with their apron: cells of 1 unit, so the tiles cross several seams.
    const auto chunks =
        Engine::SpriteBaker::Bake(tiles,
                                  {.pixelsPerUnit = 8.0f,
                                   .chunkTexels = 10,
                                   .background = overBackground ? background : Engine::Color::Clear()},
                                  worldRenderer->batch());
    EXPECT_EQ(chunks.size(), 9u);  // the unit cells the tiles cover (4 below, 5 above), none only touched
    auto material = std::make_shared<Engine::Material>("Sprites/Premultiplied");
    material->setOpaque(overBackground);
    for (const Engine::BakedChunk& chunk : chunks) {
      EXPECT_EQ(chunk.opaque, overBackground);
      auto* object = Engine::GameObject::Create("Chunk");
      object->transform().setPosition(chunk.position);
      auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
      renderer->setSprite(chunk.sprite);
      renderer->setSharedMaterial(material);
    }
    const Image baked = Draw();
    int worst = 0;
    for (int y = 0; y < direct.height; ++y)
      for (int x = 0; x < direct.width; ++x)
        for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(direct.at(x, y)[c] - baked.at(x, y)[c]));
    EXPECT_LE(worst, 2);
  }
}

TEST_F(SpriteBakerTest, OnlyChunksOpaqueToTheirApronDrawUnblendedAndLookTheSame) {
  AddCamera(Engine::Color{0.2f, 0.2f, 0.6f, 1.0f});
  // A 3 x 3 block of opaque unit squares: only the middle chunk's apron is covered too.
  auto square = RenderTest::MakeSprite(Image::Solid(8, 0xC08040FF), 8.0f);
  std::vector<Engine::StillSprite> tiles;
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x) tiles.push_back({square, {static_cast<float>(x), static_cast<float>(y)}});
  const auto chunks =
      Engine::SpriteBaker::Bake(tiles, {.pixelsPerUnit = 8.0f, .chunkTexels = 10}, worldRenderer->batch());
  ASSERT_EQ(chunks.size(), 9u);
  EXPECT_EQ(std::count_if(chunks.begin(), chunks.end(), [](const auto& chunk) { return chunk.opaque; }), 1);
  const auto blended = std::make_shared<Engine::Material>("Sprites/Premultiplied");
  auto unblended = blended->Clone();
  unblended->setOpaque(true);
  std::vector<Engine::SpriteRenderer*> renderers;
  for (const Engine::BakedChunk& chunk : chunks) {
    auto* object = Engine::GameObject::Create("Chunk");
    object->transform().setPosition(chunk.position);
    renderers.push_back(object->AddComponent<Engine::SpriteRenderer>());
    renderers.back()->setSprite(chunk.sprite);
    renderers.back()->setSharedMaterial(blended);
  }
  const Image allBlended = Draw();
  for (std::size_t i = 0; i < chunks.size(); ++i)
    if (chunks[i].opaque) renderers[i]->setSharedMaterial(unblended);
  const Image mixed = Draw();
  EXPECT_EQ(allBlended.pixels, mixed.pixels);
}

TEST_F(SpriteBakerTest, NothingToBakeMakesNoChunk) {
  EXPECT_TRUE(Engine::SpriteBaker::Bake({}, {}, worldRenderer->batch()).empty());
  EXPECT_TRUE(Engine::SpriteBaker::Bake({{nullptr, {0.0f, 0.0f}}}, {}, worldRenderer->batch()).empty());
}

// More chunks than a 2048 page held: one page, as wide as four and only as tall as their two rows.
TEST_F(SpriteBakerTest, ChunksShareOnePageOnlyAsTallAsTheyNeed) {
  auto red = RenderTest::MakeSprite(Tile(0xE04030), 8.0f);
  std::vector<Engine::StillSprite> apart;
  for (int i = 0; i < 6; ++i) apart.push_back({red, {200.0f * static_cast<float>(i), 0.0f}});
  const auto chunks =
      Engine::SpriteBaker::Bake(apart, {.pixelsPerUnit = 8.0f, .chunkTexels = 1020}, worldRenderer->batch());
  ASSERT_EQ(chunks.size(), 6u);
  for (const Engine::BakedChunk& chunk : chunks)
    EXPECT_EQ(&chunk.sprite->texture(), &chunks.front().sprite->texture());
  EXPECT_EQ(chunks.front().sprite->texture().width(), 4096);
  EXPECT_EQ(chunks.front().sprite->texture().height(), 2048);
}

}  // namespace
