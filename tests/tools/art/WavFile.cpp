/*
 * Reads a WAV file into interleaved 16-bit samples with their rate and channel count. Load takes
 * the whole file into memory and passes it to Parse, which walks the chunks and returns at the
 * first data chunk. Both report a failure through the error text of an otherwise new WavFile, so
 * callers look at that first.
 */
#include "WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Little-endian; the caller makes sure that four bytes are there.
[[nodiscard]] uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

[[nodiscard]] uint16_t Read16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

[[nodiscard]] WavFile Fail(const char* why) {
  WavFile wav;
  wav.error = why;
  return wav;
}

}  // namespace

WavFile WavFile::Parse(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return Fail("not a RIFF WAVE file");
  }
  WavFile wav;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint32_t size = Read32(bytes, at + 4);
    const size_t body = at + 8;
    // Compared with the bytes that remain, since adding a huge size to the position could wrap
    // around where size_t has 32 bits.
    if (size > bytes.size() - body) {
      return Fail("chunk runs past the end of the file");
    }
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
      if (size < 16 || Read16(bytes, body) != 1 || Read16(bytes, body + 14) != 16) {
        return Fail("not 16-bit PCM");
      }
      wav.channels = Read16(bytes, body + 2);
      wav.rate = static_cast<int>(Read32(bytes, body + 4));
      if (wav.channels < 1 || wav.channels > 2) {
        return Fail("unsupported channel count");
      }
      haveFormat = true;
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      // The samples cannot be checked without their format, so it must come first.
      if (!haveFormat) {
        return Fail("data before format");
      }
      wav.samples.resize(size / 2);
      for (size_t i = 0; i < wav.samples.size(); ++i) {
        wav.samples[i] = static_cast<int16_t>(Read16(bytes, body + 2 * i));
      }
      return wav;
    }
    // Chunks are padded to even lengths: a body of 5 bytes is followed by one filler byte.
    at = body + size + (size & 1u);
  }
  return Fail("no data chunk");
}

WavFile WavFile::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return Fail("cannot open");
  }
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return Parse(bytes);
}
