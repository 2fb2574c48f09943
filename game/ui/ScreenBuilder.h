#pragma once
// Game::UI::ScreenBuilder: the few widgets the options screens build in code, because their rows follow
// data (one per control) rather than a fixed layout. Boxes are placed by anchors and a pixel rectangle on
// the 1280 × 720 reference canvas; labels take the default font; buttons are the game's PushButton with a
// coloured plate and a label, navigable by keys and pads like authored ones.
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Color.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Game::UI {

class PushButton;

class ScreenBuilder {
 public:
  struct Place {
    glm::vec2 anchor{0.5f, 0.5f};  // both anchors and the pivot
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{100.0f, 40.0f};
  };
  static constexpr Engine::Color kPlate{0.16f, 0.2f, 0.3f, 1.0f};
  static constexpr Engine::Color kPlateHighlight{0.95f, 0.72f, 0.2f, 1.0f};
  static constexpr Engine::Color kWarning{1.0f, 0.45f, 0.35f, 1.0f};

  // A full-screen canvas drawn above the scene's others, with a raycaster and a dimmed backdrop.
  static Engine::GameObject& Screen(Engine::GameObject& parent, const std::string& name, int sortingOrder);
  static Engine::UI::RectTransform& Box(Engine::GameObject& parent, const std::string& name,
                                        const Place& place);
  // A label showing a localization term (it follows the language), or plain text when `term` is false.
  static Engine::UI::Text& Label(Engine::GameObject& parent, const std::string& name, const Place& place,
                                 const std::string& text, bool term, float fontSize);
  static PushButton& Button(Engine::GameObject& parent, const std::string& name, const Place& place,
                            const std::string& text, bool term);
  // The top-right hint naming the keys that choose and go back on the device last used (blank on touch).
  static void KeyHint(Engine::GameObject& screen);
};

}  // namespace Game::UI
