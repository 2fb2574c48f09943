/*
 * Turns a document into bytes by walking it from the root with a queue. Looking up a node gives it
 * an id and queues it on first sight; the main loop then writes each queued node, and its members
 * and elements look up further nodes. Strings and inline value objects are written in place, other
 * nodes as references. Every id comes from one counter, so the order of calls decides the numbers
 * in the output, and reordering even harmless-looking steps changes the bytes.
 */
#include "engine/serialization/nrbf/Writer.h"

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/serialization/nrbf/ByteSink.h"
#include "engine/serialization/nrbf/Error.h"
#include "engine/serialization/nrbf/RecordType.h"

namespace Engine::Nrbf {

namespace {

// Inline value objects nest only as deep as their types do (the reader allows far less); deeper
// means a cycle.
constexpr int kMaxInlineDepth = 1024;
// The short record stores its count in one byte, so a run of 255 still uses it and a run of 256
// takes the 32-bit form.
constexpr std::int32_t kShortNullRun = 256;

// Remembers which object's record carried the full metadata of a class, so later records can point
// to its id. The pointer refers into the document being written.
struct WrittenMetadata {
  std::int32_t id = 0;
  const ClassObject* object = nullptr;
};

// Compares members in order, by name and declared type; values play no part. The class name is not
// compared because the caller has already looked the entry up by it.
bool SameMembers(const ClassObject& a, const ClassObject& b) {
  if (a.library != b.library || a.members.size() != b.members.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.members.size(); ++i) {
    if (a.members[i].name != b.members[i].name || !(a.members[i].type == b.members[i].type)) {
      return false;
    }
  }
  return true;
}

// Good for one Emit call: the ids, libraries and metadata gathered on the way stay in the object,
// and a second call would find the root already numbered and not queue it.
class Emitter {
 public:
  explicit Emitter(const Document& document) : m_document(document) {}

  std::vector<std::uint8_t> Emit() {
    // The result is dropped; the lookup is there to make a missing root fail before anything is
    // written.
    static_cast<void>(m_document.node(m_document.root));
    // Scheduled first because the header carries the root's id. Being the first number drawn, that
    // id is 1.
    const std::int32_t rootId = Schedule(m_document.root);
    Record(RecordType::SerializedStreamHeader);
    m_out.I32(rootId);
    m_out.I32(-1);
    m_out.I32(1);
    m_out.I32(0);
    // Writing a node may append more to the queue. A node is queued only when it gets its id, so
    // shared nodes are written once and cycles of references come to an end.
    while (!m_queue.empty()) {
      const NodeId node = m_queue.front();
      m_queue.pop_front();
      WriteNode(node, m_ids.at(node.index), 0);
    }
    Record(RecordType::MessageEnd);
    return m_out.Take();
  }

 private:
  void Record(RecordType type) { m_out.U8(static_cast<std::uint8_t>(type)); }

  // Every lookup of a reference object takes a number from the counter, even for an object that
  // already has an id, unless it is the object looked up just before: that is how the reference
  // numbers its objects, and matching it keeps our files byte-identical to its own.
  std::int32_t Schedule(NodeId node) {
    const auto found = m_ids.find(node.index);
    // After the root has 1, looking up A, A, B, A, C gives 2, 2, 3, 2, 5: the second A is a repeat
    // and draws nothing, while the last A draws 4 and discards it.
    if (found != m_ids.end() && m_previous == node.index) {
      return found->second;
    }
    m_previous = node.index;
    const std::int32_t counter = m_nextId++;
    if (found != m_ids.end()) {
      return found->second;
    }
    m_ids.emplace(node.index, counter);
    m_queue.push_back(node);
    return counter;
  }

  // A new string or library: it takes the next number and is the object looked up last.
  std::int32_t NewAnonymousId() {
    // Forgets the last object, so looking it up again after a string or library does draw a
    // number.
    m_previous.reset();
    return m_nextId++;
  }

  void WriteNode(NodeId node, std::int32_t id, int depth) {
    if (m_document.isArray(node)) {
      WriteArray(m_document.array(node), id);
    } else {
      WriteClass(m_document.classObject(node), id, depth);
    }
  }

  std::int32_t LibraryId(const std::string& library) {
    // The first use of a library writes its record at the current position, so a new name may be
    // passed only between records. Later uses just return the id.
    if (const auto found = m_libraries.find(library); found != m_libraries.end()) {
      return found->second;
    }
    const std::int32_t id = NewAnonymousId();
    m_libraries.emplace(library, id);
    Record(RecordType::BinaryLibrary);
    m_out.I32(id);
    m_out.LengthPrefixedString(library);
    return id;
  }

  // ---- classes ------------------------------------------------------------------------------

  void WriteClass(const ClassObject& object, std::int32_t id, int depth) {
    if (!object.isSystemClass()) {
      LibraryId(object.library);
    }
    // Libraries named by member types are also written before the class record starts. Otherwise
    // WriteAdditionalInfo would put a BinaryLibrary record in the middle of it.
    for (const Member& member : object.members) {
      if (member.type.kind == BinaryType::Class) {
        LibraryId(member.type.library);
      }
    }
    WriteMetadata(object, id);
    for (const Member& member : object.members) {
      WriteMember(object, member, depth);
    }
  }

  void WriteMetadata(const ClassObject& object, std::int32_t id) {
    const auto cached = m_metadata.find(object.className);
    // The name alone is not enough, since objects sharing a class name may differ in members or
    // library; those need full metadata again.
    if (cached != m_metadata.end() && SameMembers(*cached->second.object, object)) {
      Record(RecordType::ClassWithId);
      m_out.I32(id);
      m_out.I32(cached->second.id);
      return;
    }
    // Replaces an earlier entry of the same name, so shapes X, Y, X under one name produce three
    // full records.
    m_metadata[object.className] = WrittenMetadata{id, &object};
    Record(object.isSystemClass() ? RecordType::SystemClassWithMembersAndTypes
                                  : RecordType::ClassWithMembersAndTypes);
    m_out.I32(id);
    m_out.LengthPrefixedString(object.className);
    m_out.I32(static_cast<std::int32_t>(object.members.size()));
    // Names, type codes and additional info go out as three separate passes, all in member order;
    // merging the loops would interleave them and change the layout.
    for (const Member& member : object.members) {
      m_out.LengthPrefixedString(member.name);
    }
    for (const Member& member : object.members) {
      m_out.U8(static_cast<std::uint8_t>(member.type.kind));
    }
    for (const Member& member : object.members) {
      WriteAdditionalInfo(member.type);
    }
    if (!object.isSystemClass()) {
      // The lookup cannot miss, because WriteClass registers the object's library before calling
      // here.
      m_out.I32(m_libraries.at(object.library));
    }
  }

  void WriteAdditionalInfo(const TypeSpec& type) {
    switch (type.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        m_out.U8(static_cast<std::uint8_t>(type.primitive));
        return;
      case BinaryType::SystemClass:
        m_out.LengthPrefixedString(type.className);
        return;
      case BinaryType::Class:
        m_out.LengthPrefixedString(type.className);
        // For a member or element type the library is already known at this point, so this yields
        // an id and writes no record.
        m_out.I32(LibraryId(type.library));
        return;
      default:
        return;
    }
  }

  void WriteMember(const ClassObject& owner, const Member& member, int depth) {
    try {
      // A member declared primitive is written as bare data, its type being known from the
      // metadata; other members need a record that says what follows.
      if (member.type.kind == BinaryType::Primitive) {
        m_out.Primitive(member.type.primitive, member.value);
      } else {
        WriteValue(member.type, member.value, depth);
      }
    } catch (const Error& error) {
      // Each level of inline nesting adds its own prefix, so the message reads as a path from the
      // outer member to the failing one.
      throw Error(owner.className + "." + member.name + ": " + error.what());
    }
  }

  // A value held by a member or array element of a non-primitive declared type.
  void WriteValue(const TypeSpec& declared, const Value& value, int depth) {
    // Null is handled ahead of the fit check, so it is accepted for every non-primitive declared
    // type.
    if (value.isNull()) {
      Record(RecordType::ObjectNull);
      return;
    }
    if (value.isNode()) {
      static_cast<void>(m_document.node(value.node()));
    }
    if (!m_document.fits(declared, value)) {
      throw Error("a " + value.kindName() + " value does not fit its declared type");
    }
    // A primitive in a slot not declared primitive, such as an Int32 in an Object member, carries
    // its own type code because the declaration does not give it.
    if (const std::optional<PrimitiveType> primitive = value.primitiveType()) {
      Record(RecordType::MemberPrimitiveTyped);
      m_out.U8(static_cast<std::uint8_t>(*primitive));
      m_out.Primitive(*primitive, value);
      return;
    }
    if (value.isString()) {
      Record(RecordType::BinaryObjectString);
      m_out.I32(NewAnonymousId());
      m_out.LengthPrefixedString(value.string());
      return;
    }
    WriteNodeValue(value.node(), depth);
  }

  void WriteNodeValue(NodeId node, int depth) {
    if (m_document.isClass(node) && m_document.classObject(node).inlineValue) {
      if (depth >= kMaxInlineDepth) {
        throw Error("inline value objects nested deeper than " + std::to_string(kMaxInlineDepth));
      }
      // An inline object draws from the same counter but stores the number negated, and it leaves
      // m_previous as it was. It is written on the spot by recursion, which is why depth is
      // tracked only along this path.
      WriteClass(m_document.classObject(node), -(m_nextId++), depth + 1);
      return;
    }
    static_cast<void>(m_document.node(node));
    // The target may still be waiting in the queue; its id is fixed now, so references can point
    // forwards as well as back.
    const std::int32_t id = Schedule(node);
    Record(RecordType::MemberReference);
    m_out.I32(id);
  }

  // ---- arrays -------------------------------------------------------------------------------

  void WriteArray(const ArrayObject& array, std::int32_t id) {
    // Must come first: the header code reads lengths[0] and the lower bounds without checking them
    // again.
    CheckShape(array);
    if (array.elementType.kind == BinaryType::Class) {
      // Puts the library record ahead of the array record, whose additional info refers to it.
      LibraryId(array.elementType.library);
    }
    WriteArrayHeader(array, id);
    // Primitive elements follow each other as bare data, without record bytes or null packing.
    if (array.elementType.kind == BinaryType::Primitive) {
      for (const Value& element : array.elements) {
        m_out.Primitive(array.elementType.primitive, element);
      }
      return;
    }
    WriteRecordElements(array);
  }

  static void CheckShape(const ArrayObject& array) {
    std::size_t total = 1;
    for (const std::int32_t length : array.lengths) {
      if (length < 0) {
        throw Error("negative array length");
      }
      total *= static_cast<std::size_t>(length);
    }
    // Depends on the enumerators for shapes with lower bounds being numbered from SingleOffset
    // upwards.
    const bool offsets = array.shape >= ArrayShape::SingleOffset;
    // Lengths 2 and 3 require 6 elements, and a zero length requires none. Empty lengths need
    // their own test because the product would stay 1 and match a single element.
    if (array.lengths.empty() || total != array.elements.size() ||
        (offsets && array.lowerBounds.size() != array.lengths.size())) {
      throw Error("array elements disagree with its lengths");
    }
  }

  void WriteArrayHeader(const ArrayObject& array, std::int32_t id) {
    // WriteSingleArrayHeader returns false before writing anything, so falling through to the
    // general record leaves no stray bytes.
    if (array.isSingle() && WriteSingleArrayHeader(array, id)) {
      return;
    }
    Record(RecordType::BinaryArray);
    m_out.I32(id);
    m_out.U8(static_cast<std::uint8_t>(array.shape));
    m_out.I32(static_cast<std::int32_t>(array.lengths.size()));
    for (const std::int32_t length : array.lengths) {
      m_out.I32(length);
    }
    if (array.shape >= ArrayShape::SingleOffset) {
      for (const std::int32_t bound : array.lowerBounds) {
        m_out.I32(bound);
      }
    }
    m_out.U8(static_cast<std::uint8_t>(array.elementType.kind));
    WriteAdditionalInfo(array.elementType);
  }

  // False when the element type needs a BinaryArray.
  bool WriteSingleArrayHeader(const ArrayObject& array, std::int32_t id) {
    switch (array.elementType.kind) {
      case BinaryType::Primitive:
        Record(RecordType::ArraySinglePrimitive);
        break;
      case BinaryType::Object:
        Record(RecordType::ArraySingleObject);
        break;
      case BinaryType::String:
        Record(RecordType::ArraySingleString);
        break;
      default:
        return false;
    }
    m_out.I32(id);
    m_out.I32(array.lengths[0]);
    if (array.elementType.kind == BinaryType::Primitive) {
      m_out.U8(static_cast<std::uint8_t>(array.elementType.primitive));
    }
    return true;
  }

  void WriteRecordElements(const ArrayObject& array) {
    // Nulls are only counted until something else ends the run: null, null, null, "a", null
    // becomes a run of 3, the string, then a single ObjectNull.
    std::int32_t nullRun = 0;
    for (const Value& element : array.elements) {
      if (element.isNull()) {
        ++nullRun;
        continue;
      }
      FlushNulls(nullRun);
      nullRun = 0;
      WriteValue(array.elementType, element, 0);
    }
    // Writes a run that reaches the end of the array, which no later element would flush.
    FlushNulls(nullRun);
  }

  void FlushNulls(std::int32_t count) {
    // The usual case between two neighbouring non-null elements, where nothing may be written.
    if (count == 0) {
      return;
    }
    if (count == 1) {
      Record(RecordType::ObjectNull);
    } else if (count < kShortNullRun) {
      Record(RecordType::ObjectNullMultiple256);
      m_out.U8(static_cast<std::uint8_t>(count));
    } else {
      Record(RecordType::ObjectNullMultiple);
      m_out.I32(count);
    }
  }

  // Held by reference, so the document must outlive the emitter; m_metadata also keeps pointers
  // into it.
  const Document& m_document;
  ByteSink m_out;
  // Shared by nodes, strings, libraries and inline objects, and never reset.
  std::int32_t m_nextId = 1;
  // Index of the node looked up last; empty at the start and after a string or library.
  std::optional<std::uint32_t> m_previous;
  std::unordered_map<std::uint32_t, std::int32_t> m_ids;
  std::deque<NodeId> m_queue;
  std::unordered_map<std::string, std::int32_t> m_libraries;
  std::unordered_map<std::string, WrittenMetadata> m_metadata;
};

}  // namespace

std::vector<std::uint8_t> Writer::Write(const Document& document) {
  // A fresh Emitter for each call keeps ids and cached metadata from leaking between documents.
  return Emitter(document).Emit();
}

}  // namespace Engine::Nrbf
