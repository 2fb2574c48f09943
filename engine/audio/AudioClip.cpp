/*
 * Holds a sound in two independent forms: Decode reads the file into a chunk for effects, and
 * music() opens a stream on the same path when first asked. Load goes through the asset database
 * and, on failure, stores a silent clip under the path so that later loads find it.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL_mixer.h>

#include <spdlog/spdlog.h>

#include "engine/core/LoadError.h"

namespace Engine {

AudioClip::AudioClip(std::string file) : file_(std::move(file)) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
  if (music_) Mix_FreeMusic(music_);
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::filesystem::path& file) {
  auto clip = std::make_shared<AudioClip>(file.string());
  // Without an open device there is nothing to decode for; the clip stays silent without complaint.
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return clip;
  clip->chunk_ = Mix_LoadWAV(clip->file_.c_str());
  if (!clip->chunk_) spdlog::error("Audio: cannot play \"{}\": {}", clip->file_, Mix_GetError());
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view assetPath) {
  if (assetPath.empty()) return nullptr;
  try {
    return AssetDatabase::Get().Load<AudioClip>(assetPath);
  } catch (const LoadError& error) {
    // Keep the silent stand-in, so the error is logged once per path.
    spdlog::error("Audio: {}", error.what());
    auto silent = std::make_shared<AudioClip>(std::string(assetPath));
    AssetDatabase::Get().Add<AudioClip>(assetPath, silent);
    return silent;
  }
}

// Mix_LoadWAV converts samples to the device's format, so the byte count is divided by the
// device's bytes per second. At 44100 Hz, stereo, 16 bits that is 176400, and 352800 bytes last 2
// seconds. Music that was only streamed has no chunk and answers 0.
float AudioClip::length() const {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  if (!chunk_ || Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0.0f;
  const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  return static_cast<float>(chunk_->alen) / static_cast<float>(frequency * channels * bytesPerSample);
}

Mix_Music* AudioClip::music() const {
  if (!musicTried_) {
    // Set before the attempt, so a file that fails to open is tried and logged once, not on each
    // call.
    musicTried_ = true;
    music_ = Mix_LoadMUS(file_.c_str());
    if (!music_) spdlog::error("Audio: cannot stream \"{}\": {}", file_, Mix_GetError());
  }
  return music_;
}

}  // namespace Engine
