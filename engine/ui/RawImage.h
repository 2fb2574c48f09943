#pragma once
// Engine::UI::RawImage: a texture drawn over its whole box, showing the part of it given by uvRect
// (x, y, width, height in 0..1 of the texture; beyond 1 repeats when the texture wraps, as a sprite
// loaded with "wrap": "repeat" does). Scrolling uvRect.x/y every frame scrolls the picture. From scene
// data the texture is that of a sprite (m_texture), addressed within the sprite's own region.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

struct UvRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 1.0f;
  float height = 1.0f;
  static void DescribeFields(FieldList<UvRect>& fields) {
    fields.field("x", &UvRect::x)
        .field("y", &UvRect::y)
        .field("width", &UvRect::width)
        .field("height", &UvRect::height);
  }
};

class RawImage : public Graphic {
 public:
  [[nodiscard]] const Texture* texture() const { return texture_.get(); }
  // The whole texture, 0..1.
  void setTexture(std::shared_ptr<const Texture> texture);
  [[nodiscard]] const UvRect& uvRect() const { return m_uvRect; }
  void setUvRect(UvRect rect) { m_uvRect = rect; }

  void Awake() override;
  void BuildMesh(UiMesh& mesh) const override;

  static void Describe(TypeBuilder<RawImage>& type) {
    type.field("m_texture", &RawImage::m_texture).field("m_uvRect", &RawImage::m_uvRect);
  }

 private:
  AssetRef<Sprite> m_texture;
  UvRect m_uvRect;
  std::shared_ptr<const Texture> texture_;
  glm::vec4 region_{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1 of the texture that uvRect spans
};

}  // namespace Engine::UI
