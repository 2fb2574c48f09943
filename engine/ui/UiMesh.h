#pragma once
// Engine::UiMesh: the quads a canvas draws this frame, in drawing order, in canvas units. A quad with a
// null texture is drawn with the white texture (flat colour), one with a null material with the
// default sprite material. Triangles are quads whose last two corners coincide. Corners go
// bottom-left, bottom-right, top-right, top-left.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Color.h"

#include "engine/ui/UiRect.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace Engine::UI {

struct UiVertex {
  glm::vec2 position;
  glm::vec2 uv;
  Color color;
};

struct UiQuad {
  const Texture* texture = nullptr;
  const Material* material = nullptr;
  UiVertex corners[4];
};

class UiMesh {
 public:
  void AddQuad(const Texture* texture, const UiVertex (&corners)[4]);
  // An axis-aligned box of local points mapped by `toCanvas`, with uvs spanning `uvMin`..`uvMax`.
  void AddBox(const Texture* texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
              Color color);
  void Clear() { quads_.clear(); }
  // Moves the corners of the quads from `first` on through `map` (a graphic's local units to the canvas's).
  template <typename Map>
  void MapPositionsFrom(std::size_t first, const Map& map) {
    for (std::size_t i = first; i < quads_.size(); ++i)
      for (UiVertex& corner : quads_[i].corners) corner.position = map(corner.position);
  }
  // Quads from `first` on take this material (the graphic that added them draws with it).
  void SetMaterialFrom(std::size_t first, const Material* material);
  // Cuts quads from `first` on to a box (masks): axis-aligned quads are trimmed with their uvs, any
  // quad wholly outside is dropped, and other quads crossing the edge are kept whole.
  void ClipFrom(std::size_t first, const UiRect& box);
  [[nodiscard]] const std::vector<UiQuad>& quads() const { return quads_; }
  [[nodiscard]] std::size_t size() const { return quads_.size(); }
  // Sum of the quads' areas (each as two triangles), for tests of fills and layouts.
  [[nodiscard]] float Area() const;

 private:
  std::vector<UiQuad> quads_;
};

}  // namespace Engine::UI
