#pragma once
// Game::PlaceholderSceneManager: the controller of a scene whose real contents come with a later
// feature (the main menu, the tutorial match). It reports the scene ready at its start step and then,
// when m_playAfterSeconds is 0 or more, starts a match that many seconds later through GameManager::Play,
// as the menu's play button will. With m_waitForPlayer it waits instead: any key, click or tap plays,
// and the back key (Escape, a controller's Back, the system back key) leaves the game.
#include "engine/core/Routine.h"
#include "game/core/ASceneManager.h"

namespace Game {

class PlaceholderSceneManager : public ASceneManager {
 public:
  float m_playAfterSeconds = -1.0f;
  bool m_waitForPlayer = false;

  static void Describe(Engine::TypeBuilder<PlaceholderSceneManager>& type);

  void Start() override;
  void Update() override;
  void Quit() override;
  // The menu's play action; also the named message "Play". Starts one match however often it is asked.
  void PlayNow();

 private:
  Engine::Routine PlayLater();

  bool playing_ = false;
};

}  // namespace Game
