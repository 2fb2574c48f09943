/*
 * Keeps one full-screen picture object alive across scene loads and rotates random pictures on it
 * while it is active. Show and Hide record the wanted state in a static flag, which Awake applies,
 * so calls made before the object exists still count. Activation runs OnEnable, which fills both
 * images and starts a cycle of two routines: SwapWait waits, ShowNextScreen loads the next picture
 * behind, and CrossFade fades the front away and starts SwapWait again. Deactivation stops that
 * cycle.
 */
#include "game/core/LoadingScreen.h"

#include <spdlog/spdlog.h>

#include <glm/common.hpp>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadError.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

ENGINE_REGISTER_TYPE(LoadingScreen, Engine::Behaviour);

void LoadingScreen::Describe(Engine::TypeBuilder<LoadingScreen>& type) {
  using S = LoadingScreen;
  type.field("m_loadingText", &S::m_loadingText)
      .field("m_screens", &S::m_screens)
      .field("m_viewPortFront", &S::m_viewPortFront)
      .field("m_viewPortBack", &S::m_viewPortBack)
      .field("m_swapDelay", &S::m_swapDelay)
      .field("m_fadeSpeed", &S::m_fadeSpeed);
}

LoadingScreen* LoadingScreen::singleton() {
  return singleton_.get();
}

void LoadingScreen::Show() {
  if (!visible_) spdlog::info("LoadingScreen: shown");
  visible_ = true;
  if (LoadingScreen* screen = singleton()) screen->gameObject().SetActive(true);
}

void LoadingScreen::Hide() {
  if (visible_) spdlog::info("LoadingScreen: hidden");
  visible_ = false;
  if (LoadingScreen* screen = singleton()) screen->gameObject().SetActive(false);
}

void LoadingScreen::Awake() {
  // A later copy leaves before touching singleton_, so the first object keeps its state and its
  // place.
  if (LoadingScreen* existing = singleton(); existing && existing != this) {
    Engine::Destroy(&gameObject());
    return;
  }
  singleton_ = this;
  screensCount_ = static_cast<int>(m_screens.size());
  unloadable_.assign(m_screens.size(), false);
  Engine::DontDestroyOnLoad(&gameObject());
  gameObject().SetActive(visible_);
}

void LoadingScreen::OnEnable() {
  if (singleton() != this) return;
  // A fade cut short by OnDisable leaves the front partly transparent, so both images start opaque
  // again.
  for (Engine::UI::Image* image : {m_viewPortBack.get(), m_viewPortFront.get()})
    if (image) image->setColor(Engine::Color::White());
  if (screensCount_ == 0) return;
  currenFront_ = RandomScreen();
  ShowOn(m_viewPortFront.get(), currenFront_);
  ShowOn(m_viewPortBack.get(), currenFront_);  // an empty image would draw a blank box over the backdrop
  if (screensCount_ > 1) StartRoutine(SwapWait());
}

void LoadingScreen::OnDisable() {
  StopAllRoutines();
}

void LoadingScreen::OnDestroy() {
  if (singleton() == this) singleton_.reset();
}

int LoadingScreen::RandomScreen() {
  // Both bounds are inclusive, so three pictures draw 0 to 2. Callers must rule out an empty list
  // first, as the range would be invalid.
  return std::uniform_int_distribution<int>(0, screensCount_ - 1)(random_);
}

void LoadingScreen::ShowOn(Engine::UI::Image* image, int screen) {
  if (!image || screen >= screensCount_) return;
  const auto index = static_cast<std::size_t>(screen);
  std::shared_ptr<const Engine::Sprite> picture;
  if (!unloadable_[index]) {
    try {
      picture = Engine::AssetDatabase::Get().Load<Engine::Sprite>(m_screens[index]);
    } catch (const Engine::LoadError& error) {
      // Remembering the failure means a picture is tried and logged once; later draws of it just
      // set an empty sprite.
      unloadable_[index] = true;
      spdlog::warn("LoadingScreen: {}", error.what());
    }
  }
  image->setSprite(std::move(picture));
}

void LoadingScreen::ShowNextScreen() {
  if (screensCount_ < 2) return;
  // Redraws until the picture differs from the front one, which could never end with a single
  // picture.
  do {
    currenBack_ = RandomScreen();
  } while (currenBack_ == currenFront_);
  ShowOn(m_viewPortBack.get(), currenBack_);
  StartRoutine(CrossFade());
}

// Real time: the screen is up while scenes load, whatever the game's time scale.
Engine::Routine LoadingScreen::SwapWait() {
  co_await Engine::Wait::RealSeconds(m_swapDelay);
  ShowNextScreen();
}

Engine::Routine LoadingScreen::CrossFade() {
  Engine::Color color = Engine::Color::White();
  Engine::UI::Image* front = m_viewPortFront.get();
  // The alpha shrinks by a share of itself and never quite reaches 0, hence the 0.01 cutoff. At
  // speed 2 and 60 frames a second each frame keeps about 96.7%, so a fade takes about 136 frames.
  while (front && isActiveAndEnabled() && color.a > 0.01f) {
    color.a =
        glm::mix(color.a, 0.0f, glm::clamp(Engine::Time::unscaledDeltaTime() * m_fadeSpeed, 0.0f, 1.0f));
    front->setColor(color);
    co_await Engine::Wait::EndOfFrame();
  }
  // The front takes the back's picture before turning opaque, so the old picture does not flash
  // up.
  ShowOn(front, currenBack_);
  if (front) front->setColor(Engine::Color::White());
  currenFront_ = currenBack_;
  StartRoutine(SwapWait());
}

}  // namespace Game
