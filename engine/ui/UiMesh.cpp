/*
 * Collects textured quads and cuts them to a box. Quads are appended, and SetMaterialFrom and
 * ClipFrom work on the tail of the list from a given index, so a caller can treat just the quads
 * added since then. Clipping drops quads wholly outside and trims upright ones in place; a rotated
 * quad that reaches into the box is kept whole.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace Engine::UI {

namespace {
float TriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

// Expects corners in the order AddBox writes them: lower left, lower right, upper right, upper
// left. A quad turned by 90 degrees fails the test too.
bool IsAxisAligned(const UiQuad& q) {
  const auto& c = q.corners;
  return c[0].position.y == c[1].position.y && c[1].position.x == c[2].position.x &&
         c[2].position.y == c[3].position.y && c[3].position.x == c[0].position.x;
}

// Trims an axis-aligned quad to the box; answers false when nothing is left.
bool TrimAxisAligned(UiQuad& q, const UiRect& box) {
  UiVertex* c = q.corners;
  const glm::vec2 min = c[0].position;
  const glm::vec2 max = c[2].position;
  const glm::vec2 clippedMin = glm::max(min, box.min);
  const glm::vec2 clippedMax = glm::min(max, box.max);
  if (clippedMin.x >= clippedMax.x || clippedMin.y >= clippedMax.y) return false;
  // Keeps the divisor in uvAt away from zero for very thin quads.
  const glm::vec2 span = glm::max(max - min, glm::vec2(1e-6f));
  const glm::vec2 uvMin = c[0].uv;
  const glm::vec2 uvMax = c[2].uv;
  // Texture coordinates are cut in proportion: a quad from x 0 to 100 with u 0 to 1, trimmed at x
  // 25, starts at u 0.25.
  const auto uvAt = [&](glm::vec2 p) { return uvMin + (uvMax - uvMin) * ((p - min) / span); };
  const glm::vec2 corners[4] = {
      clippedMin, {clippedMax.x, clippedMin.y}, clippedMax, {clippedMin.x, clippedMax.y}};
  for (int i = 0; i < 4; ++i) {
    c[i].position = corners[i];
    c[i].uv = uvAt(corners[i]);
  }
  return true;
}

// Compares the bounds of all four corners, so it works for rotated quads too; merely touching an
// edge counts as outside.
bool WhollyOutside(const UiQuad& q, const UiRect& box) {
  glm::vec2 min = q.corners[0].position;
  glm::vec2 max = min;
  for (const UiVertex& v : q.corners) {
    min = glm::min(min, v.position);
    max = glm::max(max, v.position);
  }
  return max.x <= box.min.x || min.x >= box.max.x || max.y <= box.min.y || min.y >= box.max.y;
}
}  // namespace

void UiMesh::SetMaterialFrom(std::size_t first, const Material* material) {
  for (std::size_t i = first; i < quads_.size(); ++i) quads_[i].material = material;
}

void UiMesh::ClipFrom(std::size_t first, const UiRect& box) {
  // An index past the end gives an empty range, and nothing is clipped.
  const auto begin = quads_.begin() + static_cast<std::ptrdiff_t>(std::min(first, quads_.size()));
  quads_.erase(std::remove_if(begin, quads_.end(),
                              [&box](UiQuad& q) {
                                if (WhollyOutside(q, box)) return true;
                                return IsAxisAligned(q) && !TrimAxisAligned(q, box);
                              }),
               quads_.end());
}

void UiMesh::AddQuad(const Texture* texture, const UiVertex (&corners)[4]) {
  UiQuad& quad = quads_.emplace_back();
  quad.texture = texture;
  for (int i = 0; i < 4; ++i) quad.corners[i] = corners[i];
}

void UiMesh::AddBox(const Texture* texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                    Color color) {
  const UiVertex corners[4] = {{min, uvMin, color},
                               {{max.x, min.y}, {uvMax.x, uvMin.y}, color},
                               {max, uvMax, color},
                               {{min.x, max.y}, {uvMin.x, uvMax.y}, color}};
  AddQuad(texture, corners);
}

// Splits each quad along the diagonal from corner 0 to corner 2: a 10 by 4 box gives 20 + 20 = 40.
// Where quads overlap, the shared area counts once for each.
float UiMesh::Area() const {
  float total = 0.0f;
  for (const UiQuad& q : quads_) {
    total += TriangleArea(q.corners[0].position, q.corners[1].position, q.corners[2].position);
    total += TriangleArea(q.corners[0].position, q.corners[2].position, q.corners[3].position);
  }
  return total;
}

}  // namespace Engine::UI
