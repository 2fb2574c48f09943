#pragma once
// Game::PlayOptions: the player's play and accessibility options, kept in the stored preferences beside
// the settings of the player data. Every key is read on its own: a missing key, a value of another kind
// or one out of its range gives that option its default and leaves the others as stored.
//
//  "AimAssistTouch"      int, 0 off, 1 low, 2 medium; default 1 (a finger on the stick is imprecise)
//  "AimAssistController" int, same values; default 0 (a pad's stick is precise; the mouse is never assisted)
//  "FrameRateCap"        int, 30, 60 or 0 (uncapped: vsync alone); default 60
//  "ScreenShake", "HitFlash", "HitMarker", "Rumble"   int 1/0; default 1
//  "ReducedMotion", "HighContrastHud"         int 1/0; default 0
//  "UiScale"             float within 0.5 .. 2; default 1
//
// Apply() makes the ones that live in the engine take effect (frame-rate cap for a windowed run without
// --fps, interface scale); the others are read where they act (aim, camera, HUD, rumble).
#include <cstdint>
#include <string_view>

namespace Engine {
class Preferences;
}

namespace Game {

class PlayOptions {
 public:
  enum class AimAssistStrength : std::int32_t { Off = 0, Low = 1, Medium = 2 };
  enum class FrameRateCap : std::int32_t { Uncapped = 0, Thirty = 30, Sixty = 60 };

  static constexpr std::string_view kAimAssistTouchKey = "AimAssistTouch";
  static constexpr std::string_view kAimAssistControllerKey = "AimAssistController";
  static constexpr std::string_view kFrameRateCapKey = "FrameRateCap";
  static constexpr std::string_view kScreenShakeKey = "ScreenShake";
  static constexpr std::string_view kHitFlashKey = "HitFlash";
  static constexpr std::string_view kHitMarkerKey = "HitMarker";
  static constexpr std::string_view kReducedMotionKey = "ReducedMotion";
  static constexpr std::string_view kUiScaleKey = "UiScale";
  static constexpr std::string_view kHighContrastHudKey = "HighContrastHud";
  static constexpr std::string_view kRumbleKey = "Rumble";
  static constexpr float kMinUiScale = 0.5f;
  static constexpr float kMaxUiScale = 2.0f;

  AimAssistStrength aimAssistTouch = AimAssistStrength::Low;
  AimAssistStrength aimAssistController = AimAssistStrength::Off;
  FrameRateCap frameRateCap = FrameRateCap::Sixty;
  bool screenShake = true;
  bool hitFlash = true;
  bool hitMarker = true;
  bool reducedMotion = false;
  float uiScale = 1.0f;
  bool highContrastHud = false;
  bool rumble = true;

  [[nodiscard]] static PlayOptions Load(const Engine::Preferences& preferences);
  void Store(Engine::Preferences& preferences) const;

  // The options in the application root's preferences; the defaults without a root (samples, tests).
  [[nodiscard]] static PlayOptions Current();
  // Stores these options in the root's preferences, writes them, and applies them.
  void Save() const;
  void Apply() const;

  bool operator==(const PlayOptions&) const = default;
};

}  // namespace Game
