#pragma once
// Engine::UiSystem: the UI's part of the engine context: the screen the canvases lay out for (size, safe
// area, the user's UI scale), the enabled canvases in drawing order, the event system, the localization the
// localized texts read, and per-frame counters.
//
// Frame order (driven by UiModule, or by tests directly): UpdateLayouts, then the event system routes
// the frame's input to the laid-out widgets, then (after the behaviours' updates) UpdateLayouts again and
// BuildMeshes for drawing. Everything is single-threaded, on the main thread.
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiRect.h"

namespace Engine {
class Localization;
}  // namespace Engine

namespace Engine::UI {

class Canvas;

struct ScreenMetrics {
  glm::vec2 size{1280.0f, 720.0f};
  UiRect safeArea{{0.0f, 0.0f}, {1280.0f, 720.0f}};  // pixels, inside size
  float userScale = 1.0f;
};

struct UiFrameStats {
  int textRelayouts = 0;
};

class UiSystem {
 public:
  static UiSystem& Get();

  [[nodiscard]] const ScreenMetrics& screen() const { return screen_; }
  // A safe area outside the screen is cut to it; a user scale is kept within 0.5 .. 2.
  void SetScreen(glm::vec2 size, UiRect safeArea);
  void SetScreen(glm::vec2 size) { SetScreen(size, {{0.0f, 0.0f}, size}); }
  void setUserScale(float scale);

  [[nodiscard]] EventSystem& eventSystem() { return eventSystem_; }
  // Null until the application gives one; localized texts then show their term.
  [[nodiscard]] Localization* localization() const { return localization_; }
  void setLocalization(Localization* localization) { localization_ = localization; }
  // The font texts use when they name none (null: fixed metrics, nothing drawn).
  [[nodiscard]] const Font* defaultFont() const { return defaultFont_.get(); }
  void setDefaultFont(std::shared_ptr<const Font> font) { defaultFont_ = std::move(font); }

  // Fills `live` with the enabled root canvases, lowest sorting order first (drawn first, hit last).
  void canvases(std::vector<Canvas*>& live) const;
  void UpdateLayouts();
  void BuildMeshes();

  [[nodiscard]] UiFrameStats& stats() { return stats_; }
  void ResetStats() { stats_ = {}; }

  // Canvas's side.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  // Forgets everything (tests, shutdown).
  void Reset();

 private:
  friend class Engine::EngineContext;
  UiSystem() = default;
  ScreenMetrics screen_;
  std::vector<Ref<Canvas>> canvases_;
  EventSystem eventSystem_;
  Localization* localization_ = nullptr;
  std::shared_ptr<const Font> defaultFont_;
  UiFrameStats stats_;
};

}  // namespace Engine::UI
