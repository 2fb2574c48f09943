/*
 * Walks a document recursively from one value and builds ordered JSON from it. Print dispatches on
 * the held type and hands nodes to PrintNode, which applies the limits and the cycle check before
 * passing on to PrintClass or PrintArray; those call Print again one level deeper. The open marks
 * and the node counter belong to one Printer, so each ToJson call starts fresh.
 */
#include "engine/serialization/nrbf/JsonDump.h"

#include <vector>

#include "engine/serialization/nrbf/Error.h"

namespace Engine::Nrbf {

namespace {

// Length of the valid UTF-8 sequence at `at`, or 0 when it is not one.
std::size_t SequenceLength(const std::string& text, std::size_t at) {
  // Goes through unsigned char because plain char may be signed, which would make bytes from 0x80
  // up negative and spoil the comparisons and shifts.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  const std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
  if (length == 0 || at + length > text.size()) {
    return 0;
  }
  // Keeps the payload bits of the lead byte: the mask is 0x1F for length 2, 0x0F for 3 and 0x07
  // for 4. For C3 A9 this leaves 3, and the loop then makes (3 << 6) | 0x29 = 0xE9.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      return 0;
    }
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // Smallest code point that needs each length, indexed by length. A longer form than necessary is
  // refused: C0 80 decodes to 0, which is below 0x80.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = code >= kSmallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return valid ? length : 0;
}

// Stored strings are bytes from outside; JSON needs UTF-8. Invalid bytes become U+FFFD, as the
// reference's own decoder reads them.
std::string ValidUtf8(const std::string& text) {
  std::string valid;
  valid.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = SequenceLength(text, at);
    if (length == 0) {
      valid += "\xEF\xBF\xBD";
      // Moves on by one byte only, so a valid sequence right after a bad byte is still found.
      ++at;
      continue;
    }
    valid.append(text, at, length);
    at += length;
  }
  return valid;
}

class Printer {
 public:
  Printer(const Document& document, const JsonDumpLimits& limits) : m_document(document), m_limits(limits) {
    // One mark per node of the document, indexed by node index.
    m_open.assign(document.size(), false);
  }

  nlohmann::ordered_json Print(const Value& value, std::size_t depth) {
    return std::visit(
        [&](const auto& held) -> nlohmann::ordered_json {
          using T = std::decay_t<decltype(held)>;
          if constexpr (std::is_same_v<T, Null>) {
            return nullptr;
          } else if constexpr (std::is_same_v<T, Char>) {
            return held.utf8();
          } else if constexpr (std::is_same_v<T, Decimal>) {
            return held.text;
          } else if constexpr (std::is_same_v<T, TimeSpan>) {
            return held.ticks;
          } else if constexpr (std::is_same_v<T, DateTime>) {
            return held.raw;
          } else if constexpr (std::is_same_v<T, Value::Text>) {
            return ValidUtf8(*held);
          } else if constexpr (std::is_same_v<T, NodeId>) {
            return PrintNode(held, depth);
          } else if constexpr (std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::uint8_t>) {
            return static_cast<int>(held);
          } else {
            return held;
          }
        },
        value.storage());
  }

 private:
  nlohmann::ordered_json PrintNode(NodeId node, std::size_t depth) {
    // Indexing m_open does no bounds check, so the document's own lookup of the node comes first.
    static_cast<void>(m_document.node(node));
    // The mark means "on the path from the start value to here", not "seen before", which is why
    // it is cleared again after printing.
    if (m_open[node.index]) {
      return {{"$ref", node.index}};
    }
    // Counts printings, not distinct nodes: an object shared by three holders counts three times.
    // Without that, a small graph with much sharing could grow exponentially.
    if (++m_printed > m_limits.maxNodes || depth > m_limits.maxDepth) {
      throw Error("document too large or deep to print as JSON");
    }
    m_open[node.index] = true;
    nlohmann::ordered_json json = m_document.isArray(node) ? PrintArray(m_document.array(node), depth)
                                                           : PrintClass(m_document.classObject(node), depth);
    m_open[node.index] = false;
    return json;
  }

  nlohmann::ordered_json PrintClass(const ClassObject& object, std::size_t depth) {
    if (object.isEnum()) {
      return object.members[0].value.as<std::int32_t>();
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["$class"] = ValidUtf8(object.className);
    if (!object.isSystemClass()) {
      json["$library"] = ValidUtf8(object.library);
    }
    for (const Member& member : object.members) {
      // The keyed assignment keeps one entry per name, so of two members with equal names the
      // later value stays.
      json[ValidUtf8(member.name)] = Print(member.value, depth + 1);
    }
    return json;
  }

  nlohmann::ordered_json PrintArray(const ArrayObject& array, std::size_t depth) {
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    for (const Value& element : array.elements) {
      elements.push_back(Print(element, depth + 1));
    }
    if (array.isSingle()) {
      return elements;
    }
    // The elements stay one flat list in stored order; the lengths are needed to work out the
    // position of each.
    return {{"$lengths", array.lengths}, {"$lowerBounds", array.lowerBounds}, {"$elements", elements}};
  }

  const Document& m_document;
  JsonDumpLimits m_limits;
  std::vector<bool> m_open;
  std::size_t m_printed = 0;
};

}  // namespace

nlohmann::ordered_json JsonDump::ToJson(const Document& document, const JsonDumpLimits& limits) {
  return ToJson(document, Value(document.root), limits);
}

nlohmann::ordered_json JsonDump::ToJson(const Document& document, const Value& value,
                                        const JsonDumpLimits& limits) {
  return Printer(document, limits).Print(value, 0);
}

}  // namespace Engine::Nrbf
