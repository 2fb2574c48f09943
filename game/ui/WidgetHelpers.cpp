/*
 * Resolves a screen's optional references and asset paths anew at each call, so no state is held
 * here. Sprites go by path through LoadSprite to the asset database. The animation pace is read
 * from the play options when asked for and then written into the animators, so PaceAnimations has
 * to run again for a changed option to reach them.
 */
#include "game/ui/WidgetHelpers.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/AssetDatabase.h"
#include "engine/platform/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameAssets.h"
#include "game/core/GameManager.h"
#include "game/core/PlayOptions.h"

namespace Game::UI::Widgets {

std::string Translate(const std::string& term) {
  // The game manager hands its terms to the UI system; a screen built without them shows the term itself.
  const Engine::Localization* localization = Engine::UI::UiSystem::Get().localization();
  return localization ? localization->Translate(term) : term;
}

std::shared_ptr<const Engine::Sprite> LoadSprite(const std::string& path) {
  if (path.empty()) return nullptr;
  return Engine::AssetDatabase::Get().Load<Engine::Sprite>(path);
}

void SetText(const Engine::Ref<Engine::UI::Text>& ref, const std::string& text) {
  if (Engine::UI::Text* target = ref.get()) target->setText(text);
}

// An empty path still calls setSprite, with a null sprite; only a missing image skips the call.
void SetSprite(const Engine::Ref<Engine::UI::Image>& ref, const std::string& path) {
  if (Engine::UI::Image* image = ref.get()) image->setSprite(LoadSprite(path));
}

void SetRankIcon(const Engine::Ref<Engine::UI::Image>& ref, std::int32_t level) {
  if (!GameManager::isInitialized()) return;
  const std::vector<std::string>& icons = GameManager::assets().ranksIcons;
  // With 10 icons, levels 0 to 9 have one, while -1 and 10 are skipped. The sign is tested before
  // the cast, which would turn -1 into a huge index.
  if (level >= 0 && static_cast<std::size_t>(level) < icons.size())
    SetSprite(ref, icons[static_cast<std::size_t>(level)]);
}

void Fire(const Engine::Ref<Engine::Animator>& ref, std::string_view trigger) {
  if (Engine::Animator* animator = ref.get()) animator->SetTrigger(trigger);
}

float AnimationPace() {
  return PlayOptions::Current().reducedMotion ? kReducedMotionPace : 1.0f;
}

void PaceAnimations(Engine::GameObject& screen) {
  std::vector<Engine::Animator*> animators;
  screen.GetComponentsInChildren<Engine::Animator>(animators, true);
  const float pace = AnimationPace();
  // The speed is set, not multiplied, so repeated calls don't compound: 0.5 stays 0.5.
  for (Engine::Animator* animator : animators) animator->setSpeed(pace);
}

}  // namespace Game::UI::Widgets
