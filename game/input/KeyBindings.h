#pragma once
// Game::Input::KeyBindings: the player's keys and controller buttons for the match's controls, as the
// remapping screen edits them. A slot is one side of one named axis on one device ("Horizontal", negative,
// keyboard = move left); its key is the first key of that side in the axis's first key entry that belongs
// to the device (a keyboard key, or a controller button). Everything else about the axes (alternative keys,
// the mouse button, the sticks, smoothing) stays as it is.
//
// Conflicts: two slots of the same device holding the same key. Assigning a key that another slot of the
// device holds swaps the two, so an assignment never makes a conflict; a bindings file written by hand
// may hold some, which conflicts() names until they are resolved. Reset gives every slot its authored key.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAxis.h"
#include "engine/input/KeyCode.h"

namespace Game::Input {

class KeyBindings {
 public:
  enum class Device : std::uint8_t { Keyboard, Controller };
  struct Slot {
    std::string_view term;  // what the slot does, a localization term
    std::string_view axis;
    bool positive;
    Device device;
  };
  // Every slot, in the screen's order.
  [[nodiscard]] static std::span<const Slot> slots();
  [[nodiscard]] static bool Accepts(Device device, Engine::KeyCode key);
  // How the screen shows a key: its name, a controller button as "Pad " and the button ("Pad A").
  [[nodiscard]] static std::string DisplayName(Engine::KeyCode key);

  KeyBindings(std::vector<Engine::InputAxis> authored, std::vector<Engine::InputAxis> current);

  [[nodiscard]] Engine::KeyCode key(std::size_t slot) const;
  struct Assignment {
    bool accepted = false;
    std::optional<std::size_t> swappedWith;
  };
  // Gives `slot` the key; a slot of the same device that held it takes this slot's old key. A key the
  // device cannot press (or Escape, the back key) is refused and nothing changes.
  Assignment Assign(std::size_t slot, Engine::KeyCode key);
  // The slots that share their key with another slot of their device.
  [[nodiscard]] std::vector<std::size_t> conflicts() const;
  void ResetToDefaults();
  [[nodiscard]] bool isDefault() const;

  [[nodiscard]] const std::vector<Engine::InputAxis>& axes() const { return current_; }
  // The bindings file's form: the axes whose keys differ from the authored ones.
  [[nodiscard]] std::vector<Engine::InputAxis> changedAxes() const;

 private:
  // The key a slot reads in a list of axes, or null when the list has no such key.
  template <typename Axes>
  [[nodiscard]] static auto Find(Axes& axes, const Slot& slot) -> decltype(&axes.front().positive);
  [[nodiscard]] static Engine::KeyCode KeyIn(const std::vector<Engine::InputAxis>& axes, const Slot& slot);

  std::vector<Engine::InputAxis> authored_;
  std::vector<Engine::InputAxis> current_;
};

}  // namespace Game::Input
