#include "engine/audio/AudioModule.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <spdlog/spdlog.h>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/StandardErrorCapture.h"
#include "engine/core/AssetDatabase.h"

namespace Engine {

namespace {
void LogLibraryNoise(std::string_view text) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (!line.empty()) spdlog::debug("Audio: {}", line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}
}  // namespace

bool AudioModule::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystem_ = true;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
  return false;
}

void AudioModule::Startup(Application& application) {
  AudioMixer::Get().Reset();
  AssetDatabase::Get().RegisterLoader<AudioClip>(&AudioClip::Decode);
  Mix_Init(MIX_INIT_OGG);
  // A headless run never needs a real device: unless a driver was named, use the silent one.
  if (application.options().headless && !SDL_getenv("SDL_AUDIODRIVER"))
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  // A machine without a sound device makes the sound libraries print their failures before the fallback
  // below: keep them for the log's debug level, not the terminal.
  const std::string noise = CaptureStandardError([this] { open_ = OpenDevice(); });
  LogLibraryNoise(noise);
  if (!open_) {
    spdlog::warn("Audio: no sound device ({}); using the silent driver", SDL_GetError());
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    open_ = OpenDevice();
  }
  if (!open_) {
    spdlog::warn("Audio: the game runs without sound ({})", SDL_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
}

void AudioModule::Render() {
  if (!open_) return;
  for (AudioSource* source : AudioSource::enabledSources()) source->ApplyLevels();
}

void AudioModule::Shutdown() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Decoded clips belong to the device's format; drop them with it.
    AssetDatabase::Get().ClearCache();
    Mix_CloseAudio();
    open_ = false;
  }
  Mix_Quit();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
}

}  // namespace Engine
