#pragma once
// Writes test sounds: a sine at half of full scale, 16-bit mono 44.1 kHz WAV, so level checks on the disk
// driver know exactly what went in.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace AudioTestFiles {

inline constexpr int kToneAmplitude = 16383;

inline void WriteTone(const std::filesystem::path& file, double seconds = 1.0, double frequency = 440.0) {
  constexpr std::uint32_t rate = 44100;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(
        kToneAmplitude * std::sin(2.0 * 3.14159265358979 * frequency * static_cast<double>(i) / rate));
  std::ofstream out(file, std::ios::binary);
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

}  // namespace AudioTestFiles
