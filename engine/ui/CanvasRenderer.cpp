/*
 * Feeds built canvas meshes to the sprite batch, so the meshes must be built before DrawAll runs.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/core/ScratchVector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

void CanvasRenderer::Draw(SpriteBatch& batch, const UiMesh& mesh, float scale, int order) {
  const SortKey key{0, order, 0.0f};
  for (const UiQuad& quad : mesh.quads()) {
    SpriteVertex corners[4];
    for (int i = 0; i < 4; ++i) {
      const UiVertex& v = quad.corners[i];
      // Canvas units times scale give pixels: a position of 100 at scale 1.5 lands on 150.
      corners[i] = {v.position * scale, v.uv, SpriteBatch::PackColor(v.color)};
    }
    if (quad.texture) {
      batch.AddQuad(key, quad.material, *quad.texture, corners);
    } else {
      batch.AddFlatQuad(key, quad.material, corners);
    }
  }
}

void CanvasRenderer::DrawAll(SpriteBatch& batch) {
  int order = 0;
  ScratchVector<Canvas*> live;
  UiSystem::Get().canvases(*live);
  // The order is the position in the list, not sortingOrder(), so canvases with equal sorting
  // orders still get distinct keys.
  for (const Canvas* canvas : *live) Draw(batch, canvas->mesh(), canvas->scaleFactor(), order++);
}

}  // namespace Engine::UI
