/*
 * Fades out whatever enabled Music-group sources are playing, and fades in those that loop, are
 * not set to play on awake and are silent; nothing is remembered between the two calls.
 */
#include "game/core/SceneMusic.h"

#include <vector>

#include "engine/audio/AudioSource.h"

namespace Game {

namespace {
bool IsMusic(const Engine::AudioSource& source) {
  return source.outputAudioMixerGroup() == Engine::AudioMixerGroup::Music;
}
}  // namespace

void SceneMusic::FadeOut() {
  // A copy: a source's fade may change which sources are listed.
  const std::vector<Engine::AudioSource*> sources = Engine::AudioSource::enabledSources();
  for (Engine::AudioSource* source : sources)
    if (IsMusic(*source) && source->isPlaying()) source->FadeOut(kFadeOutSeconds);
}

void SceneMusic::FadeIn() {
  // Copied as in FadeOut, so the loop survives a change of the list.
  const std::vector<Engine::AudioSource*> sources = Engine::AudioSource::enabledSources();
  for (Engine::AudioSource* source : sources)
    if (IsMusic(*source) && source->loop() && !source->m_playOnAwake && !source->isPlaying())
      source->FadeIn(kFadeInSeconds);
}

}  // namespace Game
