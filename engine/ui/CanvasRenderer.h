#pragma once
// Engine::UI::CanvasRenderer: draws UiMeshes through the renderer's batch. Canvas units become screen
// pixels by the canvas's scale factor; a quad without a texture is flat colour (SpriteBatch::AddFlatQuad).
// Every quad of a canvas gets the same sort key with the canvas's drawing index as its order, so quads keep
// their mesh order and a later canvas draws over an earlier one.
#include "engine/render/SpriteBatch.h"

namespace Engine::UI {

class Canvas;
class UiMesh;

class CanvasRenderer {
 public:
  // Adds the mesh's quads scaled by `scale` with sort order `order`.
  static void Draw(SpriteBatch& batch, const UiMesh& mesh, float scale, int order);
  // Every enabled root canvas of UiSystem, in drawing order, from their last built meshes.
  static void DrawAll(SpriteBatch& batch);
};

}  // namespace Engine::UI
