#pragma once
// Engine::WorldRenderer: draws a frame into the current GL context: clears to the main camera's
// background, draws every enabled Renderer inside the view of Camera::main() through the batch, then the
// overlay (the UI toolkit's canvases) in screen pixels.
//
// It owns the shader library, the fonts, the sprite atlas and the batch, and registers the Sprite and
// Material asset loaders on construction; destroying it clears the asset cache, since cached textures belong
// to its context.
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextureAtlas.h"

namespace Engine {

class Camera;
class Sprite;

class WorldRenderer {
 public:
  WorldRenderer();
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  // Draws into a target of `size` pixels.
  void Render(glm::ivec2 size);
  // Draws the world as seen by `camera` (no clear).
  void DrawWorld(const Camera& camera, glm::ivec2 size);

  // Raised after the world is drawn, with the batch begun in screen pixels (origin bottom-left) and
  // ended after every handler ran: handlers add quads with their own sort keys (height 0 keeps
  // submission order among equal keys). The UI toolkit draws its canvases here.
  Event<SpriteBatch&> overlay;

  // The renderer drawing now (one at a time, like the window), for components that need its fonts.
  [[nodiscard]] static WorldRenderer* current() { return current_; }

  [[nodiscard]] SpriteBatch& batch() { return batch_; }
  [[nodiscard]] FontLibrary& fonts() { return fonts_; }
  [[nodiscard]] ShaderLibrary& shaders() { return shaders_; }
  [[nodiscard]] TextureAtlas& atlas() { return atlas_; }
  // Draw calls of the last Render (world and overlays).
  [[nodiscard]] int drawCalls() const { return drawCalls_; }

  // How finely world art is rasterized, relative to its own density (Sprite's "world"): the game sets it
  // to what the camera shows, so the rasterizer reads no more texels than the screen has pixels. A change
  // rasterizes every world sprite loaded so far again (their earlier regions stay used in the atlas, so
  // it is for load time and for a window grown past what was prepared).
  [[nodiscard]] float worldArtScale() const { return worldArtScale_; }
  void setWorldArtScale(float scale);

 private:
  static inline WorldRenderer* current_ = nullptr;
  ShaderLibrary shaders_;
  // One page for everything a match shows (the arena's, characters', weapons' and interface art and the
  // glyphs of every font size), as they are drawn interleaved; before the fonts, whose glyphs go in it.
  static constexpr int kAtlasPageSize = 4096;
  // The batch's flat colour, in that page too; wide enough that filtering at its centre reads only white.
  static constexpr int kWhitePatchSize = 4;
  TextureAtlas atlas_;
  FontLibrary fonts_;
  SpriteBatch batch_;
  int drawCalls_ = 0;
  float worldArtScale_ = 1.0f;
  std::vector<std::weak_ptr<Sprite>> worldArt_;
};

}  // namespace Engine
