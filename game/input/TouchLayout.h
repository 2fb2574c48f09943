#pragma once
// Game::Input::TouchLayout: where the player put the two on-screen sticks and the match's pause button, and
// how big each is. A place is the element's centre as a fraction of the screen (0 .. 1 from the bottom
// left, so it suits any screen shape); a size is a factor on the authored size, within kMinSize .. kMaxSize.
//
// The layout is kept right-handed. With the left-handed choice (InputSettings::leftHanded, which the layout
// screen's mirror switches) the two sticks are shown mirrored about the screen's middle line: Shown()
// answers a place as the player sees it and SetShown() takes one back. The pause button is never mirrored
// (it is pressed rarely, and mirrored it would sit on the coins). Each stick keeps to its own half of the
// screen, which its touch zone covers, below the HUD's top row; the pause button may go anywhere on screen.
//
// Preference keys, three floats per element: "TouchLayoutMoveStickX", "TouchLayoutMoveStickY",
// "TouchLayoutMoveStickSize", and the same for "ShootStick" and "PauseButton". An element with a missing
// key, a value of another kind, or one out of its range takes its default place and size; the others keep
// theirs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string_view>

namespace Engine {
class Preferences;
}

namespace Game::Input {

class TouchLayout {
 public:
  enum class Element : std::int32_t { MoveStick = 0, ShootStick = 1, PauseButton = 2 };
  static constexpr std::size_t kElementCount = 3;
  static constexpr std::array kElements = {Element::MoveStick, Element::ShootStick, Element::PauseButton};
  static constexpr float kMinSize = 0.5f;
  static constexpr float kMaxSize = 2.0f;

  struct Place {
    glm::vec2 centre{0.5f, 0.5f};
    float size = 1.0f;
    bool operator==(const Place&) const = default;
  };
  // The box an element's centre is kept within, as stored (right-handed).
  struct Area {
    glm::vec2 min;
    glm::vec2 max;
  };

  // The places the match scene was drawn with on its 1280 x 720 reference screen.
  [[nodiscard]] static TouchLayout Defaults();
  [[nodiscard]] static Area AreaOf(Element element);
  [[nodiscard]] static std::string_view NameOf(Element element);

  [[nodiscard]] static TouchLayout Load(const Engine::Preferences& preferences);
  void Store(Engine::Preferences& preferences) const;
  // Removes the stored layout: the defaults hold again.
  static void Forget(Engine::Preferences& preferences);
  // The layout in the application root's preferences; the defaults without a root (samples, tests).
  [[nodiscard]] static TouchLayout Current();
  // Stores the layout in the root's preferences and writes them.
  void Save() const;

  [[nodiscard]] const Place& place(Element element) const { return places_[Index(element)]; }
  [[nodiscard]] Place Shown(Element element, bool leftHanded) const;
  // Takes a place as shown, kept within the element's area and size range.
  void SetShown(Element element, const Place& shown, bool leftHanded);

  bool operator==(const TouchLayout&) const = default;

 private:
  [[nodiscard]] static constexpr std::size_t Index(Element element) {
    return static_cast<std::size_t>(element);
  }
  [[nodiscard]] static bool Mirrored(Element element, bool leftHanded) {
    return leftHanded && element != Element::PauseButton;
  }
  [[nodiscard]] static Place Clamped(Element element, const Place& place);

  std::array<Place, kElementCount> places_{};
};

}  // namespace Game::Input
