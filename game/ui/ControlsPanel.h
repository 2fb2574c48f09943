#pragma once
// Game::UI::ControlsPanel: the remapping screen. One row per remappable control (KeyBindings::slots()): what
// it does, and a button with its key. Choosing a button listens for the next key of that row's device
// (a keyboard key, or a controller button); the back key cancels the listening. A key another control of
// the device held is swapped onto that control, and the status line says so; controls that still share a
// key (a hand-written bindings file) are painted as conflicts until one is changed. "Reset" restores the
// authored keys. Leaving the screen saves the bindings file and gives the keys to the game at once.
//
// The screen is built in code the first time Open() is asked for it in a scene, under the manager, and
// registered with it as a panel; afterwards Open() only opens it, so back returns to whichever panel
// opened it (the settings or the pause panel).
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/input/KeyBindings.h"
#include "game/ui/AUIPanel.h"

namespace Engine::UI {
class Text;
}

namespace Game::UI {

class PushButton;

class ControlsPanel : public AUIPanel {
 public:
  static ControlsPanel& Open(AUIManager& manager);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  bool OnBackAction() override;

  [[nodiscard]] const Input::KeyBindings& bindings() const { return *bindings_; }
  [[nodiscard]] std::optional<std::size_t> listeningSlot() const { return listening_; }
  // The row's key button (for tests and the screenshots).
  [[nodiscard]] PushButton* keyButton(std::size_t slot) const;
  void Listen(std::size_t slot);
  void ResetToDefaults();

 private:
  struct Row {
    Engine::Ref<PushButton> button;
    Engine::Ref<Engine::UI::Text> key;
  };
  void Build();
  void Refresh();
  void Capture(Engine::KeyCode key);
  void StopListening();
  void SetStatus(const std::string& term, const std::string& detail = {});
  void Save() const;

  std::optional<Input::KeyBindings> bindings_;
  std::vector<Row> rows_;
  std::vector<Engine::Subscription> clicks_;
  Engine::Ref<Engine::UI::Text> status_;
  std::optional<std::size_t> listening_;
  std::int64_t listeningSince_ = 0;
  bool built_ = false;
};

}  // namespace Game::UI
