/*
 * Starts the referenced audio source on request; an empty reference makes the call a no-op.
 */
#include "game/presentation/PlayMusic.h"

namespace Game::Audio {

ENGINE_REGISTER_TYPE(PlayMusic, Engine::Behaviour);

void PlayMusic::Play() {
  if (Engine::AudioSource* source = m_audioSource.get()) source->Play();
}

}  // namespace Game::Audio
