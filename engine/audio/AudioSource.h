#pragma once
// Engine::AudioSource: plays clips on its object, through a mixer group.
//
// Effects (groups Master and SFX) play on a mixer channel each; Play restarts the source's clip, and
// PlayOneShot layers a clip on a channel of its own that Stop also ends. Music (group Music) streams,
// and since one music stream plays at a time, a music source that starts takes the stream over (with
// an optional fade-in, cutting a stream still fading out) and FadeOut lets it go: the stream fades out on
// its own whatever becomes of the source, which no longer counts as playing it. volume is 0 to 1, panStereo
// -1 (left) to 1 (right). pitch is kept for data and game code but SDL2_mixer cannot change it: sounds play
// at their own pitch. A source whose clip is missing or corrupt plays silence. Disabling or destroying the
// source stops what it plays.
//
// onPlayRequested reports every request to play a clip (Play, PlayOneShot, FadeIn) before the sound
// device is consulted, so what the game asks for can be watched even where nothing is heard.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {

class AudioSource : public Behaviour {
 public:
  ~AudioSource() override;

  [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void setClip(std::shared_ptr<const AudioClip> clip);
  void Play();
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
  void Stop();
  // Music: starts with the volume rising over `seconds`; FadeOut lowers it to silence and stops.
  void FadeIn(float seconds);
  void FadeOut(float seconds);
  [[nodiscard]] bool isPlaying() const;

  [[nodiscard]] float volume() const { return m_volume; }
  void setVolume(float value);
  [[nodiscard]] float pitch() const { return m_pitch; }
  void setPitch(float value) { m_pitch = value; }
  [[nodiscard]] float panStereo() const { return m_panStereo; }
  void setPanStereo(float value);
  [[nodiscard]] bool loop() const { return m_loop; }
  void setLoop(bool value) { m_loop = value; }
  [[nodiscard]] AudioMixerGroup outputAudioMixerGroup() const { return m_outputGroup; }
  void setOutputAudioMixerGroup(AudioMixerGroup group) { m_outputGroup = group; }

  // Re-applies volume, mixer gain and pan to what plays now (the audio module calls it every frame).
  void ApplyLevels();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<AudioSource>& type) {
    type.field("m_clip", &AudioSource::m_clip)
        .field("m_volume", &AudioSource::m_volume)
        .field("m_pitch", &AudioSource::m_pitch)
        .field("m_loop", &AudioSource::m_loop)
        .field("m_playOnAwake", &AudioSource::m_playOnAwake)
        .field("m_panStereo", &AudioSource::m_panStereo)
        .field("m_outputGroup", &AudioSource::m_outputGroup);
  }

  std::string m_clip;  // asset path of the clip
  float m_volume = 1.0f;
  float m_pitch = 1.0f;
  bool m_loop = false;
  bool m_playOnAwake = true;
  float m_panStereo = 0.0f;
  AudioMixerGroup m_outputGroup = AudioMixerGroup::SFX;

  static inline Event<const AudioSource&, const AudioClip&> onPlayRequested;

  // Sources enabled now, for the audio module's level updates.
  [[nodiscard]] static const std::vector<AudioSource*>& enabledSources();

 private:
  struct Voice {
    int channel = -1;
    const void* chunk = nullptr;  // what the channel must still be playing to be ours
    float volumeScale = 1.0f;
  };
  [[nodiscard]] bool isMusic() const { return m_outputGroup == AudioMixerGroup::Music; }
  void StartMusic(int fadeInMilliseconds);
  [[nodiscard]] bool VoicePlaying(const Voice& voice) const;
  void ApplyVoice(const Voice& voice) const;

  std::shared_ptr<const AudioClip> clip_;
  std::vector<Voice> voices_;  // [0] the main voice when playing, then one-shots
  bool ownsMusic_ = false;
  static std::vector<AudioSource*>& Registry();
};

}  // namespace Engine
