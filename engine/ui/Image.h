#pragma once
// Engine::UI::Image: a sprite drawn in its box: Simple (stretched, or fitted keeping the sprite's
// aspect), Sliced (nine-patch from the sprite's border, corners unscaled; borders shrink together when
// the box is smaller than them), or Filled (horizontal, vertical or radial, showing fillAmount 0..1 of
// the box from fillOrigin). Without a sprite the box is flat colour.
// fillOrigin: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top,
// 3 left (the radial fill starts from that edge's middle and turns clockwise unless told otherwise).
#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  [[nodiscard]] const Sprite* sprite() const { return sprite_.get(); }
  void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  // Drawn instead of the sprite while set (sprite-swap transitions).
  void setOverrideSprite(std::shared_ptr<const Sprite> sprite) { override_ = std::move(sprite); }
  [[nodiscard]] const Sprite* activeSprite() const { return override_ ? override_.get() : sprite_.get(); }

  [[nodiscard]] ImageType type() const { return m_type; }
  void setType(ImageType type) { m_type = type; }
  [[nodiscard]] FillMethod fillMethod() const { return m_fillMethod; }
  void setFillMethod(FillMethod method) { m_fillMethod = method; }
  [[nodiscard]] float fillAmount() const { return m_fillAmount; }
  void setFillAmount(float amount);
  [[nodiscard]] int fillOrigin() const { return m_fillOrigin; }
  void setFillOrigin(int origin) { m_fillOrigin = origin; }
  void setFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
  void setPreserveAspect(bool preserve) { m_preserveAspect = preserve; }

  void Awake() override;
  void BuildMesh(UiMesh& mesh) const override;

  static void Describe(TypeBuilder<Image>& type) {
    type.field("m_sprite", &Image::m_sprite)
        .field("m_type", &Image::m_type)
        .field("m_fillMethod", &Image::m_fillMethod)
        .field("m_fillAmount", &Image::m_fillAmount)
        .field("m_fillOrigin", &Image::m_fillOrigin)
        .field("m_fillClockwise", &Image::m_fillClockwise)
        .field("m_preserveAspect", &Image::m_preserveAspect);
  }

 private:
  void BuildSimple(UiMesh& mesh, const UiRect& box) const;
  void BuildSliced(UiMesh& mesh, const UiRect& box) const;
  void BuildLinearFill(UiMesh& mesh, const UiRect& box) const;
  void BuildRadialFill(UiMesh& mesh, const UiRect& box) const;

  AssetRef<Sprite> m_sprite;
  ImageType m_type = ImageType::Simple;
  FillMethod m_fillMethod = FillMethod::Radial360;
  float m_fillAmount = 1.0f;
  int m_fillOrigin = 0;
  bool m_fillClockwise = true;
  bool m_preserveAspect = false;
  std::shared_ptr<const Sprite> sprite_;
  std::shared_ptr<const Sprite> override_;
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::ImageType> {
  static constexpr EnumEntry<UI::ImageType> entries[] = {{UI::ImageType::Simple, "Simple"},
                                                         {UI::ImageType::Sliced, "Sliced"},
                                                         {UI::ImageType::Filled, "Filled"}};
};
template <>
struct Engine::EnumNames<Engine::UI::FillMethod> {
  static constexpr EnumEntry<UI::FillMethod> entries[] = {{UI::FillMethod::Horizontal, "Horizontal"},
                                                          {UI::FillMethod::Vertical, "Vertical"},
                                                          {UI::FillMethod::Radial360, "Radial360"}};
};
