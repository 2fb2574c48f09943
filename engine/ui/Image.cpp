#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(Image, Graphic);

namespace {
struct Mapping {
  const Texture* texture = nullptr;
  glm::vec2 uvMin{0.0f, 0.0f};
  glm::vec2 uvMax{1.0f, 1.0f};
};

Mapping MappingOf(const Sprite* sprite) {
  if (!sprite) return {};
  const glm::vec4 uv = sprite->uvRect();
  return {&sprite->texture(), {uv.x, uv.y}, {uv.z, uv.w}};
}

// The uv of a point in the box, for cut shapes (fills) that keep the picture in place.
glm::vec2 UvAt(const Mapping& map, const UiRect& box, glm::vec2 point) {
  const glm::vec2 size = glm::max(box.size(), glm::vec2(1e-6f));
  return map.uvMin + (point - box.min) / size * (map.uvMax - map.uvMin);
}

// Where a ray from the box centre at `radians` (0 = +x, counter-clockwise) leaves the box.
glm::vec2 EdgePoint(const UiRect& box, float radians) {
  const glm::vec2 half = box.size() * 0.5f;
  const glm::vec2 dir{std::cos(radians), std::sin(radians)};
  const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
  const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
  return box.center() + dir * std::min(tx, ty);
}
}  // namespace

void Image::Awake() {
  if (!sprite_ && m_sprite) sprite_ = m_sprite.asset;
}

void Image::setFillAmount(float amount) {
  m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::BuildMesh(UiMesh& mesh) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  // Built in local units straight into the canvas's mesh, then moved into canvas units.
  const std::size_t first = mesh.size();
  const UiRect& box = rt->rect();
  switch (m_type) {
    case ImageType::Simple:
      BuildSimple(mesh, box);
      break;
    case ImageType::Sliced:
      BuildSliced(mesh, box);
      break;
    case ImageType::Filled:
      if (m_fillMethod == FillMethod::Radial360)
        BuildRadialFill(mesh, box);
      else
        BuildLinearFill(mesh, box);
      break;
  }
  mesh.MapPositionsFrom(first, [rt](glm::vec2 local) { return rt->LocalToCanvasPoint(local); });
}

void Image::BuildSimple(UiMesh& mesh, const UiRect& box) const {
  const Sprite* sprite = activeSprite();
  const Mapping map = MappingOf(sprite);
  UiRect drawn = box;
  if (m_preserveAspect && sprite && sprite->rect().height > 0 && box.size().y > 0.0f) {
    const float spriteAspect =
        static_cast<float>(sprite->rect().width) / static_cast<float>(sprite->rect().height);
    const glm::vec2 size = box.size();
    const glm::vec2 fitted = size.x / size.y > spriteAspect ? glm::vec2(size.y * spriteAspect, size.y)
                                                            : glm::vec2(size.x, size.x / spriteAspect);
    drawn = {box.center() - fitted * 0.5f, box.center() + fitted * 0.5f};
  }
  mesh.AddBox(map.texture, drawn.min, drawn.max, map.uvMin, map.uvMax, drawColor());
}

void Image::BuildSliced(UiMesh& mesh, const UiRect& box) const {
  const Sprite* sprite = activeSprite();
  if (!sprite || sprite->border() == glm::vec4(0.0f)) return BuildSimple(mesh, box);
  const Mapping map = MappingOf(sprite);
  const glm::vec4 border = sprite->border();  // left, bottom, right, top in pixels
  const glm::vec2 pixels{static_cast<float>(sprite->rect().width), static_cast<float>(sprite->rect().height)};
  const glm::vec2 size = box.size();
  // Borders wider than the box shrink together so the middle never turns inside out.
  const float shrinkX = border.x + border.z > size.x ? size.x / (border.x + border.z) : 1.0f;
  const float shrinkY = border.y + border.w > size.y ? size.y / (border.y + border.w) : 1.0f;
  const float xs[4] = {box.min.x, box.min.x + border.x * shrinkX, box.max.x - border.z * shrinkX, box.max.x};
  const float ys[4] = {box.min.y, box.min.y + border.y * shrinkY, box.max.y - border.w * shrinkY, box.max.y};
  const glm::vec2 uvSpan = map.uvMax - map.uvMin;
  const float us[4] = {map.uvMin.x, map.uvMin.x + uvSpan.x * border.x / pixels.x,
                       map.uvMax.x - uvSpan.x * border.z / pixels.x, map.uvMax.x};
  const float vs[4] = {map.uvMin.y, map.uvMin.y + uvSpan.y * border.y / pixels.y,
                       map.uvMax.y - uvSpan.y * border.w / pixels.y, map.uvMax.y};
  const Color c = drawColor();
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      mesh.AddBox(map.texture, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                  {us[col + 1], vs[row + 1]}, c);
    }
}

void Image::BuildLinearFill(UiMesh& mesh, const UiRect& box) const {
  if (m_fillAmount <= 0.0f) return;
  const Mapping map = MappingOf(activeSprite());
  const int axis = m_fillMethod == FillMethod::Horizontal ? 0 : 1;
  UiRect shown = box;
  const float length = box.size()[axis] * m_fillAmount;
  if (m_fillOrigin == 1)
    shown.min[axis] = box.max[axis] - length;
  else
    shown.max[axis] = box.min[axis] + length;
  mesh.AddBox(map.texture, shown.min, shown.max, UvAt(map, box, shown.min), UvAt(map, box, shown.max),
              drawColor());
}

void Image::BuildRadialFill(UiMesh& mesh, const UiRect& box) const {
  if (m_fillAmount <= 0.0f) return;
  const Mapping map = MappingOf(activeSprite());
  constexpr float kPi = 3.14159265358979f;
  // Origin 0 bottom, 1 right, 2 top, 3 left: the start angle of the sweep.
  const float starts[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};
  const float start = starts[std::clamp(m_fillOrigin, 0, 3)];
  const float sweep = 2.0f * kPi * m_fillAmount * (m_fillClockwise ? -1.0f : 1.0f);
  // Cut at the box corners the sweep passes: between two cuts the edge is one side of the box, so the
  // triangles cover exactly the swept part.
  const glm::vec2 half = box.size() * 0.5f;
  // The start, up to four corners, the end.
  std::array<float, 6> cuts{};
  std::size_t cutCount = 1;
  for (const glm::vec2 corner : {glm::vec2(half.x, half.y), glm::vec2(-half.x, half.y),
                                 glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y)}) {
    float along = std::atan2(corner.y, corner.x) - start;  // counter-clockwise distance from the start
    along = std::fmod(std::fmod(along, 2.0f * kPi) + 2.0f * kPi, 2.0f * kPi);
    const float signedAlong = sweep < 0.0f && along > 0.0f ? along - 2.0f * kPi : along;
    if (std::abs(signedAlong) < std::abs(sweep)) cuts[cutCount++] = signedAlong;
  }
  cuts[cutCount++] = sweep;
  // Nearest the start first (an insertion sort: at most six cuts).
  for (std::size_t i = 1; i < cutCount; ++i)
    for (std::size_t j = i; j > 0 && std::abs(cuts[j]) < std::abs(cuts[j - 1]); --j)
      std::swap(cuts[j], cuts[j - 1]);
  const Color c = drawColor();
  const glm::vec2 centre = box.center();
  for (std::size_t i = 0; i + 1 < cutCount; ++i) {
    const glm::vec2 p0 = EdgePoint(box, start + cuts[i]);
    const glm::vec2 p1 = EdgePoint(box, start + cuts[i + 1]);
    const UiVertex tri[4] = {{centre, UvAt(map, box, centre), c},
                             {p0, UvAt(map, box, p0), c},
                             {p1, UvAt(map, box, p1), c},
                             {p1, UvAt(map, box, p1), c}};
    mesh.AddQuad(map.texture, tri);
  }
}

}  // namespace Engine::UI
