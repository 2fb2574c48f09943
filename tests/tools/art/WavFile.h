// Reads a 16-bit PCM WAV file for the asset checks. Untrusted input: every chunk size is checked
// against the bytes present, the format must be PCM 16-bit with 1 or 2 channels, and a failure
// leaves an empty result with an error text instead of crashing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WavFile {
  int channels = 0;
  int rate = 0;
  std::vector<int16_t> samples;  // interleaved
  std::string error;

  [[nodiscard]] size_t frames() const {
    return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
  }

  [[nodiscard]] static WavFile Parse(const std::vector<uint8_t>& bytes);
  [[nodiscard]] static WavFile Load(const std::string& path);
};
