#pragma once
// Engine::Graphic: base of every drawn UI element (Image, RawImage, Text). It has a colour and a
// raycast-target flag; its box is the RectTransform on the same object (a graphic without one draws
// nothing and is never hit).
//
// Each frame the canvas lays out, then walks its graphics in drawing order (hierarchy order), telling
// each the alpha and raycast blocking inherited from CanvasGroups, then asks them for quads. A derived
// graphic adds its quads in BuildMesh, in canvas units, already multiplied by drawColor().
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/ui/UiMesh.h"

namespace Engine::UI {

class RectTransform;

class Graphic : public Behaviour {
 public:
  [[nodiscard]] Color color() const { return m_color; }
  void setColor(Color value) { m_color = value; }
  [[nodiscard]] bool raycastTarget() const { return m_raycastTarget; }
  void setRaycastTarget(bool value) { m_raycastTarget = value; }
  [[nodiscard]] RectTransform* rectTransform() const;
  // Null: the default sprite material ("UI/Blur", "UI/Greyscale" and others are set per graphic).
  [[nodiscard]] const Material* material() const { return m_material.get(); }
  void setMaterial(std::shared_ptr<const Material> material) { m_material.asset = std::move(material); }

  // The colour drawn: the colour with the inherited group alpha and any tint from a selectable.
  [[nodiscard]] Color drawColor() const;
  void setTint(Color tint) { tint_ = tint; }
  [[nodiscard]] Color tint() const { return tint_; }

  // After layout, before meshes: a graphic whose content depends on its box refreshes it here.
  virtual void OnLayout() {}
  virtual void BuildMesh(UiMesh& mesh) const;
  // True when a point in canvas units hits this graphic (inside its box by default).
  [[nodiscard]] virtual bool Raycast(glm::vec2 canvasPoint) const;

  // The canvas's walk ----------------------------------------------------------------------------
  void SetInherited(float groupAlpha, bool raycastBlocked, const UiRect* clip) {
    groupAlpha_ = groupAlpha;
    raycastBlocked_ = raycastBlocked;
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
  }
  [[nodiscard]] bool raycastBlocked() const { return raycastBlocked_; }
  // The clip box in canvas units, or null when no mask is above.
  [[nodiscard]] const UiRect* clip() const { return clipped_ ? &clip_ : nullptr; }

  static void Describe(TypeBuilder<Graphic>& type) {
    type.field("m_color", &Graphic::m_color)
        .field("m_raycastTarget", &Graphic::m_raycastTarget)
        .field("m_material", &Graphic::m_material);
  }

 protected:
  Color m_color = Color::White();
  bool m_raycastTarget = true;
  AssetRef<Material> m_material;

 private:
  Color tint_ = Color::White();
  float groupAlpha_ = 1.0f;
  bool raycastBlocked_ = false;
  bool clipped_ = false;
  UiRect clip_;
};

}  // namespace Engine::UI
