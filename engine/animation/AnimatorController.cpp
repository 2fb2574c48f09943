/*
 * Turns a controller's JSON file into an AnimatorController whose parts refer to each other by
 * index instead of by name. Loaders for clips and controllers are registered with AssetDatabase
 * during static initialisation. Load reads parameters, then states, then transitions, because each
 * section looks up names from the ones before it. The small helpers check and convert single
 * values and report bad input through the shared LoadContext, so a controller is returned only
 * when the whole file was accepted.
 */
#include "engine/animation/AnimatorController.h"

#include <fstream>

#include "engine/core/FieldCodec.h"
#include "engine/core/LoadContext.h"

namespace Engine {

namespace {
// Clips and controllers are plain data: their loaders need nothing but the asset database.
[[maybe_unused]] const bool kLoadersRegistered =
    AssetDatabase::RegisterStandardLoader<AnimationClip>(
        [](const std::filesystem::path& file) { return AnimationClip::Load(file); }) &&
    AssetDatabase::RegisterStandardLoader<AnimatorController>(
        [](const std::filesystem::path& file) { return AnimatorController::Load(file); });

// The cap holds for each list separately, including the conditions of a single transition: 4096
// entries pass, 4097 fail the load.
constexpr std::size_t kMaxEntries = 4096;

// A missing key gives an empty list, so the caller's loop simply does not run. That list is static
// because a reference to it is returned. A key that is present must hold an array, so an explicit
// null fails.
const nlohmann::json& List(const nlohmann::json& document, const char* key, const LoadContext& context) {
  static const nlohmann::json empty = nlohmann::json::array();
  if (!document.contains(key)) return empty;
  if (!document[key].is_array() || document[key].size() > kMaxEntries)
    context.Fail(std::string("\"") + key + "\" must be a list");
  return document[key];
}

// The key is tested first because operator[] on a const JSON object is undefined for a missing
// key. Callers read the name before any optional field, so this also turns away entries that are
// not objects.
std::string Name(const nlohmann::json& entry, const char* key, const LoadContext& context) {
  if (!entry.is_object() || !entry.contains(key)) context.Fail(std::string("an entry needs \"") + key + "\"");
  std::string name;
  FieldCodec<std::string>::Read(entry[key], name, context);
  return name;
}

// The fallback covers only a missing key; a value that is present goes through the codec.
float Number(const nlohmann::json& entry, const char* key, float fallback, const LoadContext& context) {
  if (!entry.contains(key)) return fallback;
  float value = fallback;
  FieldCodec<float>::Read(entry[key], value, context);
  return value;
}

AnimatorParameterType ParameterType(const std::string& type, const LoadContext& context) {
  if (type == "Trigger") return AnimatorParameterType::Trigger;
  if (type == "Bool") return AnimatorParameterType::Bool;
  if (type == "Int") return AnimatorParameterType::Int;
  if (type == "Float") return AnimatorParameterType::Float;
  context.Fail("unknown parameter type \"" + type + "\"");
}

// The parameter's type is checked along with the spelling: "Equals" on a Float fails, while
// "Greater" suits both Int and Float. Only an Int parameter gets as far as the "unknown condition
// mode" message.
ConditionMode Mode(const std::string& mode, AnimatorParameterType type, const std::string& parameter,
                   const LoadContext& context) {
  const bool flag = type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool;
  if (mode == "If" || mode == "IfNot") {
    if (!flag) context.Fail("mode " + mode + " needs a bool or trigger, \"" + parameter + "\" is not one");
    return mode == "If" ? ConditionMode::If : ConditionMode::IfNot;
  }
  if (flag) context.Fail("mode " + mode + " does not apply to the bool or trigger \"" + parameter + "\"");
  if (mode == "Greater") return ConditionMode::Greater;
  if (mode == "Less") return ConditionMode::Less;
  if (type != AnimatorParameterType::Int)
    context.Fail("mode " + mode + " needs an int, \"" + parameter + "\" is not one");
  if (mode == "Equals") return ConditionMode::Equals;
  if (mode == "NotEqual") return ConditionMode::NotEqual;
  context.Fail("unknown condition mode \"" + mode + "\"");
}
}  // namespace

int AnimatorController::ParameterIndex(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::StateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::filesystem::path& file) {
  std::ifstream stream(file);
  // With exceptions off, a syntax error or an unreadable file gives a discarded value, which the
  // object check below rejects.
  const nlohmann::json document = nlohmann::json::parse(stream, nullptr, false);
  LoadContext context(file.string());
  if (!document.is_object()) context.Fail("not a JSON object");
  auto controller = std::make_shared<AnimatorController>();
  for (const auto& entry : List(document, "parameters", context)) {
    Parameter parameter{Name(entry, "name", context), ParameterType(Name(entry, "type", context), context),
                        0.0f};
    // Lookups return the first match, so a second parameter of the same name could never be
    // reached.
    if (controller->ParameterIndex(parameter.name) >= 0)
      context.Fail("parameter \"" + parameter.name + "\" declared twice");
    if (entry.contains("default")) {
      const auto& value = entry["default"];
      if (!value.is_number() && !value.is_boolean())
        context.Fail("parameter \"" + parameter.name + "\": bad default");
      // Defaults of every type are kept as a float: true becomes 1, false 0.
      parameter.defaultValue = value.is_boolean() ? (value.get<bool>() ? 1.0f : 0.0f) : value.get<float>();
    }
    controller->parameters_.push_back(std::move(parameter));
  }
  auto parameterIndex = [&](const std::string& name) {
    const int index = controller->ParameterIndex(name);
    if (index < 0) context.Fail("unknown parameter \"" + name + "\"");
    return index;
  };
  for (const auto& entry : List(document, "states", context)) {
    State state{Name(entry, "name", context), nullptr, Number(entry, "speed", 1.0f, context), -1};
    if (controller->StateIndex(state.name) >= 0) context.Fail("state \"" + state.name + "\" declared twice");
    // A missing or null clip leaves the state without one.
    if (entry.contains("clip") && !entry["clip"].is_null()) {
      try {
        state.clip = AssetDatabase::Get().Load<AnimationClip>(Name(entry, "clip", context));
      } catch (const LoadError& error) {
        // Failing again through this context reports the clip's error as a failure of the
        // controller being loaded.
        context.Fail(error.what());
      }
    }
    if (entry.contains("speedParameter"))
      state.speedParameter = parameterIndex(Name(entry, "speedParameter", context));
    controller->states_.push_back(std::move(state));
  }
  // defaultState_ stays 0 when the file names none, so index 0 has to exist.
  if (controller->states_.empty()) context.Fail("a controller needs at least one state");
  // StateIndex answers -1 for an unknown name, the same value as kAnyState. Without this check a
  // misspelt "from" would become an any-state transition.
  auto stateIndex = [&](const std::string& name) {
    const int index = controller->StateIndex(name);
    if (index < 0) context.Fail("unknown state \"" + name + "\"");
    return index;
  };
  if (document.contains("defaultState"))
    controller->defaultState_ = stateIndex(Name(document, "defaultState", context));
  for (const auto& entry : List(document, "transitions", context)) {
    Transition transition;
    const std::string from = Name(entry, "from", context);
    transition.from = from == "Any" ? kAnyState : stateIndex(from);
    transition.to = stateIndex(Name(entry, "to", context));
    if (entry.contains("hasExitTime"))
      FieldCodec<bool>::Read(entry["hasExitTime"], transition.hasExitTime, context);
    if (entry.contains("canTransitionToSelf"))
      FieldCodec<bool>::Read(entry["canTransitionToSelf"], transition.canTransitionToSelf, context);
    transition.exitTime = Number(entry, "exitTime", 1.0f, context);
    transition.duration = Number(entry, "duration", 0.0f, context);
    if (transition.duration < 0.0f || transition.exitTime < 0.0f)
      context.Fail("negative exit time or duration");
    for (const auto& condition : List(entry, "conditions", context)) {
      const std::string name = Name(condition, "parameter", context);
      const int parameter = parameterIndex(name);
      // Without a mode, a bool or trigger condition means "is set"; an int or float condition must
      // name its mode, since Mode rejects If for it.
      std::string mode = "If";
      if (condition.contains("mode")) FieldCodec<std::string>::Read(condition["mode"], mode, context);
      transition.conditions.push_back({parameter,
                                       Mode(mode, controller->parameters_[parameter].type, name, context),
                                       Number(condition, "threshold", 0.0f, context)});
    }
    controller->transitions_.push_back(std::move(transition));
  }
  return controller;
}

}  // namespace Engine
