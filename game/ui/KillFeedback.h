#pragma once
// Game::UI::KillFeedback: the floating label over a kill of the local fighter, showing what it earned
// (the coins of a fighter kill, the one coin of a bug). Its rise, fade and removal belong to its template.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {
class Text;
}

namespace Game::UI {

class KillFeedback : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::UI::Text> m_valueText;

  static void Describe(Engine::TypeBuilder<KillFeedback>& type);

  void Configure(std::int32_t value);
};

}  // namespace Game::UI
