#pragma once
// Game::UI::CharacterSelector: the main panel's character carousel. When enabled it shows the stored
// character; next and previous wrap around the catalogue. Every shown character raises
// onCharacterValueChanged(id), owned or not: a character not owned is drawn grey (the preview
// material's "_EffectAmount" 1) with m_lockedObject shown, and the scene controller keeps the last owned
// one for the match. m_nameText (optional) shows the character's name. The preview bobs gently while
// shown, so the menu never looks frozen.
#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {
class GameObject;
class Material;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::UI {

class PushButton;

class CharacterSelector : public Engine::Behaviour {
 public:
  static constexpr float kBobHeight = 6.0f;  // reference pixels
  static constexpr float kBobPeriod = 1.6f;  // seconds

  Engine::Ref<PushButton> m_nextButton;
  Engine::Ref<PushButton> m_previousButton;
  Engine::Ref<Engine::UI::Image> m_previewImage;
  Engine::Ref<Engine::UI::Text> m_nameText;
  Engine::Ref<Engine::GameObject> m_lockedObject;

  Engine::Event<std::int32_t> onCharacterValueChanged;

  static void Describe(Engine::TypeBuilder<CharacterSelector>& type);

  [[nodiscard]] std::int32_t currentSelectedId() const { return currentSelectedId_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Next();
  void Previous();
  void UpdateCharacter(std::int32_t id);

 private:
  std::int32_t currentSelectedId_ = 0;
  std::shared_ptr<Engine::Material> previewMaterial_;
  glm::vec2 restPosition_{0.0f, 0.0f};
  float shownFor_ = 0.0f;
  Engine::Subscription nextClicked_, previousClicked_;
};

}  // namespace Game::UI
