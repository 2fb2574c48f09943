/*
 * Edits single keys inside a full list of axes through a fixed table of slots. Find maps a slot to
 * the key it stands for, and reading, assigning, conflict search and comparison with the authored
 * list all go through it. Edits touch only current_, so authored_ remains the reference for
 * resetting and for finding what changed.
 */
#include "game/input/KeyBindings.h"

#include <algorithm>
#include <array>
#include <set>

namespace Game::Input {

namespace {
using Engine::KeyCode;

using Engine::IsControllerButton;
using Engine::IsMouseButton;

// A slot's position here is the index that key, Assign and conflicts use. Fire appears twice and
// is told apart by device alone.
constexpr std::array kSlots = {
    KeyBindings::Slot{"CONTROL_MOVE_UP", "Vertical", true, KeyBindings::Device::Keyboard},
    KeyBindings::Slot{"CONTROL_MOVE_DOWN", "Vertical", false, KeyBindings::Device::Keyboard},
    KeyBindings::Slot{"CONTROL_MOVE_LEFT", "Horizontal", false, KeyBindings::Device::Keyboard},
    KeyBindings::Slot{"CONTROL_MOVE_RIGHT", "Horizontal", true, KeyBindings::Device::Keyboard},
    KeyBindings::Slot{"CONTROL_AIM_UP", "Vertical2Android", true, KeyBindings::Device::Keyboard},
    KeyBindings::Slot{"CONTROL_AIM_DOWN", "Vertical2Android", false, KeyBindings::Device::Keyboard},
    KeyBindings::Slot{"CONTROL_AIM_LEFT", "Horizontal2Android", false, KeyBindings::Device::Keyboard},
    KeyBindings::Slot{"CONTROL_AIM_RIGHT", "Horizontal2Android", true, KeyBindings::Device::Keyboard},
    KeyBindings::Slot{"CONTROL_FIRE", "Fire", true, KeyBindings::Device::Keyboard},
    KeyBindings::Slot{"CONTROL_FIRE_PAD", "Fire", true, KeyBindings::Device::Controller},
};
}  // namespace

std::span<const KeyBindings::Slot> KeyBindings::slots() {
  return kSlots;
}

bool KeyBindings::Accepts(Device device, KeyCode key) {
  if (key == KeyCode::None || key == KeyCode::Escape || IsMouseButton(key)) return false;
  // A controller slot takes controller buttons except JoystickBack; a keyboard slot takes whatever
  // is left after the refusals above.
  return device == Device::Controller ? IsControllerButton(key) && key != KeyCode::JoystickBack
                                      : !IsControllerButton(key);
}

std::string KeyBindings::DisplayName(KeyCode key) {
  if (key == KeyCode::None) return "-";
  const std::string_view name = Engine::KeyCodeName(key);
  constexpr std::string_view kPad = "Joystick";
  // The prefix is cut by length, so JoystickA shows as Pad A. A controller button's name must be
  // at least as long as the prefix, as substr throws beyond the end.
  return IsControllerButton(key) ? "Pad " + std::string(name.substr(kPad.size())) : std::string(name);
}

KeyBindings::KeyBindings(std::vector<Engine::InputAxis> authored, std::vector<Engine::InputAxis> current)
    : authored_(std::move(authored)), current_(std::move(current)) {}

// A template so that one search yields a writable key pointer for Assign and a const one for
// KeyIn. The call to front is never evaluated, so an empty list is fine.
template <typename Axes>
auto KeyBindings::Find(Axes& axes, const Slot& slot) -> decltype(&axes.front().positive) {
  for (auto& axis : axes) {
    // Entries that read a controller stick or trigger axis hold no key to remap.
    if (axis.name != slot.axis || axis.controllerAxis != Engine::ControllerAxis::None) continue;
    for (auto* key : slot.positive ? std::array{&axis.positive, &axis.altPositive}
                                   : std::array{&axis.negative, &axis.altNegative}) {
      // The main key is tried before the alternative one, and an unset key is passed over.
      if (*key != KeyCode::None && (IsControllerButton(*key) == (slot.device == Device::Controller)))
        return key;
    }
  }
  return nullptr;
}

KeyCode KeyBindings::KeyIn(const std::vector<Engine::InputAxis>& axes, const Slot& slot) {
  const KeyCode* key = Find(axes, slot);
  return key ? *key : KeyCode::None;
}

KeyCode KeyBindings::key(std::size_t slot) const {
  return slot < kSlots.size() ? KeyIn(current_, kSlots[slot]) : KeyCode::None;
}

KeyBindings::Assignment KeyBindings::Assign(std::size_t slot, KeyCode key) {
  if (slot >= kSlots.size() || !Accepts(kSlots[slot].device, key)) return {};
  KeyCode* target = Find(current_, kSlots[slot]);
  // A slot without a key in the current axes cannot be given one: Assign replaces keys and never
  // adds them.
  if (!target) return {};
  const KeyCode previous = *target;
  Assignment assignment{.accepted = true, .swappedWith = std::nullopt};
  // Moving up on W and down on S, assigning S to up (slot 0) gives down the W and reports slot 1
  // as swapped. The pointers stay valid because no axis is added or removed here.
  for (std::size_t other = 0; other < kSlots.size(); ++other) {
    if (other == slot || kSlots[other].device != kSlots[slot].device) continue;
    KeyCode* held = Find(current_, kSlots[other]);
    if (!held || *held != key) continue;
    *held = previous;
    assignment.swappedWith = other;
  }
  *target = key;
  return assignment;
}

std::vector<std::size_t> KeyBindings::conflicts() const {
  std::vector<std::size_t> found;
  for (std::size_t a = 0; a < kSlots.size(); ++a) {
    for (std::size_t b = 0; b < kSlots.size(); ++b) {
      if (a == b || kSlots[a].device != kSlots[b].device) continue;
      // Slots without a key never conflict. Both sides of a clash are listed, once each: if slots
      // 0 and 3 share a key, the result is 0 and 3.
      if (key(a) != KeyCode::None && key(a) == key(b)) {
        found.push_back(a);
        break;
      }
    }
  }
  return found;
}

void KeyBindings::ResetToDefaults() {
  // Changes only the copy in memory; the file and the input state follow when SaveBindings is
  // called.
  current_ = authored_;
}

bool KeyBindings::isDefault() const {
  return changedAxes().empty();
}

std::vector<Engine::InputAxis> KeyBindings::changedAxes() const {
  std::set<std::string_view> changed;
  for (const Slot& slot : kSlots)
    if (KeyIn(current_, slot) != KeyIn(authored_, slot)) changed.insert(slot.axis);
  std::vector<Engine::InputAxis> result;
  // All entries of a changed axis are copied, even those without the edited key, because Rebind
  // drops every authored entry of a name the file mentions. A new key for moving up thus writes
  // each Vertical entry.
  for (const Engine::InputAxis& axis : current_)
    if (changed.contains(axis.name)) result.push_back(axis);
  return result;
}

}  // namespace Game::Input
