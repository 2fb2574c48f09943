#pragma once
// Game::UI::HUDCoinAmount: the HUD's banked coins and, beside them, the bank-interest gauge, an image
// that fills its frame from the bottom up to the interest ratio (0..1).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::UI {

class HUDCoinAmount : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::UI::Text> m_value;
  Engine::Ref<Engine::UI::Image> m_interestValue;

  static void Describe(Engine::TypeBuilder<HUDCoinAmount>& type);

  void setValue(std::int32_t coins);
  void setInterestRatio(float ratio);
};

}  // namespace Game::UI
