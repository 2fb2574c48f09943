#pragma once
// Engine::AnimatorController: the state machine an Animator runs, read from JSON.
//
// File: {"parameters": [{"name": "Hit", "type": "Trigger" | "Bool" | "Int" | "Float", "default": v}],
//        "defaultState": "Idle",
//        "states": [{"name": "Idle", "clip": "animations/x.clip.json", "speed": 1,
//                    "speedParameter": "MoveSpeed"}],
//        "transitions": [{"from": "Idle" | "Any", "to": "Walk", "hasExitTime": false, "exitTime": 0.9,
//                         "duration": 0.1, "canTransitionToSelf": false,
//                         "conditions": [{"parameter": "IsMoving", "mode": "If", "threshold": 0}]}]}
// Condition modes: If / IfNot (bools and triggers), Greater / Less (floats and ints), Equals /
// NotEqual (ints). A parameter, state or clip that does not exist, or a mode that does not fit the
// parameter's type, fails the load naming the file and the name. Any-state transitions are checked
// before the current state's, each list in file order.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

enum class AnimatorParameterType : std::uint8_t { Trigger, Bool, Int, Float };
enum class ConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

class AnimatorController : public Asset {
 public:
  static constexpr int kAnyState = -1;

  struct Parameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f;
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be null: an empty state
    float speed = 1.0f;
    int speedParameter = -1;
  };
  struct Condition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
  };
  struct Transition {
    int from = kAnyState;
    int to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of the source state
    float duration = 0.0f;  // seconds
    bool canTransitionToSelf = false;
  };

  static std::shared_ptr<AnimatorController> Load(const std::filesystem::path& file);

  [[nodiscard]] const std::vector<Parameter>& parameters() const { return parameters_; }
  [[nodiscard]] const std::vector<State>& states() const { return states_; }
  [[nodiscard]] const std::vector<Transition>& transitions() const { return transitions_; }
  [[nodiscard]] int defaultState() const { return defaultState_; }
  [[nodiscard]] int ParameterIndex(std::string_view name) const;
  [[nodiscard]] int StateIndex(std::string_view name) const;

 private:
  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  int defaultState_ = 0;
};

}  // namespace Engine
