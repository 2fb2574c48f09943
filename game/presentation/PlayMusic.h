#pragma once
// Game::Audio::PlayMusic: starts a scene's music source when scene data asks (its "Play" message is the
// target of an event binding), so the music begins when the scene decides rather than at load.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Game::Audio {

class PlayMusic : public Engine::Behaviour {
 public:
  void Play();

  static void Describe(Engine::TypeBuilder<PlayMusic>& type) {
    type.field("m_audioSource", &PlayMusic::m_audioSource).message("Play", &PlayMusic::Play);
  }

  Engine::Ref<Engine::AudioSource> m_audioSource;
};

}  // namespace Game::Audio
