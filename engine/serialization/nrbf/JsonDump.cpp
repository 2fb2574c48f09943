#include "engine/serialization/nrbf/JsonDump.h"

#include <vector>

#include "engine/serialization/nrbf/Error.h"

namespace Engine::Nrbf {

namespace {

std::string Utf8(char32_t code) {
    std::string text;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}

class Printer {
public:
    Printer(const Document& document, const JsonDumpLimits& limits) : m_document(document), m_limits(limits) {
        m_open.assign(document.size(), false);
    }

    nlohmann::ordered_json Print(const Value& value, std::size_t depth) {
        return std::visit(
            [&](const auto& held) -> nlohmann::ordered_json {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, Null>) {
                    return nullptr;
                } else if constexpr (std::is_same_v<T, Char>) {
                    return Utf8(held.codePoint);
                } else if constexpr (std::is_same_v<T, Decimal>) {
                    return held.text;
                } else if constexpr (std::is_same_v<T, TimeSpan>) {
                    return held.ticks;
                } else if constexpr (std::is_same_v<T, DateTime>) {
                    return held.raw;
                } else if constexpr (std::is_same_v<T, Value::Text>) {
                    return *held;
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
        static_cast<void>(m_document.node(node));
        if (m_open[node.index]) {
            return {{"$ref", node.index}};
        }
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
        json["$class"] = object.className;
        if (!object.isSystemClass()) {
            json["$library"] = object.library;
        }
        for (const Member& member : object.members) {
            json[member.name] = Print(member.value, depth + 1);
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

nlohmann::ordered_json JsonDump::ToJson(const Document& document, const Value& value, const JsonDumpLimits& limits) {
    return Printer(document, limits).Print(value, 0);
}

}  // namespace Engine::Nrbf
