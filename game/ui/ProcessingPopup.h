#pragma once
// Game::UI::ProcessingPopup: a busy indicator over the screen while something runs. It cannot be closed
// by back or by another popup's CloseActivePopup(false), only with forceClose. m_processIndicator turns
// one clockwise turn per second, in real time.
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/AUIPopup.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace Game::UI {

class ProcessingPopup : public AUIPopup {
 public:
  static constexpr float kTurnDegreesPerSecond = -360.0f;

  Engine::Ref<Engine::UI::Text> m_message;
  Engine::Ref<Engine::GameObject> m_processIndicator;

  static void Describe(Engine::TypeBuilder<ProcessingPopup>& type);

  void Update() override;
  void setMessage(const std::string& text);
  [[nodiscard]] bool IsClosable() const override { return false; }
};

}  // namespace Game::UI
