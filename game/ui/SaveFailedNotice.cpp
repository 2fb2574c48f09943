/*
 * Keeps one notice alive across scenes, hidden until a save fails. Awake claims the singleton,
 * subscribes and then deactivates the object; each failure activates it and starts the hide timer
 * afresh.
 */
#include "game/ui/SaveFailedNotice.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "game/core/GameDatas.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(SaveFailedNotice, Engine::Behaviour);

void SaveFailedNotice::Describe(Engine::TypeBuilder<SaveFailedNotice>& type) {
  type.field("m_showSeconds", &SaveFailedNotice::m_showSeconds);
}

SaveFailedNotice* SaveFailedNotice::singleton() {
  return singleton_.get();
}

bool SaveFailedNotice::shown() const {
  return gameObject().activeSelf();
}

void SaveFailedNotice::Awake() {
  // A duplicate leaves before it subscribes, so one failure shows one banner.
  if (SaveFailedNotice* existing = singleton(); existing && existing != this) {
    Engine::Destroy(&gameObject());
    return;
  }
  singleton_ = this;
  Engine::DontDestroyOnLoad(&gameObject());
  saveFailed_ = GameDatas::onSaveFailed.Subscribe([this] { Show(); });
  gameObject().SetActive(false);
}

void SaveFailedNotice::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the survivor.
  if (singleton() == this) singleton_.reset();
}

void SaveFailedNotice::Show() {
  spdlog::info("SaveFailedNotice: shown");
  // With 6 seconds to show, a second failure at second 4 keeps the banner up until second 10.
  StopAllRoutines();
  gameObject().SetActive(true);
  StartRoutine(HideLater());
}

Engine::Routine SaveFailedNotice::HideLater() {
  co_await Engine::Wait::RealSeconds(m_showSeconds);
  gameObject().SetActive(false);
}

}  // namespace Game::UI
