#pragma once
// Game::UI::MatchScreensSample: the scene "samples/MatchScreensSample" plays a Normal match and shows the
// screens of its end, for screenshots (--screenshot-dir: 1_GameOver.png, 2_Result.png): after a moment the
// local fighter, carrying coins and some score, dies with the game-over panel opened over it (as a revive
// offer would: DisplayGameOver), the death flow then ends the match onto the result screen, which is
// photographed once its gauge has filled. Then it quits. Run it with LANG=fr_FR.UTF-8 and a fresh
// --data-dir for the French screens.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

namespace Game::UI {

class MatchScreensSample : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<MatchScreensSample>& /*type*/) {}

  void Start() override;
  void Update() override;

 private:
  double readyTime_ = -1.0;
  std::int32_t stage_ = 0;
};

}  // namespace Game::UI
