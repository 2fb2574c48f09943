#pragma once
// Game::Presentation::IsometricSpriteSorter: gives an object's sprites a drawing order from their height on
// screen relative to the main camera, so what stands lower draws in front. Heights are cut in bands of
// m_sortingThreshold units, each band m_sortingStep orders apart; the listed renderers keep their relative
// base orders. Orders start at the lowest possible one and are recomputed when enabled and after every
// frame's updates while the first listed renderer is on screen; nothing is written while the band stays.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {
class Renderer;
}

namespace Game::Presentation {

class IsometricSpriteSorter : public Engine::Behaviour {
 public:
  struct Entry {
    Engine::Ref<Engine::Renderer> renderer;
    std::int32_t orderInLayer = 0;
    template <typename L>
    static void DescribeFields(L& l) {
      l.field("renderer", &Entry::renderer).field("orderInLayer", &Entry::orderInLayer);
    }
  };

  std::vector<Entry> m_sprites;
  float m_pivotOffsetY = 0.0f;
  std::int32_t m_sortingStep = 5;
  float m_sortingThreshold = 0.025f;

  static void Describe(Engine::TypeBuilder<IsometricSpriteSorter>& type);

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  // Lists one more renderer (objects built in code); it starts at the lowest order.
  void AddSprite(Engine::Renderer& renderer, std::int32_t orderInLayer);
  [[nodiscard]] std::int32_t YStep() const { return yStep_; }
  void ComputeOrder();

 private:
  std::int32_t yStep_ = 0;
};

}  // namespace Game::Presentation
