/*
 * Loads sprites into one shared atlas and draws frames from it. Render zeroes the draw-call count,
 * clears the target, then reuses the one batch for up to two passes: the world under the camera's
 * matrix, and the overlay under a pixel matrix. Each pass sits between its own Begin and End and
 * adds to the count.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/render/GlApi.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

WorldRenderer::WorldRenderer()
    : shaders_(AssetDatabase::Get().root() / "shaders"),
      atlas_(std::min(kAtlasPageSize, Texture::MaxSize())),
      fonts_(atlas_),
      batch_(shaders_) {
  current_ = this;
  batch_.setWhitePatch(atlas_.Add(Image::Solid(kWhitePatchSize, 0xFFFFFFFF)));
  AssetDatabase& assets = AssetDatabase::Get();
  // Sprites cached earlier have their regions in another atlas, so they are dropped before loads
  // start filling this one.
  assets.ClearCache();
  assets.RegisterLoader<Sprite>([this](const std::filesystem::path& file) {
    std::shared_ptr<Sprite> sprite = Sprite::Load(file, atlas_, worldArtScale_);
    // Held weakly, so this list doesn't keep a sprite alive once its other owners let go.
    if (sprite->isWorldArt()) worldArt_.push_back(sprite);
    return sprite;
  });
  assets.RegisterLoader<Material>([](const std::filesystem::path& file) { return Material::Load(file); });
}

WorldRenderer::~WorldRenderer() {
  AssetDatabase::Get().ClearCache();
  // A renderer constructed later has already replaced current_ with itself, and must stay current.
  if (current_ == this) current_ = nullptr;
}

void WorldRenderer::setWorldArtScale(float scale) {
  if (scale == worldArtScale_) return;
  worldArtScale_ = scale;
  std::erase_if(worldArt_, [](const std::weak_ptr<Sprite>& art) { return art.expired(); });
  for (const std::weak_ptr<Sprite>& art : worldArt_)
    if (const std::shared_ptr<Sprite> sprite = art.lock()) sprite->Rebake(atlas_, scale);
}

void WorldRenderer::DrawWorld(const Camera& camera, glm::ivec2 size) {
  batch_.Begin(camera.viewProjection(), size);
  // Off-screen renderers cost sorting and vertex work for nothing: about half of a match's are.
  const WorldRect view = camera.visibleRect();
  for (const Renderer* renderer : Renderer::enabledRenderers())
    if (!renderer->destroyRequested() && renderer->Overlaps(view)) renderer->Submit(batch_);
  batch_.End();
  drawCalls_ += batch_.drawCalls();
}

void WorldRenderer::Render(glm::ivec2 size) {
  drawCalls_ = 0;
  glViewport(0, 0, size.x, size.y);
  const Camera* camera = Camera::main();
  const Color background = camera ? camera->backgroundColor() : Color::Black();
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (camera) DrawWorld(*camera, size);
  // With no subscribers the second pass is skipped. Without a main camera the overlay still draws,
  // over black.
  if (overlay.subscriberCount() == 0) return;
  batch_.Begin(glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -1.0f, 1.0f),
               size);
  overlay.Raise(batch_);
  batch_.End();
  drawCalls_ += batch_.drawCalls();
}

}  // namespace Engine
