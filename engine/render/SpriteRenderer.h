#pragma once
// Engine::SpriteRenderer: draws one sprite at its object's transform.
//
// Simple mode draws the sprite at its own size; Sliced stretches it to `size` keeping the border
// (corners unscaled, edges stretched one way, centre both); Tiled repeats it across `size` from the
// bottom-left, cropping the last row and column. flipX/flipY mirror the drawing about the pivot.
// The colour multiplies the sprite's texels.
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/EnumNames.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class SpriteDrawMode : std::int32_t { Simple = 0, Sliced = 1, Tiled = 2 };

template <>
struct EnumNames<SpriteDrawMode> {
  static constexpr EnumEntry<SpriteDrawMode> entries[] = {{SpriteDrawMode::Simple, "Simple"},
                                                          {SpriteDrawMode::Sliced, "Sliced"},
                                                          {SpriteDrawMode::Tiled, "Tiled"}};
};

class SpriteRenderer : public Renderer {
 public:
  [[nodiscard]] const Sprite* sprite() const { return m_sprite.get(); }
  void setSprite(std::shared_ptr<const Sprite> sprite);
  [[nodiscard]] Color color() const { return m_color; }
  void setColor(Color color) { m_color = color; }
  [[nodiscard]] bool flipX() const { return m_flipX; }
  void setFlipX(bool flip) { m_flipX = flip; }
  [[nodiscard]] bool flipY() const { return m_flipY; }
  void setFlipY(bool flip) { m_flipY = flip; }
  [[nodiscard]] SpriteDrawMode drawMode() const { return m_drawMode; }
  void setDrawMode(SpriteDrawMode mode) { m_drawMode = mode; }
  // The drawn size in world units for Sliced and Tiled (Simple uses the sprite's own size).
  [[nodiscard]] glm::vec2 size() const {
    return m_drawMode == SpriteDrawMode::Simple && sprite() ? sprite()->size() : m_size;
  }
  void setSize(glm::vec2 size) { m_size = size; }

  [[nodiscard]] WorldRect bounds() const override;
  void Submit(SpriteBatch& batch) const override;

  static void Describe(TypeBuilder<SpriteRenderer>& type) {
    type.field("m_sprite", &SpriteRenderer::m_sprite)
        .field("m_color", &SpriteRenderer::m_color)
        .field("m_flipX", &SpriteRenderer::m_flipX)
        .field("m_flipY", &SpriteRenderer::m_flipY)
        .field("m_drawMode", &SpriteRenderer::m_drawMode)
        .field("m_size", &SpriteRenderer::m_size);
  }

 private:
  struct Patch {
    glm::vec2 min, max;  // local, before flipping
    glm::vec2 uvMin, uvMax;
  };
  template <typename Out>
  void ForEachPatch(Out&& out) const;

  AssetRef<Sprite> m_sprite;
  Color m_color;
  bool m_flipX = false;
  bool m_flipY = false;
  SpriteDrawMode m_drawMode = SpriteDrawMode::Simple;
  glm::vec2 m_size{1.0f, 1.0f};
};

}  // namespace Engine
