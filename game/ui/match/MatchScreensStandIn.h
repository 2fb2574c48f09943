#pragma once
// Game::UI::MatchScreensStandIn: plain match screens until the HUD work dresses them: a HUD line (health,
// score, level, banked and carried coins, ammunition) with a pause button, a pause panel (resume, give
// up), a result panel (figures, retry, menu) and the frozen match's resume line. It builds them under its own
// object, which must carry a Canvas. The back key raises onLeaveRootPanel; the buttons send the match
// controller's named messages to m_sceneManager's object ("PauseGame", "ResumeGame", "GiveUp", "Respawn",
// "Quit").
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/match/AMatchScreens.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace Game::UI {

class MatchScreensStandIn : public AMatchScreens {
 public:
  Engine::Ref<Engine::GameObject> m_sceneManager;

  static void Describe(Engine::TypeBuilder<MatchScreensStandIn>& type);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Show(Panel panel) override;
  void ShowFighter(const Entities::Player& fighter) override;
  void ShowResult(const Entities::Player& fighter) override;
  void ShowResumePrompt(bool shown) override;
  [[nodiscard]] bool resumePromptShown() const;

  [[nodiscard]] const std::string& hudText() const;
  [[nodiscard]] const std::string& resultText() const;

 private:
  Engine::GameObject* MakePanel(const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax, bool dark);
  Engine::UI::Text* Label(Engine::GameObject& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, float size);
  void AddButton(Engine::GameObject& parent, const char* caption, glm::vec2 anchor, const char* message);

  Engine::Ref<Engine::GameObject> hud_, pause_, result_, resume_;
  Engine::Ref<Engine::UI::Text> hudText_, resultText_;
  std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Game::UI
