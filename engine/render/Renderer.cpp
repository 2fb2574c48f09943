#include "engine/render/Renderer.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"

namespace Engine {

namespace {
// The engine context's part: renderers in enable order, null where one was disabled since the last walk.
struct EnabledList {
  std::vector<Renderer*> renderers;
  std::size_t holes = 0;
};
const EngineContext::Registration<EnabledList> registration{EngineContext::Part::Renderers};

EnabledList& Enabled() {
  return EngineContext::Get<EnabledList>(EngineContext::Part::Renderers);
}
}  // namespace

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

const std::vector<Renderer*>& Renderer::enabledRenderers() {
  EnabledList& enabled = Enabled();
  if (enabled.holes == 0) return enabled.renderers;
  std::erase(enabled.renderers, nullptr);
  for (std::size_t i = 0; i < enabled.renderers.size(); ++i)
    enabled.renderers[i]->enabledIndex_ = static_cast<std::int32_t>(i);
  enabled.holes = 0;
  return enabled.renderers;
}

void Renderer::OnEnable() {
  EnabledList& enabled = Enabled();
  enabledIndex_ = static_cast<std::int32_t>(enabled.renderers.size());
  enabled.renderers.push_back(this);
}

void Renderer::OnDisable() {
  if (enabledIndex_ < 0) return;
  EnabledList& enabled = Enabled();
  enabled.renderers[static_cast<std::size_t>(enabledIndex_)] = nullptr;
  enabledIndex_ = -1;
  ++enabled.holes;
}

}  // namespace Engine
