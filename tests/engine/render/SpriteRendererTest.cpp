#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"

namespace {

using Engine::Color;
using Engine::Image;
using RenderTest::ExpectPixel;
using RenderTest::MakeSprite;

// 4 x 4 texels: left half red, top-right green, bottom-right blue, so every flip is visible.
Image Quadrants() {
  Image image(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      std::uint8_t* p = image.at(x, y);
      p[0] = x < 2 ? 255 : 0;
      p[1] = x >= 2 && y < 2 ? 255 : 0;
      p[2] = x >= 2 && y >= 2 ? 255 : 0;
      p[3] = 255;
    }
  return image;
}

Image Solid(std::uint32_t rgba) {
  return Image::Solid(2, rgba);
}

class SpriteRendererTest : public RenderTest::RenderFixture {
 protected:
  Engine::SpriteRenderer& Add(std::shared_ptr<Engine::Sprite> sprite, glm::vec2 position, int order = 0) {
    auto* object = Engine::GameObject::Create("Sprite");
    object->transform().setPosition(position);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->setSprite(std::move(sprite));
    renderer->setSortingOrder(order);
    return *renderer;
  }
};

TEST_F(SpriteRendererTest, FlipsMirrorAboutThePivot) {
  AddCamera();
  auto sprite = MakeSprite(Quadrants(), 2.0f);  // 2 x 2 world units = 16 pixels
  Add(sprite, {-2, 2});
  Add(sprite, {2, 2}).setFlipX(true);
  Add(sprite, {-2, -2}).setFlipY(true);
  auto& both = Add(sprite, {2, -2});
  both.setFlipX(true);
  both.setFlipY(true);
  const Image frame = Draw();
  // Unflipped, top-left of the screen: red on the left, green top-right, blue bottom-right.
  ExpectPixel(frame, 12, 16, 0xFF0000);
  ExpectPixel(frame, 20, 12, 0x00FF00);
  ExpectPixel(frame, 20, 20, 0x0000FF);
  // flipX: red on the right.
  ExpectPixel(frame, 52, 16, 0xFF0000);
  ExpectPixel(frame, 44, 12, 0x00FF00);
  // flipY: green at the bottom.
  ExpectPixel(frame, 20, 52, 0x00FF00);
  ExpectPixel(frame, 20, 44, 0x0000FF);
  // Both: red right, green bottom-left.
  ExpectPixel(frame, 52, 48, 0xFF0000);
  ExpectPixel(frame, 44, 52, 0x00FF00);
  RenderTest::ExpectMatchesGolden(frame, "flips");
}

TEST_F(SpriteRendererTest, SortsByLayerThenOrderThenHeight) {
  Engine::SortingLayers::Set({"Background", "Default", "Foreground"});
  AddCamera();
  auto& back = Add(MakeSprite(Solid(0xFF0000FF), 0.5f), {0, 0}, 0);  // red, 4 x 4 units
  Add(MakeSprite(Solid(0x00FF00FF), 1.0f), {1, 1}, 1);               // green: higher order, in front
  Add(MakeSprite(Solid(0x0000FFFF), 1.0f), {-1, -1}, 0);             // blue: same order, lower: in front
  auto& top = Add(MakeSprite(Solid(0xFFFFFFFF), 2.0f), {0, 0}, Engine::Renderer::kLowestOrder);
  top.setSortingLayerName("Foreground");  // white: front layer wins
  auto& hidden = Add(MakeSprite(Solid(0xFFFF00FF), 0.5f), {0, 0}, Engine::Renderer::kHighestOrder);
  hidden.setSortingLayerName("Background");  // yellow: behind everything
  back.setColor(Color{1, 1, 1, 1});
  const Image frame = Draw();
  ExpectPixel(frame, 32, 32, 0xFFFFFF);  // centre: white foreground
  ExpectPixel(frame, 44, 20, 0x00FF00);  // green above red
  ExpectPixel(frame, 20, 44, 0x0000FF);  // blue above red
  ExpectPixel(frame, 18, 18, 0xFF0000);  // red over yellow, where nothing else is
  RenderTest::ExpectMatchesGolden(frame, "sorting");
  Engine::SortingLayers::Set({});
}

TEST_F(SpriteRendererTest, ColourTintsAndDisabledRenderersAreSkipped) {
  AddCamera(Color{0, 0, 0, 1});
  auto& tinted = Add(MakeSprite(Solid(0xFFFFFFFF), 1.0f), {-2, 0});
  tinted.setColor(Color{1, 0.5f, 0, 1});
  auto& translucent = Add(MakeSprite(Solid(0x00FF00FF), 1.0f), {2, 0});
  translucent.setColor(Color{1, 1, 1, 0.5f});
  Add(MakeSprite(Solid(0xFF0000FF), 1.0f), {0, 3}).setEnabled(false);
  const Image frame = Draw();
  ExpectPixel(frame, 16, 32, 0xFF8000);
  ExpectPixel(frame, 48, 32, 0x008000);
  ExpectPixel(frame, 32, 8, 0x000000);
}

TEST_F(SpriteRendererTest, SlicedKeepsCornersAndTiledRepeats) {
  AddCamera();
  // 4 x 4 texels: a 1-texel white frame around red.
  Image framed(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const bool edge = x == 0 || y == 0 || x == 3 || y == 3;
      std::uint8_t* p = framed.at(x, y);
      p[0] = 255;
      p[1] = p[2] = edge ? 255 : 0;
      p[3] = 255;
    }
  auto texture =
      std::make_shared<Engine::Texture>(framed, Engine::TextureWrap::Clamp, Engine::TextureFilter::Nearest);
  auto sliced = std::make_shared<Engine::Sprite>(
      texture, Engine::Sprite::Def{.rect = {0, 0, 4, 4}, .pixelsPerUnit = 4.0f, .border = {1, 1, 1, 1}});
  auto& panel = Add(sliced, {0, 2});
  panel.setDrawMode(Engine::SpriteDrawMode::Sliced);
  panel.setSize({6, 2});  // 48 x 16 pixels; the frame stays 2 pixels wide
  auto& tiles = Add(MakeSprite(Quadrants(), 4.0f), {0, -2});
  tiles.setDrawMode(Engine::SpriteDrawMode::Tiled);
  tiles.setSize({2.5f, 1});  // two and a half tiles of 1 x 1 unit
  const Image frame = Draw();
  ExpectPixel(frame, 8, 16, 0xFFFFFF);   // left edge
  ExpectPixel(frame, 10, 16, 0xFF0000);  // just inside: centre stretched
  ExpectPixel(frame, 55, 16, 0xFFFFFF);  // right edge
  ExpectPixel(frame, 32, 9, 0xFFFFFF);   // top edge
  EXPECT_EQ(panel.bounds().max.x - panel.bounds().min.x, 6.0f);
  // Tiles span x 22..42 (8 pixels each, 4 texels: red then green/blue).
  ExpectPixel(frame, 23, 48, 0xFF0000);  // tile 0, left half
  ExpectPixel(frame, 28, 46, 0x00FF00);  // tile 0, top-right
  ExpectPixel(frame, 31, 48, 0xFF0000);  // tile 1 starts again with red
  ExpectPixel(frame, 41, 48, 0xFF0000);  // the half tile shows only its red half
  ExpectPixel(frame, 43, 48, 0x000000);  // nothing past the size
  RenderTest::ExpectMatchesGolden(frame, "sliced_tiled");
}

TEST_F(SpriteRendererTest, VisibleOnlyWhenInsideTheMainCamera) {
  AddCamera();
  auto sprite = MakeSprite(Solid(0xFFFFFFFF), 1.0f);
  auto& inside = Add(sprite, {3.9f, 0});
  auto& outside = Add(sprite, {5.5f, 0});
  auto& noSprite = Add(nullptr, {0, 0});
  EXPECT_TRUE(inside.isVisible());
  EXPECT_FALSE(outside.isVisible());
  EXPECT_FALSE(noSprite.isVisible());
  inside.setEnabled(false);
  EXPECT_FALSE(inside.isVisible());
}

TEST_F(SpriteRendererTest, OnlySpritesMeetingTheViewAreSubmitted) {
  AddCamera();                                        // the view is x and y in -4..4
  auto sprite = MakeSprite(Solid(0xFFFFFFFF), 2.0f);  // one unit wide
  Add(sprite, {0, 0});
  Add(sprite, {4.4f, 0});  // its left part shows at the right edge
  Add(sprite, {4.6f, 0});  // just outside
  Add(sprite, {0, -9.0f});
  const Image image = Draw();
  EXPECT_EQ(worldRenderer->batch().quadCount(), 2u);
  ExpectPixel(image, 63, 32, 0xFFFFFF);
}

TEST_F(SpriteRendererTest, DisablingKeepsTheEnableOrderOfTheOthers) {
  AddCamera();
  // Four sprites on one spot with one sort key: the one enabled last shows.
  std::vector<Engine::SpriteRenderer*> stack;
  for (const std::uint32_t colour : {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0xFFFFFFFFu})
    stack.push_back(&Add(MakeSprite(Solid(colour), 1.0f), {0, 0}));
  stack[0]->setEnabled(false);
  stack[3]->setEnabled(false);
  ExpectPixel(Draw(), 32, 32, 0x0000FF);  // the holes left by disabling do not reorder the rest
  stack[0]->setEnabled(true);             // enabled again: now the newest
  ExpectPixel(Draw(), 32, 32, 0xFF0000);
  stack[1]->setEnabled(false);
  stack[2]->setEnabled(false);
  ExpectPixel(Draw(), 32, 32, 0xFF0000);
  EXPECT_EQ(worldRenderer->batch().quadCount(), 1u);
}

TEST_F(SpriteRendererTest, CopiesOfOneMaterialShareADrawCall) {
  AddCamera();
  auto sprite = MakeSprite(Solid(0xFFFFFFFF), 4.0f);
  auto tinted = std::make_shared<Engine::Material>();
  tinted->SetColor("_Tint", Color{1, 0, 0, 1});
  for (int i = 0; i < 3; ++i)
    Add(sprite, {-3.0f + 2.0f * static_cast<float>(i), 0}).setSharedMaterial(tinted->Clone());
  (void)Draw();
  EXPECT_EQ(worldRenderer->drawCalls(), 1);
  auto changed = tinted->Clone();
  changed->SetColor("_Tint", Color{0, 1, 0, 1});
  Add(sprite, {3, 0}).setSharedMaterial(changed);  // a different value: a call of its own
  (void)Draw();
  EXPECT_EQ(worldRenderer->drawCalls(), 2);
}

TEST_F(SpriteRendererTest, ASpriteJoinsAnEarlierRunOnlyWhenNothingBetweenCoversIt) {
  AddCamera();
  // Red sprites drawn with copies of their own material at y 1 and -1, a green default one sorted between
  // them at y 0 (all 2 x 2 units): the lower red may be drawn with the upper one unless the green covers
  // some of its pixels; either way the picture is the one of the sorted order.
  struct Case {
    const char* name;
    float greenX;
    int drawCalls;
    std::uint32_t whereGreenMeetsUpperRed;  // pixel (16, 28)
  };
  const Case cases[] = {{"apart", -2.0f, 2, 0x00FF00}, {"covering", 1.5f, 3, 0xFF0000}};
  auto sprite = MakeSprite(Solid(0xFFFFFFFF), 1.0f);
  auto own = std::make_shared<Engine::Material>();
  own->SetColor("_Tint", Color{1, 0, 0, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::SpriteRenderer* drawn[] = {&Add(sprite, {-2, 1}), &Add(sprite, {2, -1}),
                                       &Add(sprite, {c.greenX, 0})};
    for (int i = 0; i < 2; ++i) {
      drawn[i]->setSharedMaterial(own->Clone());
      drawn[i]->setColor({1, 0, 0, 1});
    }
    drawn[2]->setColor({0, 1, 0, 1});
    const Image image = Draw();
    EXPECT_EQ(worldRenderer->drawCalls(), c.drawCalls);
    ExpectPixel(image, 44, 36, 0xFF0000);  // the lower red over the green where they meet
    ExpectPixel(image, 16, 28, c.whereGreenMeetsUpperRed);
    for (Engine::SpriteRenderer* renderer : drawn) renderer->setEnabled(false);
  }
}

TEST_F(SpriteRendererTest, FlatColourBetweenAtlasArtSharesItsDrawCall) {
  AddCamera();
  // Flat red, atlas blue and flat half-clear green strips across the overlay, in one sort order: one run
  // only if flat colour comes from the atlas page, the exact colours only if it reads nothing but white.
  const Engine::AtlasRegion blue = worldRenderer->atlas().Add(Image::Solid(8, 0x0000FFFF));
  const glm::vec2 blueUv{
      (static_cast<float>(blue.rect.x) + 4.0f) / static_cast<float>(blue.texture->width()),
      1.0f - (static_cast<float>(blue.rect.y) + 4.0f) / static_cast<float>(blue.texture->height())};
  const Engine::Subscription overlay = worldRenderer->overlay.Subscribe([&](Engine::SpriteBatch& batch) {
    Engine::SpriteVertex corners[4];
    const auto strip = [&corners](float left, Color color, glm::vec2 uv) {
      const std::uint32_t packed = Engine::SpriteBatch::PackColor(color);
      const glm::vec2 at[4] = {{left, 0}, {left + 20, 0}, {left + 20, 64}, {left, 64}};
      for (int i = 0; i < 4; ++i) corners[i] = {at[i], uv, packed};
    };
    strip(0, {1, 0, 0, 1}, {0, 0});
    batch.AddFlatQuad({}, nullptr, corners);
    strip(20, Color::White(), blueUv);
    batch.AddQuad({}, nullptr, *blue.texture, corners);
    strip(40, {0, 1, 0, 0.5f}, {1, 1});
    batch.AddFlatQuad({}, nullptr, corners);
  });
  const Image image = Draw();
  EXPECT_EQ(worldRenderer->drawCalls(), 1);
  ExpectPixel(image, 10, 32, 0xFF0000);
  ExpectPixel(image, 30, 32, 0x0000FF);
  ExpectPixel(image, 50, 32, 0x008000);
}

TEST_F(SpriteRendererTest, EachPassDrawsItsOwnQuadsAsTheBufferGrowsAndWraps) {
  AddCamera();
  // The world fills the left half, the overlay the right; both change colour every frame, so a pass
  // drawn from another pass's or an earlier frame's vertices shows the wrong colour.
  auto sprite = MakeSprite(Solid(0xFFFFFFFF), 2.0f);  // one unit square
  std::vector<Engine::SpriteRenderer*> world;
  int overlayQuads = 0;
  Color overlayColor;
  const Engine::Subscription overlay = worldRenderer->overlay.Subscribe([&](Engine::SpriteBatch& batch) {
    const std::uint32_t packed = Engine::SpriteBatch::PackColor(overlayColor);
    const Engine::SpriteVertex corners[4] = {{{32, 0}, {0, 0}, packed},
                                             {{64, 0}, {1, 0}, packed},
                                             {{64, 64}, {1, 1}, packed},
                                             {{32, 64}, {0, 1}, packed}};
    for (int i = 0; i < overlayQuads; ++i) batch.AddQuad({}, nullptr, Engine::Texture::White(), corners);
  });
  struct Frame {
    int worldSprites;
    int overlayQuads;
  };
  // Small, then each pass outgrowing the buffer in turn, then small again (the passes wrap around).
  const Frame frames[] = {{1, 1}, {1, 900}, {2000, 3}, {5, 5000}, {3000, 2}, {1, 1}, {2, 2}};
  struct Colour {
    Color color;
    std::uint32_t rgb;
  };
  const Colour colours[] = {{{1, 0, 0, 1}, 0xFF0000}, {{0, 1, 0, 1}, 0x00FF00}, {{0, 0, 1, 1}, 0x0000FF}};
  for (std::size_t f = 0; f < std::size(frames); ++f) {
    while (static_cast<int>(world.size()) < frames[f].worldSprites) {
      Engine::SpriteRenderer& added = Add(sprite, {-2, 0});
      added.transform().setLocalScale({4, 8});  // the whole left half
      world.push_back(&added);
    }
    for (std::size_t i = 0; i < world.size(); ++i)
      world[i]->setEnabled(static_cast<int>(i) < frames[f].worldSprites);
    const Colour& worldColour = colours[f % 3];
    const Colour& overlayColour = colours[(f + 1) % 3];
    for (Engine::SpriteRenderer* renderer : world) renderer->setColor(worldColour.color);
    overlayColor = overlayColour.color;
    overlayQuads = frames[f].overlayQuads;
    const Image image = Draw();
    SCOPED_TRACE("frame " + std::to_string(f));
    ExpectPixel(image, 16, 32, worldColour.rgb);
    ExpectPixel(image, 48, 32, overlayColour.rgb);
  }
}

}  // namespace

// A 20 x 16 image, clear but for a soft-edged blot off its centre; loaded whole and trimmed from files.
class TrimmedSpriteTest : public SpriteRendererTest {
 protected:
  static Image Blot() {
    Image image(20, 16);
    for (int y = 3; y < 9; ++y)
      for (int x = 11; x < 17; ++x) {
        std::uint8_t* p = image.at(x, y);
        p[0] = static_cast<std::uint8_t>(40 * (x - 10));
        p[1] = static_cast<std::uint8_t>(30 * (y - 2));
        p[2] = 200;
        p[3] = x == 11 || y == 8 ? 96 : 255;
      }
    return image;
  }
  std::shared_ptr<Engine::Sprite> LoadFrom(const std::string& folder, const Image& image, bool trim) {
    const auto dir = std::filesystem::temp_directory_path() / ("quillmoor_trim_" + folder);
    std::filesystem::create_directories(dir);
    image.SavePng(dir / "blot.png");
    std::ofstream(dir / "blot.png.json") << R"({"pixelsPerUnit": 6, "pivot": [0.3, 0.6]})";
    std::filesystem::remove(dir / "sprites.json");
    if (trim) {
      // The folder's description, for sprites without one of their own.
      std::filesystem::remove(dir / "blot.png.json");
      std::ofstream(dir / "sprites.json") << R"({"pixelsPerUnit": 6, "pivot": [0.3, 0.6], "trim": true})";
    }
    return Engine::Sprite::Load(dir / "blot.png", worldRenderer->atlas());
  }
};

TEST_F(TrimmedSpriteTest, ATrimmedSpriteKeepsOnlyWhatShowsAndDrawsTheSamePixels) {
  AddCamera(Color{0.1f, 0.3f, 0.2f, 1.0f});
  const auto whole = LoadFrom("whole", Blot(), false);
  const auto trimmed = LoadFrom("trimmed", Blot(), true);
  EXPECT_EQ(whole->rect().width * whole->rect().height, 20 * 16);
  EXPECT_EQ(trimmed->rect().width, 8);  // the blot's 6 columns and a clear one on each side
  EXPECT_EQ(trimmed->rect().height, 8);
  // Off the pixel grid, mirrored and turned: filtering at the cut edges is exercised.
  for (const bool flip : {false, true}) {
    Engine::SpriteRenderer& renderer = Add(whole, {-0.37f, 0.21f});
    renderer.setFlipX(flip);
    renderer.transform().setRotation(17.0f);
    const Image expected = Draw();
    renderer.setSprite(trimmed);
    const Image actual = Draw();
    int worst = 0;
    for (std::size_t i = 0; i < actual.pixels.size(); ++i)
      worst = std::max(worst, std::abs(actual.pixels[i] - expected.pixels[i]));
    EXPECT_LE(worst, 1) << "flipped " << flip;
    renderer.setEnabled(false);
    EXPECT_NE(expected.pixels, Draw().pixels) << "the blot shows";
  }
}

TEST_F(TrimmedSpriteTest, AnImageWithNothingShowingIsKeptWhole) {
  const auto clear = LoadFrom("clear", Image(20, 16), true);
  EXPECT_EQ(clear->rect().width, 20);
  EXPECT_EQ(clear->rect().height, 16);
  EXPECT_EQ(clear->pivot(), glm::vec2(0.3f, 0.6f));
}

// World art is rasterized at the renderer's world art scale and again, in place, when it changes; its world
// size and pivot stay. Interface art, and a PNG (nothing to rasterize), keep their texels.
TEST_F(SpriteRendererTest, WorldArtFollowsTheWorldArtScaleAtTheSameSize) {
  const auto dir = std::filesystem::temp_directory_path() / "quillmoor_world_art";
  std::filesystem::create_directories(dir);
  const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                    R"(<rect x="4" y="2" width="32" height="16" fill="#c08040"/></svg>)";
  std::ofstream(dir / "world.svg") << svg;
  std::ofstream(dir / "world.svg.json") << R"({"pixelsPerUnit": 10, "pivot": [0.25, 0.5], "world": true})";
  std::ofstream(dir / "ui.svg") << svg;
  std::ofstream(dir / "ui.svg.json") << R"({"pixelsPerUnit": 10, "pivot": [0.25, 0.5]})";
  Image(40, 20).SavePng(dir / "world.png");
  std::ofstream(dir / "world.png.json") << R"({"pixelsPerUnit": 10, "pivot": [0.25, 0.5], "world": true})";
  const struct {
    const char* file;
    bool world;
    int widthAtHalf;  // texels across, loaded at half the art's density
  } cases[] = {{"world.svg", true, 20}, {"ui.svg", false, 40}, {"world.png", true, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto sprite = Engine::Sprite::Load(dir / c.file, worldRenderer->atlas(), 0.5f);
    EXPECT_EQ(sprite->isWorldArt(), c.world);
    EXPECT_EQ(sprite->rect().width, c.widthAtHalf);
    EXPECT_EQ(sprite->size(), glm::vec2(4.0f, 2.0f));
    sprite->Rebake(worldRenderer->atlas(), 1.0f);
    EXPECT_EQ(sprite->rect().width, 40);
    EXPECT_EQ(sprite->rect().height, 20);
    EXPECT_EQ(sprite->size(), glm::vec2(4.0f, 2.0f));
    EXPECT_EQ(sprite->pivot(), glm::vec2(0.25f, 0.5f));
  }
  std::filesystem::remove_all(dir);
}
