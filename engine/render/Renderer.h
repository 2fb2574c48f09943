#pragma once
// Engine::Renderer: base of everything drawn in the world (sprites, particles, world text). It holds
// what sorting needs (sorting layer by name, sorting order) and the material.
//
// Drawing orders run from kLowestOrder to kHighestOrder (values outside are clamped), so
// kLowestOrder is "the lowest possible drawing order". Enabled renderers on active objects are listed in
// the order they were enabled; the world renderer walks that list every frame (disabling leaves a hole, so
// it costs the same with thousands of renderers; enabledRenderers() closes the holes, keeping the order). A
// derived class that overrides OnEnable/OnDisable must call the base. Only renderers whose bounds() meet the
// camera's view are submitted, so bounds() must hold everything Submit() draws. Materials: sharedMaterial()
// is the material object itself (from scene data, a material asset shared with every renderer that names it);
// setting a material replaces it for this renderer only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineContext.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Engine {

class SpriteBatch;

class Renderer : public Behaviour {
 public:
  static constexpr int kLowestOrder = -32768;
  static constexpr int kHighestOrder = 32767;

  [[nodiscard]] const std::string& sortingLayerName() const { return m_sortingLayer; }
  void setSortingLayerName(std::string name);
  // The layer's drawing rank (0 for an unknown layer name, which is logged once).
  [[nodiscard]] int sortingLayerIndex() const;
  [[nodiscard]] int sortingOrder() const { return m_sortingOrder; }
  void setSortingOrder(int order);

  [[nodiscard]] std::shared_ptr<Material> sharedMaterial();
  void setSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  // The material drawn with (null: the default sprite material).
  [[nodiscard]] const Material* drawMaterial() const;

  // World-space box of what is drawn; empty (min > max) when nothing is.
  [[nodiscard]] virtual WorldRect bounds() const = 0;
  // Drawn by the main camera this frame: enabled, active, something to draw, inside the camera's view.
  [[nodiscard]] bool isVisible() const;
  // Something to draw, and some of it inside `view` (world space).
  [[nodiscard]] bool Overlaps(const WorldRect& view) const;
  // Adds this renderer's quads to the batch.
  virtual void Submit(SpriteBatch& batch) const = 0;

  [[nodiscard]] static const std::vector<Renderer*>& enabledRenderers();

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Renderer>& type) {
    type.field("m_sortingLayer", &Renderer::m_sortingLayer)
        .field("m_sortingOrder", &Renderer::m_sortingOrder)
        .field("m_material", &Renderer::m_material);
  }

 protected:
  std::string m_sortingLayer = "Default";
  int m_sortingOrder = 0;
  AssetRef<Material> m_material;

 private:
  std::shared_ptr<Material> material_;
  std::int32_t enabledIndex_ = -1;  // place in the enabled list, -1 while not in it
};

}  // namespace Engine
