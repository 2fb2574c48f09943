#pragma once
// Engine::Canvas: the root of a screen-space UI tree, drawn after the world.
//
// Canvas units are screen pixels divided by scaleFactor(), origin at the screen's bottom-left, y up.
// With ScaleWithScreenSize the factor compares the screen with the reference resolution by width
// (match 0), by height (match 1) or a blend between them in log space; the user UI scale (UiSystem)
// multiplies it, kept within this canvas's m_minUserScale .. m_maxUserScale: a screen laid out for the
// whole reference resolution cannot grow past 1 without running off the screen, and controls with a
// size option of their own (the sticks) take 1 .. 1. The root box is the display's safe area unless
// m_ignoreSafeArea (backgrounds that should reach the screen edges). Canvases draw in increasing
// m_sortingOrder (ties: enabling order), so the highest order is on top for raycasts. Only root canvases are
// laid out; a Canvas nested under another is part of the outer one.
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

class Graphic;
struct ScreenMetrics;

enum class CanvasScaleMode : std::uint8_t { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Behaviour {
 public:
  [[nodiscard]] float scaleFactor() const { return scaleFactor_; }
  [[nodiscard]] int sortingOrder() const { return m_sortingOrder; }
  void setSortingOrder(int order) { m_sortingOrder = order; }
  [[nodiscard]] CanvasScaleMode scaleMode() const { return m_scaleMode; }
  void setScaleMode(CanvasScaleMode mode) { m_scaleMode = mode; }
  [[nodiscard]] glm::vec2 referenceResolution() const { return m_referenceResolution; }
  void setReferenceResolution(glm::vec2 value) { m_referenceResolution = value; }
  [[nodiscard]] float matchWidthOrHeight() const { return m_matchWidthOrHeight; }
  void setMatchWidthOrHeight(float value) { m_matchWidthOrHeight = value; }
  void setIgnoreSafeArea(bool value) { m_ignoreSafeArea = value; }
  void setUserScaleRange(float minimum, float maximum) {
    m_minUserScale = minimum;
    m_maxUserScale = maximum;
  }
  [[nodiscard]] bool isRootCanvas() const;

  // The factor for a screen of this size (user scale included).
  [[nodiscard]] float ComputeScaleFactor(glm::vec2 screenSize, float userScale) const;
  // Lays out the tree for the screen, then lists its graphics in drawing order with their inherited
  // group alpha and raycast blocking.
  void UpdateLayout(const ScreenMetrics& screen);
  // Graphics of the last layout, in drawing order, by handle: one destroyed since reads as null.
  [[nodiscard]] const std::vector<Ref<Graphic>>& graphics() const { return graphics_; }
  // Rebuilds and answers the canvas's quads from the last layout.
  const UiMesh& BuildMesh();
  [[nodiscard]] const UiMesh& mesh() const { return mesh_; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Canvas>& type) {
    type.field("m_scaleMode", &Canvas::m_scaleMode)
        .field("m_referenceResolution", &Canvas::m_referenceResolution)
        .field("m_matchWidthOrHeight", &Canvas::m_matchWidthOrHeight)
        .field("m_sortingOrder", &Canvas::m_sortingOrder)
        .field("m_ignoreSafeArea", &Canvas::m_ignoreSafeArea)
        .field("m_minUserScale", &Canvas::m_minUserScale)
        .field("m_maxUserScale", &Canvas::m_maxUserScale);
  }

 private:
  void Collect(GameObject& object, float alpha, bool blocked, const UiRect* clip);

  CanvasScaleMode m_scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  glm::vec2 m_referenceResolution{1280.0f, 720.0f};
  float m_matchWidthOrHeight = 0.5f;
  int m_sortingOrder = 0;
  bool m_ignoreSafeArea = false;
  float m_minUserScale = 0.0f;
  float m_maxUserScale = 1000.0f;  // no bound beyond UiSystem's own

  float scaleFactor_ = 1.0f;
  std::vector<Ref<Graphic>> graphics_;
  UiMesh mesh_;
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::CanvasScaleMode> {
  static constexpr EnumEntry<UI::CanvasScaleMode> entries[] = {
      {UI::CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
      {UI::CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
};
