// The "Sprites/Extended" shader against a CPU reference of its eight fusion modes and its tile selection.
#include <algorithm>
#include <array>

#include "RenderTestSupport.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using Engine::Color;
using Engine::Image;

// Channels run from 0 to 1. The same type holds straight colours in Row and premultiplied ones in
// Reference.
struct Rgba {
  float r, g, b, a;
};

// Premultiplied Porter-Duff, A = main texel x sprite colour, B = secondary texel x secondary colour.
Rgba Reference(Rgba a, Rgba b, int mode) {
  // Computes x * fx + y * fy on all four channels, alpha included. With premultiplied colours most
  // modes need nothing but a choice of the two factors.
  auto mix = [](Rgba x, float fx, Rgba y, float fy) {
    return Rgba{x.r * fx + y.r * fy, x.g * fx + y.g * fy, x.b * fx + y.b * fy, x.a * fx + y.a * fy};
  };
  // Mode 1 puts A over B. Modes 2 and 3 keep A inside and outside B, and modes 4 and 5 do the same
  // for B against A.
  switch (mode) {
    case 1:
      return mix(a, 1, b, 1 - a.a);
    case 2:
      return mix(a, b.a, b, 0);
    case 3:
      return mix(a, 1 - b.a, b, 0);
    case 4:
      return mix(b, a.a, a, 0);
    case 5:
      return mix(b, 1 - a.a, a, 0);
    // A plain sum can exceed 1, so it is clamped as an 8-bit target would clamp it.
    case 6: {
      const Rgba sum = mix(a, 1, b, 1);
      return {std::min(sum.r, 1.f), std::min(sum.g, 1.f), std::min(sum.b, 1.f), std::min(sum.a, 1.f)};
    }
    // B is added only as far as A covers, and the result keeps A's alpha, so B never shows where A
    // is transparent.
    case 7:
      return {std::min(a.r + b.r * a.a, 1.f), std::min(a.g + b.g * a.a, 1.f), std::min(a.b + b.b * a.a, 1.f),
              a.a};
    // Mode 0, B over A. For the first texel B has alpha 128/255 * 0.8, about 0.40, so the result
    // is about 0.60 red and 0.40 blue.
    default:
      return mix(b, 1, a, 1 - b.a);
  }
}

// Four texels in a row, straight alpha.
Image Row(const std::array<Rgba, 4>& texels) {
  Image image(4, 1);
  for (int x = 0; x < 4; ++x) {
    std::uint8_t* p = image.at(x, 0);
    const float values[4] = {texels[x].r, texels[x].g, texels[x].b, texels[x].a};
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128 and 0.25 becomes 64.
    for (int c = 0; c < 4; ++c) p[c] = static_cast<std::uint8_t>(values[c] * 255.0f + 0.5f);
  }
  return image;
}

// Reads the stored bytes back instead of the original floats, so the reference has the same
// rounding as the texture. The tint's alpha scales the colour channels too, since they are
// multiplied by the combined alpha.
Rgba Premultiplied(const Image& image, int x, Color tint) {
  const std::uint8_t* p = image.at(x, 0);
  const float a = p[3] / 255.0f * tint.a;
  return {p[0] / 255.0f * tint.r * a, p[1] / 255.0f * tint.g * a, p[2] / 255.0f * tint.b * a, a};
}

class ExtendedMaterialTest : public RenderTest::RenderFixture {};

TEST_F(ExtendedMaterialTest, EveryFusionModeMatchesTheCpuReference) {
  AddCamera(Color::Black());
  // The last texel is white with zero alpha. It must add nothing to the result, which would fail
  // if its colour were used without premultiplying.
  const Image main = Row({Rgba{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 0, 1, 0.25f}, {1, 1, 1, 0}});
  const Image secondary = Row({Rgba{0, 0, 1, 0.5f}, {1, 0, 0, 1}, {1, 1, 0, 0}, {0, 1, 1, 0.75f}});
  // Nearest filtering keeps each texel a flat block, so a sample from its middle is not blended
  // with a neighbour.
  auto mask = std::make_shared<Engine::Texture>(secondary, Engine::TextureWrap::Clamp,
                                                Engine::TextureFilter::Nearest);
  const Color secondaryColor{1, 1, 1, 0.8f};
  auto sprite = RenderTest::MakeSprite(main, 0.5f);  // 8 x 2 world units: one row of the screen per mode
  for (int mode = 0; mode < 8; ++mode) {
    auto* object = Engine::GameObject::Create("Fused");
    // The view is 8 units high, so the modes stack from y = 3.5 for mode 0 at the top down to y =
    // -3.5 for mode 7.
    object->transform().setPosition({0, 3.5f - static_cast<float>(mode)});
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->setSprite(sprite);
    auto material = std::make_shared<Engine::Material>("Sprites/Extended");
    material->EnableKeyword("SECONDARY_TEXTURE");
    material->SetTexture("_SecondaryTex", mask);
    material->SetColor("_SecondaryColor", secondaryColor);
    material->SetInt("_FusionMode", mode);
    renderer->setSharedMaterial(material);
    renderer->setSize({8, 1});
    renderer->setDrawMode(Engine::SpriteDrawMode::Sliced);  // no border: a plain stretch to 8 x 1
  }
  const Image frame = Draw();
  for (int mode = 0; mode < 8; ++mode) {
    for (int texel = 0; texel < 4; ++texel) {
      const Rgba expected = Reference(Premultiplied(main, texel, Color::White()),
                                      Premultiplied(secondary, texel, secondaryColor), mode);
      // Samples the middle of each block: a texel is 16 pixels wide and a mode 8 pixels high, so
      // texel 2 of mode 3 is read at (40, 28).
      const std::uint8_t* pixel = frame.at(texel * 16 + 8, mode * 8 + 4);
      const float actual[3] = {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
      // Over black a premultiplied colour is already the final pixel, so alpha needs no check of
      // its own.
      const float wanted[3] = {expected.r, expected.g, expected.b};  // drawn over black
      for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(actual[c], wanted[c], 3.0f / 255.0f)
            << "mode " << mode << " texel " << texel << " channel " << c;
    }
  }
  RenderTest::ExpectMatchesGolden(frame, "fusion_modes");
}

TEST_F(ExtendedMaterialTest, MainTextureOffsetAndScaleSelectOneTile) {
  AddCamera(Color::Black());
  // 64 x 32 texels of 16 x 16 tiles, numbered row by row from the top-left, each its own colour.
  const std::uint32_t colours[8] = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFF00FF,
                                    0xFF00FFFF, 0x00FFFFFF, 0xFFFFFFFF, 0x808080FF};
  Image sheet(64, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      // Integer division finds the tile: x = 20, y = 20 gives 1 * 4 + 1 = 5.
      const std::uint32_t c = colours[(y / 16) * 4 + x / 16];
      std::uint8_t* p = sheet.at(x, y);
      // The colours are packed as red, green, blue, alpha from the highest byte down.
      p[0] = c >> 24;
      p[1] = c >> 16 & 0xFF;
      p[2] = c >> 8 & 0xFF;
      p[3] = 255;
    }
  auto* object = Engine::GameObject::Create("Tiles");
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->setSprite(RenderTest::MakeSprite(sheet, 8.0f));  // 8 x 4 units
  auto material = std::make_shared<Engine::Material>("Sprites/Extended");
  renderer->setSharedMaterial(material);
  // One tile is a quarter of the sheet's width and half of its height.
  material->setMainTextureScale({0.25f, 0.5f});
  // The offset's y counts from the bottom while tiles are numbered from the top, so (0.25, 0) is
  // the second column of the lower row, tile 5.
  for (const auto& [offset, colour] : {std::pair{glm::vec2{0.25f, 0.0f}, 0x00FFFFu},     // tile 5
                                       std::pair{glm::vec2{0.0f, 0.5f}, 0xFF0000u},      // tile 0
                                       std::pair{glm::vec2{0.75f, 0.0f}, 0x808080u}}) {  // tile 7
    material->setMainTextureOffset(offset);
    const Image frame = Draw();
    // The sprite covers rows 16 to 47 of the frame. Two points near opposite corners show that the
    // one tile fills all of it.
    RenderTest::ExpectPixel(frame, 8, 20, colour);
    RenderTest::ExpectPixel(frame, 56, 44, colour);
  }
}

TEST_F(ExtendedMaterialTest, BrokenShaderFallsBackToTheDefault) {
  const std::string broken = "void main() { this is not glsl; }";
  try {
    (void)Engine::Shader::Compile("Tests/Broken", "void main() { gl_Position = vec4(0.0); }", broken);
    // Reached only if Compile returns without throwing.
    ADD_FAILURE() << "a broken shader compiled";
  } catch (const std::runtime_error& error) {
    // The message has to name both the shader and the failing stage. The vertex source is valid,
    // so the fragment stage is the one to blame.
    EXPECT_NE(std::string(error.what()).find("Tests/Broken"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("fragment"), std::string::npos) << error.what();
  }
  // An unknown name gives the default shader instead of an exception, so a lookup can still be
  // drawn with.
  EXPECT_EQ(worldRenderer->shaders().Find("No/SuchShader").name(), "Sprites/Default");
}

}  // namespace
