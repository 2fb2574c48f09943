#include "engine/ui/UiMesh.h"

#include <cmath>

namespace Engine::UI {

namespace {
float TriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}
}  // namespace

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

float UiMesh::Area() const {
  float total = 0.0f;
  for (const UiQuad& q : quads_) {
    total += TriangleArea(q.corners[0].position, q.corners[1].position, q.corners[2].position);
    total += TriangleArea(q.corners[0].position, q.corners[2].position, q.corners[3].position);
  }
  return total;
}

}  // namespace Engine::UI
