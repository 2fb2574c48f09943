#pragma once
// Game::Input::VirtualJoystick: an on-screen stick, the shared body of MoveJoystick and ShootJoystick. Its
// own box is the touch zone; the ring (m_stickArea) and the knob (m_stickHandler) are images beneath it.
//
// Output rule: `axis` is always zero or a unit vector. A pointer inside the dead zone (|offset| <= m_dead
// of the radius) gives zero; beyond it, the direction. Radius = ring width × 0.5 × canvas scale ×
// m_maxDistance, in screen pixels, recomputed at every use. Only the first of several pointers pressed on
// the stick starts it; any of them drags it; the last release zeroes it. Every frame a key or pad axis
// that is pushed (OverrideAxes) replaces the output; with no push and no pointer the output is zero.
// Disabling the stick zeroes the output and forgets its pointers; a floating stick that was shown then
// hides, and shows again when enabled. A floating stick hides ring and knob together on release. The mouse
// (pointer 0) never drives a stick: it aims through the shoot stick's fire override instead, so a desktop
// click fires, not drags.
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventHandler.h"

namespace Engine::UI {
class Canvas;
class Image;
}  // namespace Engine::UI

namespace Game::Input {

class VirtualJoystick : public Engine::UI::Graphic, public Engine::UI::UiEventHandler {
 public:
  Engine::Ref<Engine::UI::Image> m_stickArea;
  Engine::Ref<Engine::UI::Image> m_stickHandler;
  float m_maxDistance = 0.9f;
  float m_dead = 0.25f;
  bool m_animateRelease = false;
  float m_realeaseAnimationSpeed = 5.0f;
  bool m_allowHide = true;
  bool m_animateHide = false;
  float m_hideAnimationSpeed = 5.0f;
  bool m_autoPlacement = false;

  static void Describe(Engine::TypeBuilder<VirtualJoystick>& type);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  [[nodiscard]] glm::vec2 axis() const { return axis_; }
  void setAxis(glm::vec2 value) { axis_ = value; }
  [[nodiscard]] float vertical() const { return axis_.y; }
  [[nodiscard]] float horizontal() const { return axis_.x; }
  [[nodiscard]] bool moved() const { return axis_.x != 0.0f || axis_.y != 0.0f; }
  // Degrees from up: left of up positive, right of up negative.
  [[nodiscard]] float angle() const;
  [[nodiscard]] std::int32_t touches() const { return m_touches; }
  // Screen pixels.
  [[nodiscard]] float radius() const;
  [[nodiscard]] glm::vec2 ringPosition() const;
  [[nodiscard]] glm::vec2 knobPosition() const;

  void Appear();
  void BackToCenter();
  void Disapear();
  void MoveStick(glm::vec2 position);
  void OverrideJoystick(glm::vec2 value);
  [[nodiscard]] std::string ToString() const;

  // Hides the ring and knob while another device is in use, and shows them again as they were; the
  // touch zone and the key and pad override keep working meanwhile.
  void SetHiddenForOtherDevice(bool hidden);
  [[nodiscard]] bool hiddenForOtherDevice() const { return hiddenForOtherDevice_; }

  // Applies the player's opacity (a factor on the ring's and the knob's authored alphas); once, before Start.
  void ApplyOpacity(float opacity);
  // Puts the ring and the knob, centred, at `anchor` of the stick's own box (0 .. 1 each way), sized
  // `sizeScale` times as they were authored.
  void Place(glm::vec2 anchor, float sizeScale);

  [[nodiscard]] bool Handles(Engine::UI::UiEventKind kind) const override;
  void OnPointerDown(Engine::UI::PointerEventData& pointer) override;
  void OnBeginDrag(Engine::UI::PointerEventData& pointer) override;
  void OnDrag(Engine::UI::PointerEventData& pointer) override;
  void OnPointerUp(Engine::UI::PointerEventData& pointer) override;
  // The zone draws nothing: only the ring and the knob show.
  void BuildMesh(Engine::UI::UiMesh& /*mesh*/) const override {}

 protected:
  // The pushed key or pad direction this frame, zero when none.
  [[nodiscard]] virtual glm::vec2 OverrideAxes() const = 0;

 private:
  [[nodiscard]] static bool IsMouse(const Engine::UI::PointerEventData& pointer) {
    return pointer.pointerId == 0;
  }
  void StopAnimations();
  void SetAlphas(float area, float stick);
  Engine::Routine GlideBack(float speed);
  Engine::Routine FadeOut(float speed);

  Engine::Ref<Engine::UI::Canvas> m_canvas;
  std::int32_t m_touches = 0;
  float m_areaAlpha = 1.0f;
  float m_stickAlpha = 1.0f;
  glm::vec2 axis_{0.0f, 0.0f};
  bool shownWhenDisabled_ = false;
  bool hiddenForOtherDevice_ = false;
  bool shownBeforeHiding_ = false;
  std::optional<std::pair<glm::vec2, glm::vec2>> authoredSizes_;  // ring, knob
  Engine::RoutineHandle animation_;
};

}  // namespace Game::Input
