/*
 * Subscribes to whichever of the three controls sit on the object and plays a sound for their user
 * events. Toggles sound directly, while sliders and text fields share Tick() and its one time
 * limit. OnDestroy() drops the subscriptions, whose callbacks hold this component.
 */
#include "game/ui/ControlSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/presentation/SoundsManager.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(ControlSound, Engine::Behaviour);

void ControlSound::Awake() {
  if (auto* toggle = GetComponent<Engine::UI::Toggle>())
    toggled_ = toggle->onPressed.Subscribe([] { Audio::SoundsManager::PlayToggleSound(); });
  if (auto* slider = GetComponent<Engine::UI::Slider>())
    slid_ = slider->onChangedByUser.Subscribe([this] { Tick(); });
  if (auto* field = GetComponent<Engine::UI::InputField>())
    typed_ = field->onEditedByUser.Subscribe([this] { Tick(); });
}

void ControlSound::OnDestroy() {
  toggled_.Reset();
  slid_.Reset();
  typed_.Reset();
}

void ControlSound::Tick() {
  const double now = Engine::Time::unscaledTime();
  // Only a tick that sounds moves lastTick_: after one at 1.00 s, 1.05 is dropped and 1.09 plays.
  // The negative start value lets the first through.
  if (lastTick_ >= 0.0 && now - lastTick_ < kTickSeconds) return;
  lastTick_ = now;
  Audio::SoundsManager::PlaySliderSound();
}

}  // namespace Game::UI
