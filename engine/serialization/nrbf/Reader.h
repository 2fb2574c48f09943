// Reader: parses an MS-NRBF stream into a Document, trusting nothing in it. Every count, length and
// id is checked before use; allocations never exceed what the remaining bytes can justify (plus the
// element budget of ReaderLimits for runs of nulls); inline nesting is bounded by maxDepth; ids are
// unique; references must name an object of the stream whose kind fits the declared type; unknown
// or misplaced records, bytes after MessageEnd and a missing root are errors. An object referenced
// from several places is valid and becomes one shared node. Any violation is one Error whose message
// says what is wrong and at which byte offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/serialization/nrbf/Document.h"

namespace Engine::Nrbf {

struct ReaderLimits {
  std::size_t maxDepth = 64;            // value objects nested inside value objects
  std::size_t maxElements = 1U << 22;   // array elements of the whole stream
  std::size_t maxNameBytes = 1U << 26;  // class and member names copied into the document's objects
};

struct ReadResult {
  std::optional<Document> document;
  std::string error;  // empty on success
  std::optional<std::size_t> errorOffset;

  [[nodiscard]] bool ok() const { return document.has_value(); }
};

class Reader {
 public:
  // Throws Error.
  [[nodiscard]] static Document Read(std::span<const std::uint8_t> bytes, const ReaderLimits& limits = {});
  // Never throws: the boundary for outside data.
  [[nodiscard]] static ReadResult TryRead(std::span<const std::uint8_t> bytes,
                                          const ReaderLimits& limits = {}) noexcept;
};

}  // namespace Engine::Nrbf
