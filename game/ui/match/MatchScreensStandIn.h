#pragma once
// Game::UI::MatchScreensStandIn: the match's UI manager until the HUD work replaces it. Its panels and
// popup are placed in the scene: a HUD stand-in (the fighter's line and a pause button), a pause stand-in
// opened over it, a result stand-in and the give-up question. Show(HUD) and Show(Result) make that panel
// the root; Show(Pause) opens the pause screen over the HUD, so back returns to the HUD. Back on the root
// raises onLeaveRootPanel (the match pauses from the HUD and leaves from the result screen); a pad's Start
// pauses and resumes. m_resumePrompt is the frozen match's "tap or press a key to resume" line, shown over
// whatever panel is up.
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/match/AMatchScreens.h"

namespace Engine {
class GameObject;
}

namespace Game::UI {

class MatchScreensStandIn : public AMatchScreens {
 public:
  Engine::Ref<Engine::GameObject> m_resumePrompt;

  static void Describe(Engine::TypeBuilder<MatchScreensStandIn>& type);

  void Awake() override;
  void Update() override;

  void Show(Panel panel) override;
  void ShowFighter(const Entities::Player& fighter) override;
  void ShowResult(const Entities::Player& fighter) override;
  void ShowResumePrompt(bool shown) override;
  [[nodiscard]] bool resumePromptShown() const;
};

}  // namespace Game::UI
