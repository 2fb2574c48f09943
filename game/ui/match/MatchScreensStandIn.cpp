#include "game/ui/match/MatchScreensStandIn.h"

#include <spdlog/fmt/fmt.h>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/weapons/AWeapon.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(MatchScreensStandIn, AMatchScreens);

namespace {
Engine::UI::RectTransform* Place(Engine::GameObject& object, glm::vec2 anchorMin, glm::vec2 anchorMax) {
  auto* box = object.GetComponent<Engine::UI::RectTransform>();
  if (!box) box = object.AddComponent<Engine::UI::RectTransform>();
  box->setAnchors(anchorMin, anchorMax);
  box->setSizeDelta({0.0f, 0.0f});
  return box;
}
std::shared_ptr<const Engine::Sprite> Sprite(const char* path) {
  return Engine::AssetDatabase::Get().Load<Engine::Sprite>(path);
}
}  // namespace

void MatchScreensStandIn::Describe(Engine::TypeBuilder<MatchScreensStandIn>& type) {
  type.field("m_sceneManager", &MatchScreensStandIn::m_sceneManager);
}

void MatchScreensStandIn::Awake() {
  hud_ = MakePanel("HUD", {0.0f, 0.9f}, {1.0f, 1.0f}, false);
  hudText_ = Label(*hud_, {0.01f, 0.0f}, {0.85f, 1.0f}, 22.0f);
  AddButton(*hud_, "II", {0.95f, 0.5f}, "PauseGame");

  pause_ = MakePanel("PausePanel", {0.3f, 0.3f}, {0.7f, 0.7f}, true);
  Label(*pause_, {0.0f, 0.6f}, {1.0f, 0.95f}, 36.0f)->setText("Paused");
  AddButton(*pause_, "Resume", {0.3f, 0.3f}, "ResumeGame");
  AddButton(*pause_, "Give up", {0.7f, 0.3f}, "GiveUp");

  result_ = MakePanel("ResultPanel", {0.25f, 0.2f}, {0.75f, 0.8f}, true);
  resultText_ = Label(*result_, {0.05f, 0.35f}, {0.95f, 0.95f}, 26.0f);
  AddButton(*result_, "Retry", {0.3f, 0.18f}, "Respawn");
  AddButton(*result_, "Menu", {0.7f, 0.18f}, "Quit");

  resume_ = MakePanel("ResumePrompt", {0.0f, 0.4f}, {1.0f, 0.6f}, false);
  Label(*resume_, {0.0f, 0.0f}, {1.0f, 1.0f}, 40.0f)->setText("tap or press a key to resume");
  resume_->SetActive(false);
  Show(Panel::None);
}

void MatchScreensStandIn::Update() {
  if (Engine::Input::backKeyDown()) onLeaveRootPanel.Raise();
}

void MatchScreensStandIn::Show(AMatchScreens::Panel panel) {
  AMatchScreens::Show(panel);
  if (hud_) hud_->SetActive(panel == Panel::HUD || panel == Panel::Pause);
  if (pause_) pause_->SetActive(panel == Panel::Pause);
  if (result_) result_->SetActive(panel == Panel::Result);
  // Keys and a controller work a panel at once (Return or A presses its first button); on the HUD they
  // press nothing, as A also fires there.
  Engine::UI::EventSystem& events = Engine::UI::UiSystem::Get().eventSystem();
  if (panel == Panel::HUD) events.SetFocusScope(hud_.get(), false);
  if (panel == Panel::Pause) events.SetFocusScope(pause_.get(), true);
  if (panel == Panel::Result) events.SetFocusScope(result_.get(), true);
  if (panel == Panel::None) events.SetFocusScope(nullptr, true);
}

// The next scene's screens start from a free focus.
void MatchScreensStandIn::OnDestroy() {
  Engine::UI::UiSystem::Get().eventSystem().SetFocusScope(nullptr, true);
}

void MatchScreensStandIn::ShowFighter(const Entities::Player& fighter) {
  if (!hudText_) return;
  const Entities::Weapons::AWeapon* weapon = fighter.weapon();
  const std::string ammo = !weapon ? "-" : weapon->ammo() < 0 ? "\u221e" : std::to_string(weapon->ammo());
  hudText_->setText(fmt::format("{}  HP {}/{}   Score {}   Level {}   Banked {}   Carried {}   {} {}",
                                fighter.nickname(), fighter.health(), fighter.maxHealth(), fighter.score(),
                                fighter.level(), fighter.savedCoins(), fighter.coins(),
                                weapon && GameManager::isInitialized()
                                    ? GameManager::localization().Translate(weapon->name())
                                    : std::string(weapon ? weapon->name() : ""),
                                ammo));
}

void MatchScreensStandIn::ShowResult(const Entities::Player& fighter) {
  if (!resultText_) return;
  resultText_->setText(
      fmt::format("Match over\n\nScore {}\nFighters defeated {}\nBugs defeated {}\nCoins banked {}",
                  fighter.score(), fighter.killCount(), fighter.mobKillCount(), fighter.savedCoins()));
}

void MatchScreensStandIn::ShowResumePrompt(bool shown) {
  if (!resume_) return;
  resume_->SetActive(shown);
  if (shown) resume_->transform().SetAsLastSibling();
}

bool MatchScreensStandIn::resumePromptShown() const {
  return resume_ && resume_->activeSelf();
}

const std::string& MatchScreensStandIn::hudText() const {
  static const std::string none;
  return hudText_ ? hudText_->text() : none;
}

const std::string& MatchScreensStandIn::resultText() const {
  static const std::string none;
  return resultText_ ? resultText_->text() : none;
}

Engine::GameObject* MatchScreensStandIn::MakePanel(const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                                   bool dark) {
  Engine::GameObject* panel = Engine::GameObject::Create(name, &transform());
  Place(*panel, anchorMin, anchorMax);
  auto* image = panel->AddComponent<Engine::UI::Image>();
  image->setSprite(Sprite(dark ? "sprites/ui/panels/panel_dark.svg" : "sprites/ui/panels/dim.svg"));
  image->setType(Engine::UI::ImageType::Sliced);
  image->setRaycastTarget(dark);
  return panel;
}

Engine::UI::Text* MatchScreensStandIn::Label(Engine::GameObject& parent, glm::vec2 anchorMin,
                                             glm::vec2 anchorMax, float size) {
  Engine::GameObject* object = Engine::GameObject::Create("Text", &parent.transform());
  Place(*object, anchorMin, anchorMax);
  auto* text = object->AddComponent<Engine::UI::Text>();
  text->setFontSize(size);
  text->setAlignment(Engine::UI::TextAnchor::MiddleCenter);
  text->setRaycastTarget(false);
  return text;
}

void MatchScreensStandIn::AddButton(Engine::GameObject& parent, const char* caption, glm::vec2 anchor,
                                    const char* message) {
  Engine::GameObject* object = Engine::GameObject::Create(caption, &parent.transform());
  auto* box = Place(*object, anchor, anchor);
  box->setSizeDelta({150.0f, 56.0f});
  auto* image = object->AddComponent<Engine::UI::Image>();
  image->setSprite(Sprite("sprites/ui/buttons/button_primary.svg"));
  image->setType(Engine::UI::ImageType::Sliced);
  auto* button = object->AddComponent<Engine::UI::Button>();
  const std::string name = message;
  subscriptions_.push_back(button->onClick.Subscribe([this, name] {
    if (m_sceneManager) m_sceneManager->SendMessage(name);
  }));
  Label(*object, {0.0f, 0.0f}, {1.0f, 1.0f}, 24.0f)->setText(caption);
}

}  // namespace Game::UI
