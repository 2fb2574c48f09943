#pragma once
// Game::UI::DevicePrompt: a hint naming the keys or controller buttons of the device the player last used
// ("Press Space to continue", "Pad A: confirm"), on the Text of its object. The keys are those the bindings
// give now to the named axes (m_axes: "Fire", "Submit", "Cancel"; "-Horizontal" names the negative side),
// so a remap shows at once; they fill the fields {0}, {1}, ... of the translated term:
//  - keyboard and mouse: m_keyTerm with the keyboard's keys;
//  - a controller: m_padTerm with the pad's buttons (m_keyTerm when it is empty);
//  - touch: m_touchTerm; an empty one leaves the hint blank (the buttons are there to tap);
//  - no device yet: m_anyTerm with the keyboard's keys (a touch or a key may come first), else as keyboard.
// The text is written again when the device, the language or a key changes, and only then.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"

namespace Engine::UI {
class Text;
}

namespace Game::UI {

class DevicePrompt : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::UI::Text> m_text;  // the object's own Text when left empty
  std::vector<std::string> m_axes;
  std::string m_keyTerm;
  std::string m_padTerm;
  std::string m_touchTerm;
  std::string m_anyTerm;

  static void Describe(Engine::TypeBuilder<DevicePrompt>& type);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // The hint for a device, translated, with the keys of the current bindings.
  [[nodiscard]] std::string PromptFor(Engine::InputDevice device) const;
  // How a prompt names a key: its own term "KEY_<name>" when the localization has one ("Espace"), else
  // the remapping screen's name ("Space", "Pad A").
  [[nodiscard]] static std::string KeyName(Engine::KeyCode key);

 private:
  void Show();

  std::string shown_;
  bool written_ = false;
};

}  // namespace Game::UI
