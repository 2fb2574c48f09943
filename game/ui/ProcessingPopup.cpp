/*
 * Turns the indicator a little each frame and writes the message on request; either reference may
 * be empty, and then its part is skipped.
 */
#include "game/ui/ProcessingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(ProcessingPopup, AUIPopup);

void ProcessingPopup::Describe(Engine::TypeBuilder<ProcessingPopup>& type) {
  type.field("m_message", &ProcessingPopup::m_message)
      .field("m_processIndicator", &ProcessingPopup::m_processIndicator);
}

void ProcessingPopup::Update() {
  if (Engine::GameObject* indicator = m_processIndicator.get()) {
    Engine::Transform& turning = indicator->transform();
    // Unscaled time keeps it turning while the game clock stands still; a frame of 0.02 s adds
    // -7.2 degrees.
    turning.setLocalRotation(turning.localRotation() +
                             kTurnDegreesPerSecond * Engine::Time::unscaledDeltaTime());
  }
}

void ProcessingPopup::setMessage(const std::string& text) {
  if (Engine::UI::Text* message = m_message.get()) message->setText(text);
}

}  // namespace Game::UI
