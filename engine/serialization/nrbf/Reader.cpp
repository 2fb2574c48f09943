/*
 * Parses a binary stream into a Document in one forward pass followed by a fix-up pass. The header
 * gives the root id, then top-level records are read until MessageEnd, with nested objects and
 * arrays read recursively through ReadValue. References are only noted on the way, because their
 * target may come later in the stream; once all records are in, they are looked up, checked
 * against the declared type and written into their slots. The root is resolved last. Limits on
 * depth, array elements and copied name bytes are tested as the records are read, and size claims
 * are compared with the remaining bytes before large reservations.
 */
#include "engine/serialization/nrbf/Reader.h"

#include <algorithm>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/serialization/nrbf/ByteCursor.h"
#include "engine/serialization/nrbf/Error.h"
#include "engine/serialization/nrbf/RecordType.h"

namespace Engine::Nrbf {

namespace {

// Highest rank accepted for an array; .NET arrays have no more than 32 dimensions either.
constexpr std::int32_t kMaxRank = 32;

// Layout of a class as its first full record gave it. Later ClassWithId records reuse it by id, so
// it must not change once stored. memberNames and memberTypes run in parallel and have the same
// length.
struct ClassMetadata {
  std::string name;
  std::string library;
  std::vector<std::string> memberNames;
  std::vector<TypeSpec> memberTypes;  // all Object when the record carried no types
  std::size_t copyCost = 0;           // bytes of names every object of this class copies
};

// Where a value read from the stream goes, so a forward reference can be filled in later.
struct Slot {
  NodeId node;
  // Position in the members of a class object, or in the flat element list of an array.
  std::size_t index = 0;
};

// A reference met while reading: the slot to fill, the object id it names, and the offset of its
// record so that a late error can still point at it.
struct PendingReference {
  Slot slot;
  std::int32_t id = 0;
  std::size_t offset = 0;
};

using Target = std::variant<NodeId, Value::Text>;

// Good for one Parse call, which consumes the cursor and moves the document out.
class Parser {
 public:
  Parser(std::span<const std::uint8_t> bytes, const ReaderLimits& limits) : m_in(bytes), m_limits(limits) {}

  Document Parse() {
    // Kept until the end, since the root object itself has not been read yet.
    const std::int32_t rootId = ReadHeader();
    while (ReadTopLevelRecord()) {
    }
    if (m_in.remaining() != 0) {
      m_in.Fail(std::to_string(m_in.remaining()) + " bytes after MessageEnd");
    }
    // Must run after the last record, when every id that a reference may name has been registered.
    ResolveReferences();
    SetRoot(rootId);
    return std::move(m_document);
  }

 private:
  // ---- records -----------------------------------------------------------------------------

  std::int32_t ReadHeader() {
    if (m_in.remaining() == 0) {
      m_in.Fail("empty stream");
    }
    if (m_in.U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
      m_in.FailAt("stream does not start with a SerializationHeaderRecord", 0);
    }
    const std::int32_t rootId = m_in.I32();
    m_in.I32();  // header id: the reference writes -1, readers ignore it
    const std::size_t versionOffset = m_in.offset();
    const std::int32_t major = m_in.I32();
    const std::int32_t minor = m_in.I32();
    if (major != 1 || minor != 0) {
      m_in.FailAt("unsupported format version " + std::to_string(major) + "." + std::to_string(minor),
                  versionOffset);
    }
    return rootId;
  }

  // False after MessageEnd.
  bool ReadTopLevelRecord() {
    const std::size_t start = m_in.offset();
    const auto type = static_cast<RecordType>(m_in.U8());
    switch (type) {
      case RecordType::MessageEnd:
        return false;
      case RecordType::BinaryLibrary:
        ReadLibrary();
        return true;
      case RecordType::BinaryObjectString:
        // The returned text is dropped on purpose: ReadString has registered it under its id, and
        // later references pick it up there.
        ReadString();
        return true;
      default:
        break;
    }
    if (IsClassRecord(type)) {
      // Depth starts at 0 here, and `false` makes the object one that references can name.
      static_cast<void>(ReadClass(type, start, 0, false));
      return true;
    }
    if (IsArrayRecord(type)) {
      static_cast<void>(ReadArray(type, start, 0));
      return true;
    }
    m_in.FailAt(Describe(type) + " where a top-level record was expected", start);
  }

  // Relies on the class record types being consecutive values of the enum.
  static bool IsClassRecord(RecordType type) {
    return type >= RecordType::ClassWithId && type <= RecordType::ClassWithMembersAndTypes;
  }

  static bool IsArrayRecord(RecordType type) {
    return type == RecordType::BinaryArray ||
           (type >= RecordType::ArraySinglePrimitive && type <= RecordType::ArraySingleString);
  }

  static std::string Describe(RecordType type) {
    return "record type " + std::to_string(static_cast<int>(type));
  }

  void ReadLibrary() {
    const std::size_t start = m_in.offset();
    const std::int32_t id = m_in.I32();
    std::string name = m_in.LengthPrefixedString();
    // emplace leaves an existing entry alone and reports it, so a second library with the same id
    // is an error and not a replacement.
    if (!m_libraries.emplace(id, std::move(name)).second) {
      m_in.FailAt("duplicate library id " + std::to_string(id), start);
    }
  }

  // Reads a library id and returns the name stored for it. The library's record must therefore
  // come earlier in the stream, unlike the target of an object reference.
  const std::string& Library(std::size_t offset) {
    const std::int32_t id = m_in.I32();
    const auto found = m_libraries.find(id);
    if (found == m_libraries.end()) {
      m_in.FailAt("unknown library id " + std::to_string(id), offset);
    }
    return found->second;
  }

  // Strings, classes and arrays draw on one id space. m_usedIds also remembers the ids of inline
  // value objects, which never enter m_targets, so a duplicate of those is caught too.
  std::int32_t NewObjectId() {
    const std::size_t start = m_in.offset();
    const std::int32_t id = m_in.I32();
    if (id == 0) {
      m_in.FailAt("object id 0", start);
    }
    if (!m_usedIds.insert(id).second) {
      m_in.FailAt("duplicate object id " + std::to_string(id), start);
    }
    return id;
  }

  Value::Text ReadString() {
    const std::int32_t id = NewObjectId();
    // The text is shared: the value at this place and later references to the id point at one
    // string.
    auto text = std::make_shared<const std::string>(m_in.LengthPrefixedString());
    m_targets.emplace(id, text);
    return text;
  }

  // ---- classes ------------------------------------------------------------------------------

  NodeId ReadClass(RecordType type, std::size_t start, std::size_t depth, bool inlineValue) {
    // Tested before anything of the object is read, which bounds the recursion and with it the use
    // of the call stack.
    if (depth > m_limits.maxDepth) {
      m_in.FailAt("objects nested deeper than " + std::to_string(m_limits.maxDepth), start);
    }
    const std::int32_t id = NewObjectId();
    // This reference outlives nested reads that add more metadata, because each entry has its own
    // heap allocation and m_metadata moves only the pointers.
    const ClassMetadata& metadata = ReadMetadata(type, id, start);
    // ClassWithId records are short but copy their class's names: bound the total.
    m_copiedNameBytes += metadata.copyCost;
    if (m_copiedNameBytes > m_limits.maxNameBytes) {
      m_in.FailAt(
          "class and member names exceed the limit of " + std::to_string(m_limits.maxNameBytes) + " bytes",
          start);
    }
    // The node is added before its members are read, so that a reference among them can name it in
    // its Slot.
    const NodeId node = m_document.Add(ClassObject(metadata.name, metadata.library));
    m_document.classObject(node).inlineValue = inlineValue;
    // An inline value object belongs to its holder alone. Its id is used up but not registered, so
    // a reference to it ends as an unknown object id.
    if (!inlineValue) {
      m_targets.emplace(id, node);
    }
    for (std::size_t i = 0; i < metadata.memberNames.size(); ++i) {
      TypeSpec memberType = metadata.memberTypes[i];
      std::string memberName = metadata.memberNames[i];
      // Members declared primitive are stored as bare bytes without a record type, so they bypass
      // ReadValue. For the others the null pointer forbids null runs, which make sense only
      // between array elements.
      Value value = memberType.kind == BinaryType::Primitive
                        ? m_in.Primitive(memberType.primitive)
                        : ReadValue(memberType, Slot{node, i}, depth, nullptr);
      // The object is looked up again here, since reading the value may have added nodes. Members
      // are appended in order, so the member at position i is the one that Slot{node, i} meant.
      m_document.classObject(node).members.push_back(
          Member{std::move(memberName), std::move(memberType), std::move(value)});
    }
    return node;
  }

  const ClassMetadata& ReadMetadata(RecordType type, std::int32_t id, std::size_t start) {
    // Names an earlier object whose full record defined the class. If object 3 did so, a later
    // object 7 can be just "ClassWithId, 7, 3" and its values. Object 7 gets no metadata entry, so
    // further records have to name 3 again.
    if (type == RecordType::ClassWithId) {
      const std::int32_t metadataId = m_in.I32();
      const auto found = m_metadataById.find(metadataId);
      if (found == m_metadataById.end()) {
        m_in.FailAt("ClassWithId names unknown metadata id " + std::to_string(metadataId), start);
      }
      return *found->second;
    }
    auto metadata = std::make_unique<ClassMetadata>();
    metadata->name = m_in.LengthPrefixedString();
    const std::int32_t count = m_in.Count("member count");
    // Every member name takes at least one byte.
    if (static_cast<std::size_t>(count) > m_in.remaining()) {
      m_in.Fail("member count " + std::to_string(count) + " exceeds the remaining bytes");
    }
    metadata->memberNames.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
      metadata->memberNames.push_back(m_in.LengthPrefixedString());
    }
    const bool typed =
        type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
    if (typed) {
      metadata->memberTypes = ReadMemberTypes(static_cast<std::size_t>(count));
    } else {
      // Without type information each member is treated as Object, so its value has to arrive as a
      // record of its own.
      metadata->memberTypes.assign(static_cast<std::size_t>(count), TypeSpec::Object());
    }
    // The library id follows the member types in the stream, so this step cannot move up. System
    // class records have none and leave the library empty.
    if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
      metadata->library = Library(m_in.offset());
    }
    // With name "Item", library "Game" and one Object member "id" the cost is 4 + 4 + 2 = 10, so a
    // thousand objects of the class add 10000 to the running total.
    metadata->copyCost = metadata->name.size() + metadata->library.size();
    for (std::size_t i = 0; i < metadata->memberNames.size(); ++i) {
      const TypeSpec& memberType = metadata->memberTypes[i];
      metadata->copyCost +=
          metadata->memberNames[i].size() + memberType.className.size() + memberType.library.size();
    }
    m_metadata.push_back(std::move(metadata));
    // The caller has already refused duplicate object ids, so this does not overwrite another
    // class's entry.
    m_metadataById[id] = m_metadata.back().get();
    return *m_metadata.back();
  }

  std::vector<TypeSpec> ReadMemberTypes(std::size_t count) {
    // Each type code takes one byte, so a larger count cannot be met and is refused before the
    // vector is allocated.
    if (count > m_in.remaining()) {
      m_in.Fail("member types exceed the remaining bytes");
    }
    std::vector<TypeSpec> types(count);
    // The stream holds all type codes first and then the extra details of the types that have any,
    // hence two loops that must not be merged.
    for (TypeSpec& type : types) {
      type.kind = ReadBinaryType();
    }
    for (TypeSpec& type : types) {
      ReadAdditionalInfo(type);
    }
    return types;
  }

  BinaryType ReadBinaryType() {
    const std::size_t start = m_in.offset();
    const std::uint8_t code = m_in.U8();
    // PrimitiveArray is the highest valid code, so the cast below yields a named enum value.
    if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
      m_in.FailAt("invalid binary type " + std::to_string(code), start);
    }
    return static_cast<BinaryType>(code);
  }

  void ReadAdditionalInfo(TypeSpec& type) {
    switch (type.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        type.primitive = ReadPrimitiveType();
        return;
      case BinaryType::SystemClass:
        type.className = m_in.LengthPrefixedString();
        return;
      case BinaryType::Class:
        type.className = m_in.LengthPrefixedString();
        // The offset is taken before Library reads the id, so an error points at the id itself.
        type.library = Library(m_in.offset());
        return;
      // String, Object and the arrays of these carry no extra bytes; reading any here would shift
      // everything after them.
      default:
        return;
    }
  }

  PrimitiveType ReadPrimitiveType() {
    const std::size_t start = m_in.offset();
    const std::uint8_t code = m_in.U8();
    if (!IsValidPrimitiveType(code)) {
      m_in.FailAt("invalid primitive type " + std::to_string(code), start);
    }
    return static_cast<PrimitiveType>(code);
  }

  // ---- values -------------------------------------------------------------------------------

  // One record standing for a member value or array element of the declared type. `nullRun`
  // receives the count of an ObjectNullMultiple record; where it is null such records are errors.
  Value ReadValue(const TypeSpec& declared, Slot slot, std::size_t depth, std::int32_t* nullRun) {
    std::size_t start = m_in.offset();
    auto type = static_cast<RecordType>(m_in.U8());
    // Library records may stand directly before the value that needs them. The start offset moves
    // along so that errors name the value's own record.
    while (type == RecordType::BinaryLibrary) {
      ReadLibrary();
      start = m_in.offset();
      type = static_cast<RecordType>(m_in.U8());
    }
    switch (type) {
      case RecordType::ObjectNull:
        // A null is accepted for any declared type that reaches this point, without going through
        // Checked.
        return Null{};
      case RecordType::MemberReference:
        // The slot holds null until ResolveReferences fills it, and the type check is made there
        // because the target may not be known yet.
        Defer(slot, start);
        return Null{};
      case RecordType::BinaryObjectString:
        return Checked(declared, Value(ReadString()), start);
      case RecordType::MemberPrimitiveTyped:
        return Checked(declared, m_in.Primitive(ReadPrimitiveType()), start);
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple:
        if (nullRun == nullptr) {
          m_in.FailAt("null run outside an array", start);
        }
        *nullRun = type == RecordType::ObjectNullMultiple256 ? m_in.U8() : m_in.Count("null count");
        return Null{};
      default:
        break;
    }
    if (IsClassRecord(type)) {
      // A class record in the place of a value is the value itself, so it is read as inline and
      // one level deeper. The type check comes after the whole object has been read.
      return Checked(declared, ReadClass(type, start, depth + 1, true), start);
    }
    if (IsArrayRecord(type)) {
      return Checked(declared, ReadArray(type, start, depth + 1), start);
    }
    m_in.FailAt(Describe(type) + " where a value was expected", start);
  }

  // Passes the value through if it fits its declared type and fails at the given offset otherwise.
  // ResolveReferences makes the same test for references.
  Value Checked(const TypeSpec& declared, Value value, std::size_t offset) const {
    if (!m_document.fits(declared, value)) {
      m_in.FailAt(DescribeValue(value) + " where the declared type is " + DescribeType(declared), offset);
    }
    return value;
  }

  std::string DescribeValue(const Value& value) const {
    if (!value.isNode()) {
      return value.kindName() + " value";
    }
    return m_document.isArray(value.node()) ? "an array" : "a class object";
  }

  static std::string DescribeType(const TypeSpec& type) {
    switch (type.kind) {
      case BinaryType::Primitive:
        return std::string(PrimitiveTypeName(type.primitive));
      case BinaryType::String:
        return "String";
      case BinaryType::Object:
        return "Object";
      case BinaryType::SystemClass:
      case BinaryType::Class:
        return "class " + type.className;
      case BinaryType::ObjectArray:
        return "Object[]";
      case BinaryType::StringArray:
        return "String[]";
      case BinaryType::PrimitiveArray:
        return std::string(PrimitiveTypeName(type.primitive)) + "[]";
    }
    return "unknown";
  }

  // Reads the id itself, so the cursor must stand right after the record type byte.
  void Defer(Slot slot, std::size_t start) { m_pending.push_back(PendingReference{slot, m_in.I32(), start}); }

  // ---- arrays -------------------------------------------------------------------------------

  NodeId ReadArray(RecordType type, std::size_t start, std::size_t depth) {
    if (depth > m_limits.maxDepth) {
      m_in.FailAt("objects nested deeper than " + std::to_string(m_limits.maxDepth), start);
    }
    const std::int32_t id = NewObjectId();
    ArrayObject array = ReadArrayShape(type);
    // Counted against the limit before the array is stored or room for elements is reserved.
    const std::size_t total = ElementCount(array, start);
    // A copy, as the array is moved into the document on the next line.
    const TypeSpec elementType = array.elementType;
    const NodeId node = m_document.Add(std::move(array));
    // Arrays are registered even when nested in another object, unlike class objects, so
    // references can name them wherever they stand.
    m_targets.emplace(id, node);
    if (elementType.kind == BinaryType::Primitive) {
      ReadPrimitiveElements(node, elementType.primitive, total);
    } else {
      ReadRecordElements(node, elementType, total, depth);
    }
    return node;
  }

  ArrayObject ReadArrayShape(RecordType type) {
    ArrayObject array;
    switch (type) {
      case RecordType::ArraySinglePrimitive:
        array.lengths = {m_in.Count("array length")};
        array.elementType = TypeSpec::Primitive(ReadPrimitiveType());
        return array;
      case RecordType::ArraySingleObject:
        array.lengths = {m_in.Count("array length")};
        // Sets no element type: the default of a new ArrayObject is the one meant.
        return array;
      case RecordType::ArraySingleString:
        array.lengths = {m_in.Count("array length")};
        array.elementType = TypeSpec::String();
        return array;
      default:
        return ReadBinaryArrayShape();
    }
  }

  ArrayObject ReadBinaryArrayShape() {
    ArrayObject array;
    const std::size_t shapeOffset = m_in.offset();
    const std::uint8_t shape = m_in.U8();
    if (shape > static_cast<std::uint8_t>(ArrayShape::RectangularOffset)) {
      m_in.FailAt("invalid array shape " + std::to_string(shape), shapeOffset);
    }
    array.shape = static_cast<ArrayShape>(shape);
    const std::size_t rankOffset = m_in.offset();
    const std::int32_t rank = m_in.Count("array rank");
    // Only the rectangular shapes may have a rank above 1, so a jagged array of rank 2 is refused.
    const bool multi = array.shape == ArrayShape::Rectangular || array.shape == ArrayShape::RectangularOffset;
    if (rank < 1 || rank > kMaxRank || (!multi && rank != 1)) {
      m_in.FailAt("invalid rank " + std::to_string(rank) + " for the array shape", rankOffset);
    }
    for (std::int32_t i = 0; i < rank; ++i) {
      array.lengths.push_back(m_in.Count("array length"));
    }
    // Relies on the enum listing the shapes with offsets last. For the others lowerBounds stays
    // empty and no bytes are read for it.
    const bool offsets = array.shape >= ArrayShape::SingleOffset;
    for (std::int32_t i = 0; offsets && i < rank; ++i) {
      array.lowerBounds.push_back(m_in.I32());
    }
    array.elementType.kind = ReadBinaryType();
    ReadAdditionalInfo(array.elementType);
    return array;
  }

  std::size_t ElementCount(const ArrayObject& array, std::size_t start) {
    std::size_t total = 1;
    for (const std::int32_t length : array.lengths) {
      total *= static_cast<std::size_t>(length);
      // Stopping as soon as the product passes the limit keeps it from wrapping round over many
      // dimensions and coming out small.
      if (total > m_limits.maxElements) {
        break;
      }
    }
    // m_elementCount never exceeds the limit, so the subtraction cannot wrap. With a limit of 100
    // and 90 elements counted, a 3 by 4 array asks for 12 where 10 are left and fails.
    if (total > m_limits.maxElements - m_elementCount) {
      m_in.FailAt("array elements exceed the limit of " + std::to_string(m_limits.maxElements), start);
    }
    m_elementCount += total;
    return total;
  }

  void ReadPrimitiveElements(NodeId node, PrimitiveType type, std::size_t total) {
    // Dividing avoids the overflow that multiplying the count could cause. With 100 bytes left and
    // a minimum size of 4, up to 25 elements pass. The test precedes reserve, so a short stream
    // cannot claim a huge allocation.
    if (total > m_in.remaining() / ByteCursor::MinimumSize(type)) {
      m_in.Fail("primitive array of " + std::to_string(total) + " elements exceeds the remaining bytes");
    }
    std::vector<Value> elements;
    elements.reserve(total);
    for (std::size_t i = 0; i < total; ++i) {
      elements.push_back(m_in.Primitive(type));
    }
    m_document.array(node).elements = std::move(elements);
  }

  void ReadRecordElements(NodeId node, const TypeSpec& elementType, std::size_t total, std::size_t depth) {
    // Only a hint, capped by the bytes left. Null runs can fill many slots from few bytes, so the
    // vector may still grow past it.
    m_document.array(node).elements.reserve(std::min(total, m_in.remaining()));
    std::size_t count = 0;
    while (count < total) {
      const std::size_t start = m_in.offset();
      std::int32_t nullRun = 0;
      Value value = ReadValue(elementType, Slot{node, count}, depth, &nullRun);
      // Fetched after ReadValue, which may have added nodes to the document, and not kept across
      // loop turns.
      std::vector<Value>& elements = m_document.array(node).elements;
      if (nullRun == 0) {
        elements.push_back(std::move(value));
        ++count;
        continue;
      }
      // With 10 elements of which 4 are read, a run of 6 fits and one of 7 is an error.
      if (static_cast<std::size_t>(nullRun) > total - count) {
        m_in.FailAt("null run of " + std::to_string(nullRun) + " overruns the array", start);
      }
      // The new slots are default values, which stand for null.
      elements.resize(elements.size() + static_cast<std::size_t>(nullRun));
      count += static_cast<std::size_t>(nullRun);
    }
  }

  // ---- references ---------------------------------------------------------------------------

  void ResolveReferences() {
    for (const PendingReference& pending : m_pending) {
      const auto found = m_targets.find(pending.id);
      if (found == m_targets.end()) {
        m_in.FailAt("reference to unknown object id " + std::to_string(pending.id), pending.offset);
      }
      // Turns either kind of target, node or shared text, into a Value without copying the object
      // or the characters.
      Value value = std::visit([](const auto& target) { return Value(target); }, found->second);
      // The first check of this value against its slot, since ReadValue put in a null without one.
      if (!m_document.fits(DeclaredType(pending.slot), value)) {
        m_in.FailAt("reference to object id " + std::to_string(pending.id) + " (" + DescribeValue(value) +
                        ") where the declared type is " + DescribeType(DeclaredType(pending.slot)),
                    pending.offset);
      }
      ValueAt(pending.slot) = std::move(value);
    }
  }

  // The slot's member type or element type: looked up, not copied, so references cost no copies.
  const TypeSpec& DeclaredType(Slot slot) const {
    if (m_document.isArray(slot.node)) {
      return m_document.array(slot.node).elementType;
    }
    return m_document.classObject(slot.node).members[slot.index].type;
  }

  // Must read a Slot the same way as DeclaredType does. It is valid only after the holder's
  // members or elements are complete, as they are appended while being read.
  Value& ValueAt(Slot slot) {
    if (m_document.isArray(slot.node)) {
      return m_document.array(slot.node).elements[slot.index];
    }
    return m_document.classObject(slot.node).members[slot.index].value;
  }

  void SetRoot(std::int32_t rootId) {
    const auto found = m_targets.find(rootId);
    // A string can be the target of a reference but not the root. The error names offset 1 because
    // the root id follows the one-byte type of the header record.
    if (found == m_targets.end() || !std::holds_alternative<NodeId>(found->second)) {
      m_in.FailAt("root id " + std::to_string(rootId) + " names no object or array of the stream", 1);
    }
    m_document.root = std::get<NodeId>(found->second);
  }

  ByteCursor m_in;
  ReaderLimits m_limits;
  Document m_document;
  std::unordered_map<std::int32_t, std::string> m_libraries;
  // Owns the metadata; m_metadataById only points into it, so entries must stay until parsing
  // ends.
  std::vector<std::unique_ptr<ClassMetadata>> m_metadata;
  std::unordered_map<std::int32_t, const ClassMetadata*> m_metadataById;
  std::unordered_set<std::int32_t> m_usedIds;
  // Objects, arrays and strings that references may name, by object id.
  std::unordered_map<std::int32_t, Target> m_targets;
  std::vector<PendingReference> m_pending;
  // Elements of all arrays so far, so that many small arrays meet the same limit as one large one.
  std::size_t m_elementCount = 0;
  std::size_t m_copiedNameBytes = 0;
};

}  // namespace

Document Reader::Read(std::span<const std::uint8_t> bytes, const ReaderLimits& limits) {
  return Parser(bytes, limits).Parse();
}

// Reports failures in the result instead of throwing. Being noexcept, it ends the program on any
// exception type not caught here, so a new type thrown by the parser needs its own handler.
ReadResult Reader::TryRead(std::span<const std::uint8_t> bytes, const ReaderLimits& limits) noexcept {
  ReadResult result;
  try {
    // Assigned only when Read succeeds, so after an error the document is still the one the result
    // started with.
    result.document = Read(bytes, limits);
  } catch (const Error& error) {
    result.error = error.what();
    result.errorOffset = error.offset();
  } catch (const std::bad_alloc&) {
    // Running out of memory has no place in the stream, so no offset is set.
    result.error = "out of memory while reading";
  }
  return result;
}

}  // namespace Engine::Nrbf
