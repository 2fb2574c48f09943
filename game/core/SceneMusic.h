#pragma once
// Game::SceneMusic: the music between scenes. As a scene change begins, whatever music plays fades out
// under the loading screen; when the next scene reports ready, its music (a looping source of the Music
// group that scene data leaves off at awake) rises from silence. A scene whose music starts at awake
// keeps doing so, without the fade-in.
namespace Game {

class SceneMusic {
 public:
  static constexpr float kFadeOutSeconds = 0.5f;
  static constexpr float kFadeInSeconds = 1.0f;

  static void FadeOut();
  static void FadeIn();
};

}  // namespace Game
