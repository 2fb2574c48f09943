#pragma once
// Game::UI::NormalModeTutorialPanel: the tutorial's overlay above the match HUD: a message line, the three
// hints (move, shoot, bank) and a tap-to-continue area. It only shows what the tutorial controller sets and
// reports the taps; the controller decides the steps. The message is a localization term, shown translated
// in upper case and again in the new language when the language changes; an empty term clears it. While the
// tap area shows, the fire key or button (Space and the pad's A, unless remapped) and the submit key
// (Return) continue as a tap does (the match HUD selects no button); its prompt (a DevicePrompt) names them.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace Game::UI {

class PushButton;

class NormalModeTutorialPanel : public Engine::Behaviour {
 public:
  Engine::Ref<PushButton> m_nextHitbox;
  Engine::Ref<Engine::UI::Text> m_message;
  Engine::Ref<Engine::GameObject> m_moveTuto;
  Engine::Ref<Engine::GameObject> m_shootTuto;
  Engine::Ref<Engine::GameObject> m_bankTuto;
  // The pointer-and-keys variant of the move hint; scene data shows it, code never switches it.
  Engine::Ref<Engine::GameObject> m_moveTutoWebgl;

  Engine::Event<> onClickNextHitbox;

  static void Describe(Engine::TypeBuilder<NormalModeTutorialPanel>& type);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void setMessage(std::string term);
  [[nodiscard]] const std::string& message() const { return term_; }
  void activateNextHitbox(bool value);
  void activateMoveTuto(bool value);
  void activateShootTuto(bool value);
  void activateBankTuto(bool value);

 private:
  void ShowMessage();

  std::string term_;
  Engine::Subscription nextClicked_;
  Engine::Subscription languageChanged_;
};

}  // namespace Game::UI
