// Any input: the reader returns a document or one clean error. A document it returns prints as
// bounded JSON, writes, reads back, and writes again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/serialization/nrbf/Error.h"
#include "engine/serialization/nrbf/JsonDump.h"
#include "engine/serialization/nrbf/Reader.h"
#include "engine/serialization/nrbf/Writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Engine::Nrbf;
  const ReadResult result = Reader::TryRead(std::span(data, size));
  if (!result.ok()) {
    if (result.error.empty()) {
      __builtin_trap();
    }
    return 0;
  }
  try {
    static_cast<void>(JsonDump::ToJson(*result.document, JsonDumpLimits{10000, 256}).dump());
  } catch (const Error&) {
    // Too large or deep to print: refused cleanly.
  }
  const std::vector<std::uint8_t> first = Writer::Write(*result.document);
  const ReadResult again = Reader::TryRead(first);
  if (!again.ok() || Writer::Write(*again.document) != first) {
    __builtin_trap();
  }
  return 0;
}
