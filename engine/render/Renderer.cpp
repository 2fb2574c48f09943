#include "engine/render/Renderer.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"

namespace Engine {

namespace {
const EngineContext::Registration<std::vector<Renderer*>> registration{EngineContext::Part::Renderers};
}

ENGINE_REGISTER_TYPE(Renderer, Behaviour);

void Renderer::setSortingLayerName(std::string name) {
  m_sortingLayer = std::move(name);
}

int Renderer::sortingLayerIndex() const {
  const int index = SortingLayers::IndexOf(m_sortingLayer);
  if (index >= 0) return index;
  static std::set<std::string, std::less<>> reported;  // one line per unknown name, not one per frame
  if (reported.insert(m_sortingLayer).second)
    spdlog::warn("sorting layer \"{}\" is not declared in project.json; drawing in \"Default\"",
                 m_sortingLayer);
  return SortingLayers::IndexOf("Default");
}

void Renderer::setSortingOrder(int order) {
  m_sortingOrder = std::clamp(order, kLowestOrder, kHighestOrder);
}

std::shared_ptr<Material> Renderer::sharedMaterial() {
  // Material assets are the shared, mutable material objects of the game; the asset database hands
  // them out const only because most assets are immutable.
  if (!material_ && m_material) material_ = std::const_pointer_cast<Material>(m_material.asset);
  return material_;
}

const Material* Renderer::drawMaterial() const {
  return material_ ? material_.get() : m_material.get();
}

bool Renderer::isVisible() const {
  const Camera* camera = Camera::main();
  return camera && isActiveAndEnabled() && Overlaps(camera->visibleRect());
}

bool Renderer::Overlaps(const WorldRect& view) const {
  const WorldRect box = bounds();
  return box.min.x <= box.max.x && box.Overlaps(view);
}

void Renderer::OnEnable() {
  Enabled().push_back(this);
}
void Renderer::OnDisable() {
  std::erase(Enabled(), this);
}

}  // namespace Engine
