#pragma once
// Game::SoakDriver: the long unattended run ("--soak"); it does nothing in any other run. Kept across
// scene loads, it goes round menu -> match -> result -> shop -> match until the run ends (--frames):
//  - in the menu (main panel or shop) it taps seeded random points of the screen for m_menuSeconds, then
//    closes what those taps opened (the active popup, panels back to the root) and presses play;
//  - in a match MatchDemo plays and, at the result screen, takes the shop (see MatchDemo); this taps a
//    random point now and then (the pause button, the HUD), and a screen other than the HUD or the result
//    that stays up for m_stuckSeconds is left with the back action, as a player would.
// Taps go to the interface's event system as pointer presses and releases. Its draws come from its own
// stream seeded by the run's seed, so they never shift the match's random sequence, and one seed gives
// the same run. Every minute of game time it logs one line "soak: minute M resident R MiB" (resident set
// size), and at the end one summary "soak: M minutes, C rounds (menu to match), ..." on stdout.
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/RandomStream.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Game {

class AGameSceneManager;
namespace UI {
class MainMenuSceneManager;
}

class SoakDriver : public Engine::Behaviour {
 public:
  float m_menuSeconds = 6.0f;
  float m_menuTapSeconds = 0.3f;
  float m_matchTapSeconds = 2.0f;
  float m_stuckSeconds = 4.0f;

  static void Describe(Engine::TypeBuilder<SoakDriver>& type);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationQuit() override;

 private:
  // Pointer ids above any real finger's, so a held finger of the player is never lifted by a fake tap.
  static constexpr int kPointerId = 90;

  void InMenu(UI::MainMenuSceneManager& menu, double now);
  void InMatch(AGameSceneManager& match, double now);
  void TapEvery(float seconds, double now);
  void ReleaseTap();
  void SampleMemory(double now);

  static inline Engine::Ref<SoakDriver> singleton_;
  Engine::RandomStream random_{1};
  std::optional<glm::vec2> pressedAt_;
  double nextTap_ = 0.0;
  double sceneSince_ = -1.0;
  double stuckSince_ = -1.0;
  const void* scene_ = nullptr;
  bool fromMenu_ = false;
  std::int32_t minute_ = 0;
  std::int32_t rounds_ = 0, matches_ = 0, taps_ = 0, backs_ = 0;
  std::optional<std::uint64_t> firstResident_, fifthMinuteResident_, lastResident_;
};

}  // namespace Game
