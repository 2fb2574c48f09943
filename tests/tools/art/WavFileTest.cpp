/*
 * Builds WAV files byte by byte in memory and hands them to WavFile::Parse, so the tests need no
 * files on disk. MonoFile assembles a file from the Put helpers, and the failure cases are made by
 * damaging its output.
 */
#include "WavFile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Writes the lowest byte first, as RIFF needs, whatever the byte order of the host: 44100 (0xAC44)
// becomes 44 AC 00 00.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) {
    b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
}

void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

void PutTag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) {
    b.push_back(static_cast<uint8_t>(tag[i]));
  }
}

// A minimal mono file; an extra chunk before "fmt " checks that unknown chunks are skipped.
std::vector<uint8_t> MonoFile(const std::vector<int16_t>& samples, uint16_t bits = 16) {
  std::vector<uint8_t> b;
  PutTag(b, "RIFF");
  // The RIFF size stays 0, so the success test also requires Parse to accept a file whose outer
  // size is wrong.
  Put32(b, 0);
  PutTag(b, "WAVE");
  PutTag(b, "LIST");
  // The size counts three bytes without the pad. A reader that advanced by 3 would look for "fmt "
  // one byte early.
  Put32(b, 3);
  for (const uint8_t v : {1, 2, 3, 0}) {  // odd size, padded
    b.push_back(v);
  }
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, 1);
  Put32(b, 44100);
  Put32(b, 88200);
  Put16(b, 2);
  Put16(b, bits);
  PutTag(b, "data");
  Put32(b, static_cast<uint32_t>(samples.size() * 2));
  for (const int16_t s : samples) {
    Put16(b, static_cast<uint16_t>(s));
  }
  return b;
}

TEST(WavFile, ReadsSamplesPastUnknownChunks) {
  const WavFile wav = WavFile::Parse(MonoFile({0, 1000, -32768, 32767}));
  ASSERT_TRUE(wav.error.empty()) << wav.error;
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.rate, 44100);
  EXPECT_EQ(wav.samples, (std::vector<int16_t>{0, 1000, -32768, 32767}));
}

TEST(WavFile, RejectsMalformedFilesWithoutReadingPastTheEnd) {
  std::vector<uint8_t> truncated = MonoFile({1, 2, 3, 4});
  // The data chunk still declares 8 bytes but only 5 remain.
  truncated.resize(truncated.size() - 3);
  std::vector<uint8_t> badMagic = MonoFile({1});
  // Offset 8 is the "WAVE" tag, after "RIFF" and the 4-byte size.
  std::memcpy(badMagic.data() + 8, "AVI ", 4);
  const std::vector<std::vector<uint8_t>> cases = {
      {}, {'R', 'I', 'F', 'F'}, truncated, badMagic, MonoFile({1}, 8)};
  for (const auto& bytes : cases) {
    const WavFile wav = WavFile::Parse(bytes);
    EXPECT_FALSE(wav.error.empty());
    EXPECT_TRUE(wav.samples.empty());
  }
}

}  // namespace
