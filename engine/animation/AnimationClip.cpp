/*
 * Loads keyed animation from JSON and writes its values at a given time onto a game object tree.
 * Load checks each track's binding against the type registry and puts keys and events in time
 * order, and Sample relies on both. Sample looks up objects and components afresh on each call, so
 * a clip keeps no pointers into a scene and skips targets that are absent. Discrete values stay
 * JSON until they are written; where the field has a decoder, the result is cached per key. Fire
 * hands an event to the target's components, while the caller decides when it is due.
 */
#include "engine/animation/AnimationClip.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/TypeDescriptor.h"

namespace Engine {

namespace {
constexpr std::array<std::string_view, 5> kTransformFields = {"position.x", "position.y", "rotation",
                                                              "scale.x", "scale.y"};
constexpr std::size_t kMaxKeys = 100000;

// Null when no child matches the path; Sample then skips the track, so one clip can drive trees
// that lack some of its parts.
GameObject* FindTarget(GameObject& root, const std::string& path) {
  if (path.empty()) return &root;
  Transform* found = root.transform().Find(path);
  return found ? &found->gameObject() : nullptr;
}

Component* FindComponent(GameObject& object, const std::string& typeName) {
  const TypeDescriptor* wanted = TypeRegistry::Get().Find(typeName);
  if (!wanted) return nullptr;
  // IsA also accepts derived types, so a track bound to a base type drives a derived component. If
  // several match, the first in component order is taken.
  for (const auto& component : object.components())
    if (component->type() && component->type()->IsA(*wanted)) return component.get();
  return nullptr;
}

float GetTransformValue(const Transform& place, std::string_view field) {
  if (field == "position.x") return place.localPosition().x;
  if (field == "position.y") return place.localPosition().y;
  if (field == "rotation") return place.localRotation();
  if (field == "scale.x") return place.localScale().x;
  // Whatever is left must be scale.y, because CheckBinding lets no names through but the five in
  // kTransformFields.
  return place.localScale().y;
}

void SetTransformValue(Transform& place, std::string_view field, float value) {
  // The setters take whole vectors, so the current ones are read first and one axis replaced;
  // writing position.x leaves y as it was.
  glm::vec2 position = place.localPosition();
  glm::vec2 scale = place.localScale();
  if (field == "position.x") position.x = value;
  if (field == "position.y") position.y = value;
  if (field == "scale.x") scale.x = value;
  if (field == "scale.y") scale.y = value;
  if (field == "rotation") {
    place.setLocalRotation(value);
  } else if (field.starts_with("position")) {
    place.setLocalPosition(position);
  } else {
    place.setLocalScale(scale);
  }
}

// The field a binding names; checks it exists with the wanted kind. Null for Transform bindings.
const FieldDescriptor* CheckBinding(const AnimationClip::Binding& binding, const LoadContext& context,
                                    bool numeric, bool color) {
  if (binding.component == "Transform") {
    // Colour and discrete tracks pass numeric as false, so a Transform binding fails for them and
    // is open to curves alone.
    if (!numeric ||
        std::find(kTransformFields.begin(), kTransformFields.end(), binding.field) == kTransformFields.end())
      context.Fail("Transform has no animatable value \"" + binding.field + "\"");
    return nullptr;
  }
  const TypeDescriptor* type = TypeRegistry::Get().Find(binding.component);
  // The checks from here on rely on Fail not returning, since type and field are dereferenced
  // right after them.
  if (!type) context.Fail("unknown component type \"" + binding.component + "\"");
  const TypeDescriptor* declaring = nullptr;
  const FieldDescriptor* field = type->FindField(binding.field, &declaring);
  if (!field) context.Fail(binding.component + " has no field \"" + binding.field + "\"");
  if (numeric && !field->setNumber)
    context.Fail(binding.component + "." + binding.field + " is not a number");
  if (color && field->kind != FieldKind::Color)
    context.Fail(binding.component + "." + binding.field + " is not a colour");
  return field;
}

// A missing path stays empty and so means the animated object itself; component and field have no
// default.
AnimationClip::Binding ReadBinding(const nlohmann::json& track, const LoadContext& context) {
  if (!track.is_object()) context.Fail("a track must be an object");
  AnimationClip::Binding binding;
  if (track.contains("path")) FieldCodec<std::string>::Read(track["path"], binding.path, context);
  if (!track.contains("component") || !track.contains("field"))
    context.Fail("a track needs \"component\" and \"field\"");
  FieldCodec<std::string>::Read(track["component"], binding.component, context);
  FieldCodec<std::string>::Read(track["field"], binding.field, context);
  return binding;
}

const nlohmann::json& List(const nlohmann::json& document, const char* key, const LoadContext& context) {
  // Static, because a reference to it is returned. A missing list reads as an empty one, which
  // spares the callers' loops a special case.
  static const nlohmann::json empty = nlohmann::json::array();
  if (!document.contains(key)) return empty;
  if (!document[key].is_array() || document[key].size() > kMaxKeys)
    context.Fail(std::string("\"") + key + "\" must be a list");
  return document[key];
}

// Insisting on exactly two elements lets a caller that has run this read key[1] without a check of
// its own.
float KeyTime(const nlohmann::json& key, const LoadContext& context) {
  if (!key.is_array() || key.size() != 2 || !key[0].is_number() || key[0].get<float>() < 0.0f)
    context.Fail("a key must be [time >= 0, value]");
  return key[0].get<float>();
}

AnimationCurve ReadCurve(const nlohmann::json& track, const LoadContext& context, bool& stepped) {
  std::string interpolation = "linear";
  if (track.contains("interpolation"))
    FieldCodec<std::string>::Read(track["interpolation"], interpolation, context);
  if (interpolation != "linear" && interpolation != "constant" && interpolation != "smooth")
    context.Fail("unknown interpolation \"" + interpolation + "\"");
  stepped = interpolation == "constant";
  std::vector<Keyframe> keys;
  for (const auto& key : List(track, "keys", context)) {
    const float time = KeyTime(key, context);
    if (!key[1].is_number()) context.Fail("a curve key's value must be a number");
    // The zero tangents remain for "smooth", so the curve flattens out at each key. "linear"
    // replaces them below, and "constant" is read through Stepped, which ignores them.
    keys.push_back({time, key[1].get<float>(), 0.0f, 0.0f});
  }
  // The slopes below are taken between neighbours, and Stepped keeps the last key reached, so both
  // need time order.
  std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  if (interpolation == "linear") {
    // Equal tangents on both ends of a segment make the Hermite segment a straight line.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
      // Keys (1 s, 10) and (3 s, 30) give a slope of 20 / 2 = 10 per second. Two keys at the same
      // time would divide by zero and get slope 0 instead.
      const float span = keys[i + 1].time - keys[i].time;
      const float slope = span > 0.0f ? (keys[i + 1].value - keys[i].value) / span : 0.0f;
      keys[i].outTangent = slope;
      keys[i + 1].inTangent = slope;
    }
  }
  return AnimationCurve(std::move(keys));
}

float Stepped(const AnimationCurve& curve, float time) {
  const auto& keys = curve.keys();
  // The first value already applies before its key, and a curve without keys gives 0. With keys
  // (0, 1) and (1, 5), time 0.9 gives 1 and time 1 gives 5.
  float value = keys.empty() ? 0.0f : keys.front().value;
  for (const Keyframe& key : keys)
    if (key.time <= time) value = key.value;
  return value;
}
}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::filesystem::path& file) {
  std::ifstream stream(file);
  // With exceptions turned off, a missing file or malformed text yields a discarded value, which
  // is not an object and so ends in Fail below.
  const nlohmann::json document = nlohmann::json::parse(stream, nullptr, false);
  LoadContext context(file.string());
  if (!document.is_object()) context.Fail("not a JSON object");
  auto clip = std::make_shared<AnimationClip>();
  float frameRate = 12.0f;
  if (document.contains("length")) FieldCodec<float>::Read(document["length"], clip->length_, context);
  if (document.contains("loop")) FieldCodec<bool>::Read(document["loop"], clip->loop_, context);
  if (document.contains("frameRate")) FieldCodec<float>::Read(document["frameRate"], frameRate, context);
  // The negated comparison also rejects NaN. The length has to be positive because Animator
  // divides by it and takes remainders with it.
  if (!(clip->length_ > 0.0f) || clip->length_ > 3600.0f) context.Fail("\"length\" must be in (0, 3600]");
  if (!(frameRate > 0.0f) || frameRate > 1000.0f) context.Fail("\"frameRate\" must be in (0, 1000]");

  for (const auto& track : List(document, "curves", context)) {
    NumberTrack number{ReadBinding(track, context), {}, false};
    CheckBinding(number.target, context, true, false);
    number.curve = ReadCurve(track, context, number.stepped);
    clip->numbers_.push_back(std::move(number));
  }
  for (const auto& track : List(document, "colors", context)) {
    ColorTrack color{ReadBinding(track, context), {}};
    CheckBinding(color.target, context, false, true);
    for (const auto& key : List(track, "keys", context)) {
      const float time = KeyTime(key, context);
      const Color value = Detail::ParseColor(key[1], context);
      const float channels[4] = {value.r, value.g, value.b, value.a};
      for (int c = 0; c < 4; ++c) color.channels[c].AddKey({time, channels[c], 0.0f, 0.0f});
    }
    for (auto& channel : color.channels) {
      // Linear between keys, as for number curves.
      std::vector<Keyframe> keys = channel.keys();
      // Red going from 0 at 0 s to 1 at 0.5 s gets slope 2 and so reads 0.5 at 0.25 s.
      for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float span = keys[i + 1].time - keys[i].time;
        const float slope = span > 0.0f ? (keys[i + 1].value - keys[i].value) / span : 0.0f;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
      }
      channel = AnimationCurve(std::move(keys));
    }
    clip->colors_.push_back(std::move(color));
  }
  for (const auto& track : List(document, "discrete", context)) {
    DiscreteTrack discrete{ReadBinding(track, context), {}, {}, {}};
    CheckBinding(discrete.target, context, false, false);
    if (track.contains("frames")) {
      const auto& frames = List(track, "frames", context);
      // Frame i starts at i / frameRate; at 12 frames per second frame 3 starts at 0.25 s.
      for (std::size_t i = 0; i < frames.size(); ++i)
        discrete.keys.emplace_back(static_cast<float>(i) / frameRate, frames[i]);
    }
    for (const auto& key : List(track, "keys", context))
      discrete.keys.emplace_back(KeyTime(key, context), key[1]);
    // Being stable matters when a track has both lists: at equal times the entry from "keys" stays
    // behind the one from "frames", and Sample writes the last key reached.
    std::stable_sort(discrete.keys.begin(), discrete.keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    clip->discrete_.push_back(std::move(discrete));
  }
  for (const auto& entry : List(document, "events", context)) {
    if (!entry.is_object() || !entry.contains("function")) context.Fail("an event needs a \"function\"");
    AnimationEvent event;
    if (entry.contains("time")) FieldCodec<float>::Read(entry["time"], event.time, context);
    FieldCodec<std::string>::Read(entry["function"], event.function, context);
    if (entry.contains("argument")) event.argument = Detail::ParseMessageArg(entry["argument"], context);
    if (event.time < 0.0f || event.time > clip->length_)
      context.Fail("event \"" + event.function + "\" is outside the clip");
    clip->events_.push_back(std::move(event));
  }
  // Events at the same time keep their order in the file, which is also the order Animator::Run
  // fires them in.
  std::stable_sort(clip->events_.begin(), clip->events_.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return clip;
}

// In a cross-fade Animator samples the outgoing clip at full weight first and the incoming one
// over it, so the blend starts from the outgoing value. With 2 in the field, a target of 10 and
// weight 0.25, the result is 2 + 8 * 0.25 = 4.
void AnimationClip::Sample(GameObject& root, float time, float weight) const {
  for (const NumberTrack& track : numbers_) {
    GameObject* object = FindTarget(root, track.target.path);
    if (!object) continue;
    const float target = track.stepped ? Stepped(track.curve, time) : track.curve.Evaluate(time);
    if (track.target.component == "Transform") {
      const float current = GetTransformValue(object->transform(), track.target.field);
      SetTransformValue(object->transform(), track.target.field, current + (target - current) * weight);
      continue;
    }
    Component* component = FindComponent(*object, track.target.component);
    if (!component) continue;
    const TypeDescriptor* declaring = nullptr;
    // Looked up on the component's own type, which may derive from the bound one. Load has checked
    // that the bound type has the field, hence no null test. declaring receives the type that
    // registered it, whose owner() gives the pointer the accessors take.
    const FieldDescriptor* field = component->type()->FindField(track.target.field, &declaring);
    // At full weight the old value would cancel out, so the field is not read at all.
    const float current = weight < 1.0f ? field->getNumber(declaring->owner(component)) : target;
    field->setNumber(declaring->owner(component), current + (target - current) * weight);
  }
  if (weight < 0.5f) return;
  for (const ColorTrack& track : colors_) {
    GameObject* object = FindTarget(root, track.target.path);
    Component* component = object ? FindComponent(*object, track.target.component) : nullptr;
    if (!component) continue;
    const TypeDescriptor* declaring = nullptr;
    const FieldDescriptor* field = component->type()->FindField(track.target.field, &declaring);
    field->setColor(declaring->owner(component),
                    Color{track.channels[0].Evaluate(time), track.channels[1].Evaluate(time),
                          track.channels[2].Evaluate(time), track.channels[3].Evaluate(time)});
  }
  for (const DiscreteTrack& track : discrete_) {
    // Index 0 remains when time lies before the first key, so the first value is written early.
    std::size_t key = 0;
    for (std::size_t i = 0; i < track.keys.size(); ++i)
      if (track.keys[i].first <= time) key = i;
    if (!track.keys.empty()) WriteDiscrete(track, key, root);
  }
}

void AnimationClip::WriteDiscrete(const DiscreteTrack& track, std::size_t key, GameObject& root) const {
  GameObject* object = FindTarget(root, track.target.path);
  Component* component = object ? FindComponent(*object, track.target.component) : nullptr;
  if (!component) return;
  const TypeDescriptor* declaring = nullptr;
  const FieldDescriptor* field = component->type()->FindField(track.target.field, &declaring);
  void* owner = declaring->owner(component);
  const nlohmann::json& value = track.keys[key].second;
  // A field without a decoder is loaded straight from the JSON on each call. Catching LoadError
  // lets Sample go on with the remaining tracks.
  if (!field->decode) {
    LoadContext context(assetPath());
    try {
      field->load(owner, value, context);
    } catch (const LoadError& error) {
      spdlog::error("animation {}: {}", assetPath(), error.what());
    }
    return;
  }
  // Both caches run parallel to keys and get their size on first use; they are mutable because
  // Sample is const.
  if (track.assigns.empty()) {
    track.assigns.resize(track.keys.size());
    track.decodedFor.resize(track.keys.size(), nullptr);
  }
  // The field is part of the cache check because components of different types may share this
  // clip. When it changes, the old setter is cleared before decoding, so a throw cannot leave a
  // setter meant for the other field.
  if (track.decodedFor[key] != field) {
    track.decodedFor[key] = field;  // a value that fails is reported once, then skipped
    track.assigns[key] = nullptr;
    try {
      track.assigns[key] = field->decode(value, LoadContext(assetPath()));
    } catch (const LoadError& error) {
      spdlog::error("animation {}: {}", assetPath(), error.what());
    }
  }
  if (track.assigns[key]) track.assigns[key](owner);
}

// Goes through all components without stopping at the first that responds, so several may handle
// one event.
void AnimationClip::Fire(const AnimationEvent& event, GameObject& target) const {
  bool handled = false;
  for (const auto& component : target.components())
    if (component->type() && component->type()->Invoke(*component, event.function, event.argument))
      handled = true;
  // The name is recorded only when nothing handled the event. The set belongs to the clip, so a
  // second object playing it does not repeat the warning.
  if (!handled && reportedEvents_.insert(event.function).second)
    spdlog::warn("animation {}: no behaviour on \"{}\" has the event function \"{}\"", assetPath(),
                 target.name(), event.function);
}

}  // namespace Engine
