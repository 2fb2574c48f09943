/*
 * Holds the non-template half of the JSON readers: each parser checks the shape of a value,
 * converts it, and reports a mismatch through LoadContext::Fail. The code below a Fail call relies
 * on control not coming back, so the checks also guard the reads that follow them. ApplyFieldList
 * ties the parsers to described types by matching JSON keys to field descriptors. The EventBinding
 * reader builds on the id and argument parsers and checks at load time what Invoke would pass over
 * silently.
 */
#include "engine/core/FieldCodec.h"

#include <charconv>

namespace Engine::Detail {

namespace {
// Turns the two hex digits at `at` into 0..1: "80" is 128, and 128 / 255 gives about 0.502.
// ParseColor has checked the length, so both characters exist.
float HexChannel(std::string_view text, std::size_t at, const LoadContext& context) {
  unsigned value = 0;
  auto [end, error] = std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
  // from_chars stops at a non-digit without an error, so "1G" would read as 1 if the end were not
  // compared too.
  if (error != std::errc() || end != text.data() + at + 2)
    context.Fail("bad colour \"" + std::string(text) + "\"");
  return static_cast<float>(value) / 255.0f;
}
}  // namespace

Color ParseColor(const nlohmann::json& value, const LoadContext& context) {
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
      context.Fail("expected a colour \"#RRGGBB(AA)\"");
    Color color{HexChannel(text, 1, context), HexChannel(text, 3, context), HexChannel(text, 5, context),
                1.0f};
    if (text.size() == 9) color.a = HexChannel(text, 7, context);
    return color;
  }
  // Array channels are taken as they stand, neither scaled nor clamped, while hex channels are
  // divided by 255.
  if (!value.is_array() || value.size() < 3 || value.size() > 4)
    context.Fail("expected a colour [r, g, b(, a)]");
  for (const auto& channel : value)
    if (!channel.is_number()) context.Fail("colour channels must be numbers");
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
          value.size() == 4 ? value[3].get<float>() : 1.0f};
}

AnimationCurve ParseCurve(const nlohmann::json& value, const LoadContext& context) {
  if (!value.is_array()) context.Fail("expected a curve: a list of [time, value(, inTangent, outTangent)]");
  std::vector<Keyframe> keys;
  for (const auto& key : value) {
    // Three numbers are refused because tangents come in pairs; with two, both tangents are 0.
    if (!key.is_array() || (key.size() != 2 && key.size() != 4))
      context.Fail("a curve key is [time, value(, in, out)]");
    for (const auto& number : key)
      if (!number.is_number()) context.Fail("curve keys hold numbers");
    Keyframe frame{key[0].get<float>(), key[1].get<float>(), 0, 0};
    if (key.size() == 4) {
      frame.inTangent = key[2].get<float>();
      frame.outTangent = key[3].get<float>();
    }
    keys.push_back(frame);
  }
  return AnimationCurve(std::move(keys));
}

LayerMask ParseLayerMask(const nlohmann::json& value, const LoadContext& context) {
  if (value.is_number_integer()) {
    const long long bits = value.get<long long>();
    // The upper bound is 32 set bits. As a number, 5 selects layers 0 and 2.
    if (bits < 0 || bits > 0xFFFFFFFFLL) context.Fail("layer mask out of range");
    return {static_cast<std::uint32_t>(bits)};
  }
  if (!value.is_array()) context.Fail("expected a layer mask: a number or a list of layer names");
  LayerMask mask;
  for (const auto& name : value) {
    if (!name.is_string()) context.Fail("layer names must be strings");
    const int layer = TagsAndLayers::NameToLayer(name.get<std::string>());
    if (layer < 0) context.Fail("unknown layer \"" + name.get<std::string>() + "\"");
    // Layer 3 adds 1 << 3 = 8; a name listed twice changes nothing, as the bits are ORed.
    mask.value |= 1u << static_cast<unsigned>(layer);
  }
  return mask;
}

MessageArg ParseMessageArg(const nlohmann::json& value, const LoadContext& context) {
  if (value.is_null()) return {};
  if (value.is_boolean()) return value.get<bool>();
  // Integers are tested before is_number(), which is true for them as well: 3 stays an int, 3.0
  // becomes a float.
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_number()) return value.get<float>();
  if (value.is_string()) return value.get<std::string>();
  context.Fail("an argument is a number, a boolean or a string");
}

long long ParseRefId(const nlohmann::json& value, const LoadContext& context) {
  if (!value.is_object() || !value.contains("ref") || !value["ref"].is_number_integer())
    context.Fail("expected an object reference {\"ref\": id} or null");
  return value["ref"].get<long long>();
}

// `owner` must point to the type the descriptors were built for, since their loaders cast it back
// unchecked. The loop follows the JSON keys, so fields missing from the data keep their value; a
// failure part way leaves the earlier fields written.
void ApplyFieldList(const std::vector<FieldDescriptor>& fields, void* owner, const nlohmann::json& values,
                    const LoadContext& context) {
  for (const auto& [name, value] : values.items()) {
    const FieldDescriptor* field = nullptr;
    for (const auto& candidate : fields)
      if (candidate.name == name) field = &candidate;
    // Opened before the null check, so an unknown name also fails within its own scope.
    const LoadContext::FieldScope scope(context, name);
    if (!field) context.Fail("unknown member");
    field->load(owner, value, context);
  }
}

}  // namespace Engine::Detail

namespace Engine {

void FieldCodec<EventBinding>::Read(const nlohmann::json& value, EventBinding& out,
                                    const LoadContext& context) {
  if (!value.is_object()) context.Fail("expected a binding {\"target\": {\"ref\": id}, \"method\": name}");
  // Filled in locally, so `out` keeps its old value when a later check fails.
  EventBinding binding;
  if (auto target = value.find("target"); target != value.end() && !target->is_null())
    binding.target = context.ResolveObject(Detail::ParseRefId(*target, context));
  auto method = value.find("method");
  if (method == value.end() || !method->is_string() || method->get<std::string>().empty())
    context.Fail("a binding needs a \"method\" name");
  binding.operation = method->get<std::string>();
  if (auto component = value.find("component"); component != value.end()) {
    if (!component->is_string() || !TypeRegistry::Get().Find(component->get<std::string>()))
      context.Fail("a binding's \"component\" must name a registered type");
    binding.componentType = component->get<std::string>();
  }
  if (auto argument = value.find("argument"); argument != value.end())
    binding.argument = Detail::ParseMessageArg(*argument, context);
  for (const auto& [key, unused] : value.items())
    if (key != "target" && key != "method" && key != "component" && key != "argument")
      context.Fail("unknown binding key \"" + key + "\"");
  out = std::move(binding);
}

}  // namespace Engine
