#pragma once
// Game::UI::Widgets: the small null-safe steps every screen repeats on its optional scene references
// (show or hide, put a text, put a sprite by asset path, translate a term). A missing reference is
// skipped: layouts may leave pieces out.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::UI::Widgets {

// The term in the current language (the term itself without the root's localization).
[[nodiscard]] std::string Translate(const std::string& term);
// The sprite at an asset path; null for an empty path.
[[nodiscard]] std::shared_ptr<const Engine::Sprite> LoadSprite(const std::string& path);
void SetText(const Engine::Ref<Engine::UI::Text>& ref, const std::string& text);
void SetSprite(const Engine::Ref<Engine::UI::Image>& ref, const std::string& path);
// The catalogue's rank icon of a level; a level without one leaves the picture as it is.
void SetRankIcon(const Engine::Ref<Engine::UI::Image>& ref, std::int32_t level);
void Fire(const Engine::Ref<Engine::Animator>& ref, std::string_view trigger);
// The pace of interface animations: kReducedMotionPace with the reduced-motion option (gentler pops,
// slides and pulses), else 1. PaceAnimations gives it to every animator under a screen being shown.
inline constexpr float kReducedMotionPace = 0.5f;
[[nodiscard]] float AnimationPace();
void PaceAnimations(Engine::GameObject& screen);

template <typename T>
void Show(const Engine::Ref<T>& ref, bool shown) {
  if (T* target = ref.get()) target->gameObject().SetActive(shown);
}
inline void Show(const Engine::Ref<Engine::GameObject>& ref, bool shown) {
  if (Engine::GameObject* target = ref.get()) target->SetActive(shown);
}

}  // namespace Game::UI::Widgets
