/*
 * Holds the UI state that the canvases share and runs their two passes. Canvases enter through
 * Register, and each pass gathers the live ones afresh in drawing order, so a change of sorting
 * order or enabled state counts from the next pass.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/EngineContext.h"
#include "engine/core/ScratchVector.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

namespace {
const EngineContext::Registration<UiSystem> registration{EngineContext::Part::UiSystem};
}

UiSystem& UiSystem::Get() {
  return EngineContext::Get<UiSystem>(EngineContext::Part::UiSystem);
}

void UiSystem::SetScreen(glm::vec2 size, UiRect safeArea) {
  // At least one pixel each way, so a window of size zero never gives the canvases an empty
  // screen.
  screen_.size = glm::max(size, glm::vec2(1.0f));
  safeArea.min = glm::clamp(safeArea.min, glm::vec2(0.0f), screen_.size);
  // Clamping against the new min keeps the box from inverting: on a 100 wide screen, 120..150
  // becomes the empty 100..100.
  safeArea.max = glm::clamp(safeArea.max, safeArea.min, screen_.size);
  screen_.safeArea = safeArea;
}

void UiSystem::setUserScale(float scale) {
  screen_.userScale = std::clamp(scale, 0.5f, 2.0f);
}

// Orders 2, 1, 2 come out as 1, 2, 2, with the first registered 2 ahead of the other.
void UiSystem::canvases(std::vector<Canvas*>& live) const {
  live.clear();
  // Each one goes after those of a lower or equal order: a stable sort that needs no buffer.
  for (const auto& ref : canvases_)
    if (Canvas* canvas = ref.get(); canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
      live.insert(std::upper_bound(
                      live.begin(), live.end(), canvas,
                      [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); }),
                  canvas);
}

void UiSystem::UpdateLayouts() {
  ScratchVector<Canvas*> live;
  canvases(*live);
  // Walks a gathered copy, so a canvas registering or unregistering meanwhile does not disturb the
  // loop.
  for (Canvas* canvas : *live) canvas->UpdateLayout(screen_);
}

void UiSystem::BuildMeshes() {
  ScratchVector<Canvas*> live;
  canvases(*live);
  for (Canvas* canvas : *live) canvas->BuildMesh();
}

void UiSystem::Register(Canvas& canvas) {
  std::erase_if(canvases_, [](const Ref<Canvas>& ref) { return !ref; });
  canvases_.emplace_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
  std::erase_if(canvases_, [&canvas](const Ref<Canvas>& ref) { return !ref || ref.get() == &canvas; });
}

void UiSystem::Reset() {
  canvases_.clear();
  eventSystem_.Reset();
  screen_ = {};
  localization_ = nullptr;
  defaultFont_.reset();
  stats_ = {};
}

}  // namespace Engine::UI
