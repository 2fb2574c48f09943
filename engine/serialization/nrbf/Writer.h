// Writer: serializes a Document the way the reference BinaryFormatter does, so the reference reads
// it and a file read and written again comes out byte-identical. Objects are emitted breadth-first
// from the root; one id counter numbers objects, libraries, strings and (negated) inline value
// objects in the order the reference assigns them (a reference to an object already numbered uses
// up a number too, as in the reference); the first object of a class carries its full
// metadata (ClassWithMembersAndTypes, or SystemClassWithMembersAndTypes for system classes) and later
// ones a ClassWithId; single-dimension zero-based arrays of primitives, strings and objects use the
// ArraySingle* records, every other array a BinaryArray; runs of null elements are packed into
// ObjectNullMultiple256 / ObjectNullMultiple. Nodes not reachable from the root are not written. A
// document the format cannot carry (a value that disagrees with its declared type, an element count
// that disagrees with the lengths, a missing node) throws Error.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/serialization/nrbf/Document.h"

namespace Engine::Nrbf {

class Writer {
 public:
  [[nodiscard]] static std::vector<std::uint8_t> Write(const Document& document);
};

}  // namespace Engine::Nrbf
