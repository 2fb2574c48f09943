#pragma once
// Engine::AudioClip: a sound (WAV or OGG) from the assets folder, decoded for effects or streamed for
// music (SDL2_mixer). A clip owns its decoded data and is move-only through shared ownership.
//
// A missing or corrupt file never stops the game: Load logs one line naming the file and answers a
// silent clip (isSilent()), which plays as nothing. The stream for music is opened on first use.
#include <memory>
#include <string>

#include "engine/core/AssetDatabase.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Engine {

class AudioClip : public Asset {
 public:
  explicit AudioClip(std::string file);
  ~AudioClip() override;

  // The clip at an asset path (cached), or a silent clip after one logged error.
  [[nodiscard]] static std::shared_ptr<const AudioClip> Load(std::string_view assetPath);
  // Decodes a file (the AssetDatabase loader).
  [[nodiscard]] static std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file);

  [[nodiscard]] bool isSilent() const { return chunk_ == nullptr; }
  [[nodiscard]] float length() const;  // seconds
  [[nodiscard]] const std::string& file() const { return file_; }
  [[nodiscard]] Mix_Chunk* chunk() const { return chunk_; }
  [[nodiscard]] Mix_Music* music() const;

 private:
  std::string file_;
  Mix_Chunk* chunk_ = nullptr;
  mutable Mix_Music* music_ = nullptr;
  mutable bool musicTried_ = false;
};

}  // namespace Engine
