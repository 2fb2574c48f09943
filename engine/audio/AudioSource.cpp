/*
 * Plays effects on mixer channels and music on the one shared stream, and remembers what each
 * source started so it can be stopped or levelled later. Play and PlayOneShot record a voice per
 * channel, while StartMusic claims the stream through gMusicOwner. SDL_mixer reuses channels, so a
 * voice also records its chunk, and VoicePlaying compares it. Enabled sources sit in a registry
 * that the audio module walks to call ApplyLevels.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineContext.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(AudioSource, Engine::Behaviour);

namespace {
// The source that owns the music stream now; music belongs to one source at a time.
const AudioSource* gMusicOwner = nullptr;

// Rounds to the mixer's whole steps: with a maximum of 128, a gain of 0.5 gives 64.
int MixerVolume(float linear) {
  return std::clamp(static_cast<int>(std::lround(linear * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}
bool DeviceOpen() {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}
}  // namespace

namespace {
const EngineContext::Registration<std::vector<AudioSource*>> registration{EngineContext::Part::AudioSources};
}

std::vector<AudioSource*>& AudioSource::Registry() {
  return EngineContext::Get<std::vector<AudioSource*>>(EngineContext::Part::AudioSources);
}

const std::vector<AudioSource*>& AudioSource::enabledSources() {
  return Registry();
}

AudioSource::~AudioSource() {
  Stop();
  // Keeps a dead pointer out of the registry; after OnDisable has removed the source, this finds
  // nothing and does no harm.
  std::erase(Registry(), this);
}

void AudioSource::Awake() {
  // A clip set before Awake wins over the asset path.
  if (!clip_ && !m_clip.empty()) clip_ = AudioClip::Load(m_clip);
}

void AudioSource::OnEnable() {
  Registry().push_back(this);
  // Runs at each enabling, not just the first.
  if (m_playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  std::erase(Registry(), this);
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  clip_ = std::move(clip);
  // Assigned in place: the field keeps its buffer when sources change clips on every play.
  if (clip_)
    m_clip.assign(clip_->assetPath());
  else
    m_clip.clear();
}

void AudioSource::Play() {
  if (!clip_) return;
  onPlayRequested.Raise(*this, *clip_);
  if (!DeviceOpen()) return;
  if (isMusic()) {
    StartMusic(0);
    return;
  }
  if (!voices_.empty() && VoicePlaying(voices_.front())) Mix_HaltChannel(voices_.front().channel);
  if (!voices_.empty()) voices_.erase(voices_.begin());
  // Tested after the old voice is halted, so playing a silent clip still ends the previous sound.
  if (clip_->isSilent()) return;
  const int channel = Mix_PlayChannel(-1, clip_->chunk(), m_loop ? -1 : 0);
  if (channel < 0) return;  // every channel busy: the sound is dropped, as a mixer would
  // Goes in front because the next Play restarts the voice at index 0.
  voices_.insert(voices_.begin(), {channel, clip_->chunk(), 1.0f});
  // A channel keeps the volume last set on it, so the new sound gets its own now instead of at the
  // next frame.
  ApplyVoice(voices_.front());
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  onPlayRequested.Raise(*this, *clip);
  if (clip->isSilent() || !DeviceOpen()) return;
  // Finished voices go first, so repeated one-shots do not pile up in the list.
  std::erase_if(voices_, [this](const Voice& voice) { return !VoicePlaying(voice); });
  const int channel = Mix_PlayChannel(-1, clip->chunk(), 0);
  if (channel < 0) return;
  voices_.push_back({channel, clip->chunk(), std::max(volumeScale, 0.0f)});
  ApplyVoice(voices_.back());
}

void AudioSource::StartMusic(int fadeInMilliseconds) {
  Mix_Music* music = clip_ ? clip_->music() : nullptr;
  if (!music) return;
  // Mix_PlayMusic counts plays, so 1 is once through; Mix_PlayChannel counts repeats, where 0 is
  // once.
  const int loops = m_loop ? -1 : 1;
  // A stream still fading out is cut: SDL_mixer would otherwise hold this thread until its fade ended.
  if (Mix_FadingMusic() == MIX_FADING_OUT) Mix_HaltMusic();
  const int started = fadeInMilliseconds > 0 ? Mix_FadeInMusic(music, loops, fadeInMilliseconds)
                                             : Mix_PlayMusic(music, loops);
  if (started != 0) return;
  // The previous owner's ownsMusic_ stays set, which is why both are tested before the stream is
  // touched. When B takes over from A, a later A.Stop() leaves B's music running.
  gMusicOwner = this;
  ownsMusic_ = true;
  ApplyLevels();
}

void AudioSource::FadeIn(float seconds) {
  if (!clip_) return;
  if (!isMusic()) {
    Play();
    return;
  }
  onPlayRequested.Raise(*this, *clip_);
  if (!DeviceOpen()) return;
  // 1.5 seconds become 1500 ms. Zero or less becomes 1 ms, so StartMusic still takes its fading
  // branch.
  StartMusic(std::max(1, static_cast<int>(seconds * 1000.0f)));
}

void AudioSource::FadeOut(float seconds) {
  if (isMusic() && ownsMusic_ && gMusicOwner == this && DeviceOpen()) {
    // Let go: the stream fades out by itself, even when this source goes with its scene meanwhile.
    Mix_FadeOutMusic(std::max(1, static_cast<int>(seconds * 1000.0f)));
    gMusicOwner = nullptr;
    ownsMusic_ = false;
    return;
  }
  Stop();
}

void AudioSource::Stop() {
  if (!DeviceOpen()) {
    voices_.clear();
    return;
  }
  for (const Voice& voice : voices_)
    if (VoicePlaying(voice)) Mix_HaltChannel(voice.channel);
  voices_.clear();
  if (ownsMusic_ && gMusicOwner == this) {
    Mix_HaltMusic();
    gMusicOwner = nullptr;
  }
  ownsMusic_ = false;
}

bool AudioSource::isPlaying() const {
  if (!DeviceOpen()) return false;
  if (ownsMusic_ && gMusicOwner == this) return Mix_PlayingMusic() != 0;
  return std::any_of(voices_.begin(), voices_.end(),
                     [this](const Voice& voice) { return VoicePlaying(voice); });
}

bool AudioSource::VoicePlaying(const Voice& voice) const {
  // A channel that has moved on to another chunk no longer counts as this voice, so Stop and
  // ApplyLevels leave it alone.
  return voice.channel >= 0 && Mix_Playing(voice.channel) && Mix_GetChunk(voice.channel) == voice.chunk;
}

void AudioSource::setVolume(float value) {
  m_volume = std::clamp(value, 0.0f, 1.0f);
  ApplyLevels();
}

void AudioSource::setPanStereo(float value) {
  m_panStereo = std::clamp(value, -1.0f, 1.0f);
  ApplyLevels();
}

void AudioSource::ApplyVoice(const Voice& voice) const {
  const float gain = m_volume * voice.volumeScale * AudioMixer::Get().GainOf(m_outputGroup);
  Mix_Volume(voice.channel, MixerVolume(gain));
  // Constant-power pan keeps a centred sound as loud as before: full on both sides at 0.
  const float angle = (m_panStereo + 1.0f) * 0.25f * 3.14159265f;
  // The side the sound leans to stays full and the other falls. At pan 0.5 the angle is 67.5
  // degrees, so left is about 0.54 (138 of 255) and right 255; at pan 1 left reaches 0. The factor
  // sqrt(2) makes the curve start from 1 at the centre.
  const float left = m_panStereo <= 0.0f ? 1.0f : std::cos(angle) * std::sqrt(2.0f);
  const float right = m_panStereo >= 0.0f ? 1.0f : std::sin(angle) * std::sqrt(2.0f);
  Mix_SetPanning(voice.channel, static_cast<Uint8>(std::clamp(left, 0.0f, 1.0f) * 255.0f),
                 static_cast<Uint8>(std::clamp(right, 0.0f, 1.0f) * 255.0f));
}

void AudioSource::ApplyLevels() {
  if (!DeviceOpen()) return;
  // Ended voices must go before the loop, since ApplyVoice sets the channel without checking whose
  // sound it carries.
  std::erase_if(voices_, [this](const Voice& voice) { return !VoicePlaying(voice); });
  for (const Voice& voice : voices_) ApplyVoice(voice);
  if (ownsMusic_ && gMusicOwner == this)
    Mix_VolumeMusic(MixerVolume(m_volume * AudioMixer::Get().GainOf(m_outputGroup)));
}

}  // namespace Engine
