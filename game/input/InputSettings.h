#pragma once
// Game::Input::InputSettings: the player's control settings beyond the fixed/floating choice.
//  - Preference keys "StickSize" (scale of both sticks, kept within 0.5 … 2, default 1), "StickOpacity"
//    (factor on the sticks' alpha, within 0.1 … 1, default 1) and "LeftHanded" (1: movement on the right,
//    aiming on the left). Without the application root (samples, tests) the defaults hold.
//  - Key bindings: the data folder's "controls.json", {"axes": [...]} in the form of assets/input/axes.json.
//    An axis named there loses every authored source and takes the listed ones, at the place of its first
//    authored entry, so axis ids already looked up stay valid. The file is outside data: at most
//    kMaxBindingsBytes, every entry checked; a bad file logs one error naming it and changes nothing.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAxis.h"
#include "game/input/KeyBindings.h"

namespace Game::Input {

struct InputSettings {
  static constexpr std::string_view kStickSizeKey = "StickSize";
  static constexpr std::string_view kStickOpacityKey = "StickOpacity";
  static constexpr std::string_view kLeftHandedKey = "LeftHanded";
  static constexpr std::string_view kBindingsFile = "controls.json";
  static constexpr std::size_t kMaxBindingsBytes = 64 * 1024;

  float stickSize = 1.0f;
  float stickOpacity = 1.0f;
  bool leftHanded = false;

  // The settings stored in the preferences, clamped.
  [[nodiscard]] static InputSettings Current();

  // The authored axes with the bindings file's replacements; nullopt when there is no file. `error`
  // names the file and the entry when the file is refused.
  [[nodiscard]] static std::optional<std::vector<Engine::InputAxis>> Rebind(
      const std::vector<Engine::InputAxis>& authored, std::string_view fileText, std::string* error);
  // Reads assets/input/axes.json and the data folder's bindings file and gives the result to the input
  // state; does nothing without a bindings file.
  static void ApplyBindingsFile();
  // The authored axes (empty, after one error line, when assets/input/axes.json cannot be read).
  [[nodiscard]] static std::vector<Engine::InputAxis> AuthoredAxes();
  // The authored and the player's keys (the bindings file's, when it is usable).
  [[nodiscard]] static KeyBindings LoadBindings();
  // Writes the bindings file (the changed axes; none: the file goes) and gives the keys to the input
  // state at once. False when the file could not be written (the keys still apply for this run).
  static bool SaveBindings(const KeyBindings& bindings);
};

}  // namespace Game::Input
