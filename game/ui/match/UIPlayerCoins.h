#pragma once
// Game::UI::UIPlayerCoins: the coins the local fighter carries, on its overhead display.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {
class Text;
}

namespace Game::UI {

class UIPlayerCoins : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::UI::Text> m_amount;

  static void Describe(Engine::TypeBuilder<UIPlayerCoins>& type);

  void SetAmount(std::int32_t amount);
};

}  // namespace Game::UI
