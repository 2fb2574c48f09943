/*
 * Draws one quad over the object's box, with texture coordinates found by mapping m_uvRect into
 * region_. The region is the whole texture when code sets one, or the sprite's part of it when
 * Awake takes it from scene data. BuildMesh combines the two on each call, so a changed m_uvRect
 * shows in the next mesh built.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(RawImage, Graphic);

void RawImage::setTexture(std::shared_ptr<const Texture> texture) {
  texture_ = std::move(texture);
  // A region left from a sprite would crop the new texture.
  region_ = {0.0f, 0.0f, 1.0f, 1.0f};
}

void RawImage::Awake() {
  // A texture set from code before Awake wins over the scene's sprite.
  if (texture_ || !m_texture) return;
  texture_ = m_texture->sharedTexture();
  region_ = m_texture->uvRect();
}

void RawImage::BuildMesh(UiMesh& mesh) const {
  const RectTransform* box = rectTransform();
  if (!box) return;
  glm::vec2 corners[4];
  box->GetCanvasCorners(corners);
  const glm::vec2 origin{region_.x, region_.y};
  const glm::vec2 span{region_.z - region_.x, region_.w - region_.y};
  // For a region from u 0.5 to 0.75, an x of 0.5 and a width of 0.5 give u 0.625 to 0.75.
  const glm::vec2 uvMin = origin + span * glm::vec2(m_uvRect.x, m_uvRect.y);
  const glm::vec2 uvMax = uvMin + span * glm::vec2(m_uvRect.width, m_uvRect.height);
  const Color c = drawColor();
  const UiVertex quad[4] = {{corners[0], uvMin, c},
                            {corners[1], {uvMax.x, uvMin.y}, c},
                            {corners[2], uvMax, c},
                            {corners[3], {uvMin.x, uvMax.y}, c}};
  mesh.AddQuad(texture_.get(), quad);
}

}  // namespace Engine::UI
