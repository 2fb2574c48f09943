/*
 * Reads, writes and applies the player's options. Load starts from the defaults and checks each
 * stored value by itself through the small helpers, so one bad value cannot spoil the rest.
 * Current and Save work on the GameManager's preferences and therefore depend on it being
 * initialized. Save stores the values, writes them out and then calls Apply, which passes the
 * interface scale and frame-rate cap to the engine.
 */
#include "game/core/PlayOptions.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"

namespace Game {

namespace {
PlayOptions::AimAssistStrength StrengthOr(const Engine::Preferences& preferences, std::string_view key,
                                          PlayOptions::AimAssistStrength fallback) {
  // The fallback doubles as the default for a missing key, so absent and out-of-range values end
  // the same way. A stored 3 is past Medium and gives the fallback.
  const auto stored = preferences.GetInt(key, static_cast<std::int32_t>(fallback));
  if (stored < 0 || stored > static_cast<std::int32_t>(PlayOptions::AimAssistStrength::Medium))
    return fallback;
  return static_cast<PlayOptions::AimAssistStrength>(stored);
}
PlayOptions::FrameRateCap CapOr(const Engine::Preferences& preferences, PlayOptions::FrameRateCap fallback) {
  using Cap = PlayOptions::FrameRateCap;
  const auto stored = preferences.GetInt(PlayOptions::kFrameRateCapKey, static_cast<std::int32_t>(fallback));
  // The valid caps are not contiguous, so each is compared in turn; a range check would let 45
  // through.
  for (const Cap cap : {Cap::Uncapped, Cap::Thirty, Cap::Sixty})
    if (stored == static_cast<std::int32_t>(cap)) return cap;
  return fallback;
}
bool FlagOr(const Engine::Preferences& preferences, std::string_view key, bool fallback) {
  const auto stored = preferences.GetInt(key, fallback ? 1 : 0);
  // Only 0 and 1 are accepted. A stored 2 gives the fallback rather than counting as true.
  return stored == 0 || stored == 1 ? stored == 1 : fallback;
}
}  // namespace

PlayOptions PlayOptions::Load(const Engine::Preferences& preferences) {
  const PlayOptions defaults;
  PlayOptions options;
  options.aimAssistTouch = StrengthOr(preferences, kAimAssistTouchKey, defaults.aimAssistTouch);
  options.aimAssistController =
      StrengthOr(preferences, kAimAssistControllerKey, defaults.aimAssistController);
  options.frameRateCap = CapOr(preferences, defaults.frameRateCap);
  options.screenShake = FlagOr(preferences, kScreenShakeKey, defaults.screenShake);
  options.hitFlash = FlagOr(preferences, kHitFlashKey, defaults.hitFlash);
  options.hitMarker = FlagOr(preferences, kHitMarkerKey, defaults.hitMarker);
  options.reducedMotion = FlagOr(preferences, kReducedMotionKey, defaults.reducedMotion);
  options.highContrastHud = FlagOr(preferences, kHighContrastHudKey, defaults.highContrastHud);
  options.rumble = FlagOr(preferences, kRumbleKey, defaults.rumble);
  const float scale = preferences.GetFloat(kUiScaleKey, defaults.uiScale);
  // The scale must be finite and within both limits, ends included. A stored 3.0 becomes the
  // default 1.0, not the nearest limit 2.0.
  options.uiScale =
      std::isfinite(scale) && scale >= kMinUiScale && scale <= kMaxUiScale ? scale : defaults.uiScale;
  return options;
}

void PlayOptions::Store(Engine::Preferences& preferences) const {
  // Enums are stored as their underlying numbers, so renumbering an enumerator changes what
  // existing preferences mean.
  preferences.SetInt(kAimAssistTouchKey, static_cast<std::int32_t>(aimAssistTouch));
  preferences.SetInt(kAimAssistControllerKey, static_cast<std::int32_t>(aimAssistController));
  preferences.SetInt(kFrameRateCapKey, static_cast<std::int32_t>(frameRateCap));
  preferences.SetInt(kScreenShakeKey, screenShake ? 1 : 0);
  preferences.SetInt(kHitFlashKey, hitFlash ? 1 : 0);
  preferences.SetInt(kHitMarkerKey, hitMarker ? 1 : 0);
  preferences.SetInt(kReducedMotionKey, reducedMotion ? 1 : 0);
  preferences.SetInt(kHighContrastHudKey, highContrastHud ? 1 : 0);
  preferences.SetInt(kRumbleKey, rumble ? 1 : 0);
  preferences.SetFloat(kUiScaleKey, uiScale);
}

PlayOptions PlayOptions::Current() {
  return GameManager::isInitialized() ? Load(GameManager::preferences()) : PlayOptions{};
}

void PlayOptions::Save() const {
  // Without an initialized GameManager nothing is stored and nothing is applied either.
  if (!GameManager::isInitialized()) return;
  Store(GameManager::preferences());
  (void)GameManager::preferences().Save();  // a failed write is logged by the store
  Apply();
}

void PlayOptions::Apply() const {
  // Set before the early return below, so the interface scale also takes effect in headless runs
  // and when the command line fixes the frame rate.
  Engine::UI::UiSystem::Get().setUserScale(uiScale);
  Engine::Application* application = Engine::Application::current();
  // A headless run keeps its simulated frame, so a seed replays the same match whatever was chosen.
  if (!application || application->options().headless || application->options().frameRateFromCommandLine)
    return;
  // The enumerators' values are the rates themselves: Sixty passes 60 and Uncapped passes 0.
  application->setTargetFrameRate(static_cast<int>(frameRateCap));
}

}  // namespace Game
