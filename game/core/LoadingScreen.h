#pragma once
// Game::LoadingScreen: the full-screen picture shown while a scene loads, one for the whole run. The root
// shows it at start-up and at every scene load and hides it when the new scene reports ready; Show() and
// Hide() log "LoadingScreen: shown" / "hidden" on each change and work before the screen's object exists
// (its creation then follows the last call).
//
// The first one created becomes the singleton and is kept across scene loads; a later copy (the start
// scene loaded again) removes itself. While shown it puts a random picture of m_screens in the front image,
// and every m_swapDelay seconds cross-fades it into another one shown behind (the front's alpha eases to 0
// at m_fadeSpeed), then the front takes that picture. With fewer than two pictures it never swaps. Its
// draws come from its own random source, so showing it never changes a seeded match. Pictures are loaded
// when first shown, so the start scene builds without a renderer too (a picture that cannot be loaded is
// left blank, with one log line).
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game {

class LoadingScreen : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::UI::Text> m_loadingText;
  std::vector<std::string> m_screens;  // sprite paths, loaded when shown
  Engine::Ref<Engine::UI::Image> m_viewPortFront;
  Engine::Ref<Engine::UI::Image> m_viewPortBack;
  float m_swapDelay = 3.0f;
  float m_fadeSpeed = 2.0f;

  static void Describe(Engine::TypeBuilder<LoadingScreen>& type);

  [[nodiscard]] static LoadingScreen* singleton();
  static void Show();
  static void Hide();
  [[nodiscard]] static bool visible() { return visible_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ShowNextScreen();
  [[nodiscard]] int currentFront() const { return currenFront_; }

 private:
  [[nodiscard]] int RandomScreen();
  void ShowOn(Engine::UI::Image* image, int screen);
  Engine::Routine SwapWait();
  Engine::Routine CrossFade();

  static inline bool visible_ = false;
  static inline Engine::Ref<LoadingScreen> singleton_;

  std::vector<bool> unloadable_;
  int screensCount_ = 0;
  int currenFront_ = 0;
  int currenBack_ = 0;
  std::minstd_rand random_{20261225u};
};

}  // namespace Game
