/*
 * Rebuilds the hint each frame for the last used device and writes it to the Text only when it
 * differs from what was written before. Show() asks PromptFor() for the string, which picks a
 * term, translates it and fills its fields with names from KeyName(). Comparing the finished
 * string catches a change of device, language or binding alike, with no events to subscribe to.
 */
#include "game/ui/DevicePrompt.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/input/KeyBindings.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(DevicePrompt, Engine::Behaviour);

void DevicePrompt::Describe(Engine::TypeBuilder<DevicePrompt>& type) {
  type.field("m_text", &DevicePrompt::m_text)
      .field("m_axes", &DevicePrompt::m_axes)
      .field("m_keyTerm", &DevicePrompt::m_keyTerm)
      .field("m_padTerm", &DevicePrompt::m_padTerm)
      .field("m_touchTerm", &DevicePrompt::m_touchTerm)
      .field("m_anyTerm", &DevicePrompt::m_anyTerm);
}

void DevicePrompt::Awake() {
  if (!m_text) m_text = gameObject().GetComponent<Engine::UI::Text>();
}

void DevicePrompt::OnEnable() {
  // Forces one write on activation, even if the prompt equals the one remembered in shown_.
  written_ = false;
  Show();
}

// Cheap when nothing changed: a few key look-ups and one string compare, no layout.
void DevicePrompt::Update() {
  Show();
}

std::string DevicePrompt::KeyName(Engine::KeyCode key) {
  const std::string name = Input::KeyBindings::DisplayName(key);
  const std::string term = "KEY_" + std::string(Engine::KeyCodeName(key));
  // The localization is asked only once the game manager is initialized; until then the plain
  // display name serves.
  if (GameManager::isInitialized() && GameManager::localization().HasTerm(term))
    return Widgets::Translate(term);
  return name;
}

std::string DevicePrompt::PromptFor(Engine::InputDevice device) const {
  using Engine::InputDevice;
  std::string term = m_keyTerm;
  // The term and the keys are chosen apart: a controller without its own term uses m_keyTerm but
  // still shows pad buttons.
  InputDevice keysOf = device;
  if (device == InputDevice::Touch) {
    if (m_touchTerm.empty()) return {};
    term = m_touchTerm;
  } else if (device == InputDevice::Controller) {
    if (!m_padTerm.empty()) term = m_padTerm;
  } else if (device == InputDevice::None) {
    if (!m_anyTerm.empty()) term = m_anyTerm;
    keysOf = InputDevice::KeyboardMouse;
  }
  if (term.empty()) return {};  // fields not set yet (a hint built in code)
  std::string prompt = Widgets::Translate(term);
  for (std::size_t i = 0; i < m_axes.size(); ++i) {
    const std::string field = "{" + std::to_string(i) + "}";
    const bool negative = m_axes[i].starts_with('-');
    // "-Horizontal" looks up "Horizontal" and asks for its negative key; "Fire" is looked up whole
    // and asks for the positive one.
    const Engine::AxisId axis = Engine::Input::FindAxis(std::string_view(m_axes[i]).substr(negative ? 1 : 0));
    const std::string key = KeyName(Engine::Input::ButtonKey(axis, keysOf, !negative));
    // The search goes on behind the inserted name, so a name that itself contained the field could
    // not loop forever.
    for (auto at = prompt.find(field); at != std::string::npos; at = prompt.find(field, at + key.size()))
      prompt.replace(at, field.size(), key);
  }
  return prompt;
}

void DevicePrompt::Show() {
  if (!m_text) return;
  std::string prompt = PromptFor(Engine::Input::lastUsedDevice());
  if (written_ && prompt == shown_) return;
  m_text->setText(prompt);
  shown_ = std::move(prompt);
  written_ = true;
}

}  // namespace Game::UI
