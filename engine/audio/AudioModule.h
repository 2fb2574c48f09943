#pragma once
// Engine::AudioModule: opens the sound device through SDL2_mixer and keeps what plays in step with the
// mixer. With no usable device (headless, CI) it falls back to SDL's "dummy" driver, and if even that
// fails the game runs silent. It registers the AudioClip loader (WAV, OGG) with the AssetDatabase. Every
// frame, after drawing, playing sources take the mixer's current levels.
#include "engine/app/EngineModule.h"

namespace Engine {

class AudioModule : public EngineModule {
 public:
  static constexpr int kChannels = 32;

  void Startup(Application& application) override;
  void Render() override;
  void Shutdown() override;

  [[nodiscard]] bool deviceOpen() const { return open_; }

 private:
  bool OpenDevice();
  bool open_ = false;
  bool subsystem_ = false;
};

}  // namespace Engine
