/*
 * Holds a centre and a size for each element, and moves them between preferences, the player's
 * view and the stored right-handed form. Loading starts from the defaults and replaces an element
 * only when its three values pass the range checks. Edits come in through SetShown, which undoes
 * the mirror and then clamps, so what is stored later passes the same checks on loading.
 */
#include "game/input/TouchLayout.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <string>

#include "engine/platform/Preferences.h"
#include "game/core/GameManager.h"

namespace Game::Input {

namespace {
constexpr glm::vec2 kReferenceScreen{1280.0f, 720.0f};
// The sticks' touch zones reach up to 0.85 of the screen, under the HUD's top row.
constexpr float kStickTop = 0.8f;
constexpr float kStickBottom = 0.06f;

// Load, Store and Forget all build their keys here; a changed spelling would leave existing
// layouts unread.
std::string Key(TouchLayout::Element element, std::string_view part) {
  return "TouchLayout" + std::string(TouchLayout::NameOf(element)) + std::string(part);
}
bool Within(float value, float low, float high) {
  return std::isfinite(value) && value >= low && value <= high;
}
}  // namespace

TouchLayout TouchLayout::Defaults() {
  TouchLayout layout;
  // Ring centres 190 and 170 canvas units in from the bottom corners; the pause button 12 units in from
  // the top-right corner, 72 wide.
  layout.places_[Index(Element::MoveStick)] = {glm::vec2(190.0f, 170.0f) / kReferenceScreen, 1.0f};
  // The mirror image of the move stick: 1090 / 1280 is about 0.852, against 190 / 1280, about
  // 0.148.
  layout.places_[Index(Element::ShootStick)] = {
      glm::vec2(kReferenceScreen.x - 190.0f, 170.0f) / kReferenceScreen, 1.0f};
  // The 48 is the 12 unit margin plus half of the 72 unit width, giving a centre near (0.963,
  // 0.933).
  layout.places_[Index(Element::PauseButton)] = {(kReferenceScreen - glm::vec2(48.0f)) / kReferenceScreen,
                                                 1.0f};
  return layout;
}

// The two stick areas mirror each other, 0.04 to 0.46 against 0.54 to 0.96, so a mirrored place
// still lands in the opposite stick's area.
TouchLayout::Area TouchLayout::AreaOf(Element element) {
  switch (element) {
    case Element::MoveStick:
      return {{0.04f, kStickBottom}, {0.46f, kStickTop}};
    case Element::ShootStick:
      return {{0.54f, kStickBottom}, {0.96f, kStickTop}};
    case Element::PauseButton:
      break;
  }
  return {{0.03f, 0.05f}, {0.97f, 0.95f}};
}

std::string_view TouchLayout::NameOf(Element element) {
  switch (element) {
    case Element::MoveStick:
      return "MoveStick";
    case Element::ShootStick:
      return "ShootStick";
    case Element::PauseButton:
      break;
  }
  return "PauseButton";
}

TouchLayout TouchLayout::Load(const Engine::Preferences& preferences) {
  TouchLayout layout = Defaults();
  for (const Element element : kElements) {
    const Area area = AreaOf(element);
    // NaN never passes Within, so an absent key (read as NaN) keeps the default.
    const float x = preferences.GetFloat(Key(element, "X"), NAN);
    const float y = preferences.GetFloat(Key(element, "Y"), NAN);
    const float size = preferences.GetFloat(Key(element, "Size"), NAN);
    // Values out of range are refused, not clamped: a stored size of 2.5 brings back the element's
    // default place as well as its default size.
    if (Within(x, area.min.x, area.max.x) && Within(y, area.min.y, area.max.y) &&
        Within(size, kMinSize, kMaxSize))
      layout.places_[Index(element)] = {{x, y}, size};
  }
  return layout;
}

// Only sets the values; Save() is what also asks the preferences to write them.
void TouchLayout::Store(Engine::Preferences& preferences) const {
  for (const Element element : kElements) {
    const Place& stored = place(element);
    preferences.SetFloat(Key(element, "X"), stored.centre.x);
    preferences.SetFloat(Key(element, "Y"), stored.centre.y);
    preferences.SetFloat(Key(element, "Size"), stored.size);
  }
}

void TouchLayout::Forget(Engine::Preferences& preferences) {
  for (const Element element : kElements)
    for (const std::string_view part : {"X", "Y", "Size"}) preferences.DeleteKey(Key(element, part));
}

// Reads the preferences anew at each call, so a caller sees the latest stored values but must hold
// its own copy while editing.
TouchLayout TouchLayout::Current() {
  return GameManager::isInitialized() ? Load(GameManager::preferences()) : Defaults();
}

void TouchLayout::Save() const {
  if (!GameManager::isInitialized()) return;
  Store(GameManager::preferences());
  (void)GameManager::preferences().Save();  // a failed write is logged by the store
}

TouchLayout::Place TouchLayout::Shown(Element element, bool leftHanded) const {
  Place shown = place(element);
  if (Mirrored(element, leftHanded)) shown.centre.x = 1.0f - shown.centre.x;
  return shown;
}

void TouchLayout::SetShown(Element element, const Place& shown, bool leftHanded) {
  Place stored = shown;
  // The mirror is undone before clamping because the areas are right-handed. A move stick shown at
  // 0.9 is stored at 0.1; clamped first, it would be cut to 0.46 and stored at 0.54, in the wrong
  // half.
  if (Mirrored(element, leftHanded)) stored.centre.x = 1.0f - stored.centre.x;
  places_[Index(element)] = Clamped(element, stored);
}

TouchLayout::Place TouchLayout::Clamped(Element element, const Place& place) {
  const Area area = AreaOf(element);
  const Place fallback = Defaults().place(element);
  // NaN would pass through a clamp unchanged, so values that are not finite take the default
  // first. Infinity therefore gives the default too, not the nearest edge.
  const auto finiteOr = [](float value, float other) { return std::isfinite(value) ? value : other; };
  return {glm::clamp(glm::vec2(finiteOr(place.centre.x, fallback.centre.x),
                               finiteOr(place.centre.y, fallback.centre.y)),
                     area.min, area.max),
          std::clamp(finiteOr(place.size, fallback.size), kMinSize, kMaxSize)};
}

}  // namespace Game::Input
