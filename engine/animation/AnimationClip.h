#pragma once
// Engine::AnimationClip: keyed values over time, written onto an object tree, plus timed events.
//
// File (JSON): {"length": s, "loop": bool, "frameRate": fps,
//   "curves":   [{"path": "Child/Sub", "component": "SpriteRenderer", "field": "m_sortingOrder",
//                 "interpolation": "linear" | "constant" | "smooth", "keys": [[time, value], ...]}],
//   "colors":   [{"path": "", "component": "SpriteRenderer", "field": "m_color",
//                 "keys": [[time, [r, g, b, a]], ...]}],            (linear per channel)
//   "discrete": [{"path": "", "component": "SpriteRenderer", "field": "m_sprite",
//                 "keys": [[time, value], ...]} or "frames": [value, ...] at frameRate],
//   "events":   [{"time": s, "function": "EndJump", "argument": value}]}
// Curves drive numeric fields through the type registry (TypeDescriptor::SetNumber) or, with component
// "Transform", the local "position.x", "position.y", "rotation", "scale.x", "scale.y". Discrete keys
// set any field from its scene-data form (sprite frames are asset paths). "path" names the object
// below the animated one ("" is the object itself). A component type or field that does not exist, or
// does not fit the kind of key, fails the load naming the file and the name.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/MessageArg.h"
#include "engine/core/TypeDescriptor.h"

namespace Engine {

class GameObject;
class Component;

struct AnimationEvent {
  float time = 0.0f;
  std::string function;
  MessageArg argument;
};

class AnimationClip : public Asset {
 public:
  struct Binding {
    std::string path;
    std::string component;  // "Transform" or a registered type name
    std::string field;
  };
  struct NumberTrack {
    Binding target;
    AnimationCurve curve;
    bool stepped = false;  // "constant" interpolation: hold each key's value until the next
  };
  struct ColorTrack {
    Binding target;
    AnimationCurve channels[4];
  };
  struct DiscreteTrack {
    Binding target;
    std::vector<std::pair<float, nlohmann::json>> keys;  // sorted by time
    // Each key's value decoded on its first use, and the field it was decoded for (a derived type may
    // register a field of the same name); an empty setter is a value that could not be decoded.
    mutable std::vector<FieldDescriptor::Assign> assigns;
    mutable std::vector<const FieldDescriptor*> decodedFor;
  };

  static std::shared_ptr<AnimationClip> Load(const std::filesystem::path& file);

  [[nodiscard]] float length() const { return length_; }
  [[nodiscard]] bool loop() const { return loop_; }
  [[nodiscard]] const std::vector<AnimationEvent>& events() const { return events_; }
  [[nodiscard]] const std::vector<NumberTrack>& numberTracks() const { return numbers_; }

  // Writes the values at `time` (seconds, already wrapped or clamped) onto `root` and its children.
  // weight < 1 blends numbers from what the fields hold now; colours and discrete values switch at 0.5.
  void Sample(GameObject& root, float time, float weight = 1.0f) const;
  // Calls an event's function on the behaviours of `target`; a name no behaviour has is logged once
  // per clip and name.
  void Fire(const AnimationEvent& event, GameObject& target) const;

 private:
  void WriteDiscrete(const DiscreteTrack& track, std::size_t key, GameObject& root) const;

  float length_ = 1.0f;
  bool loop_ = true;
  std::vector<NumberTrack> numbers_;
  std::vector<ColorTrack> colors_;
  std::vector<DiscreteTrack> discrete_;
  std::vector<AnimationEvent> events_;
  mutable std::set<std::string, std::less<>> reportedEvents_;  // names already logged as unhandled
};

}  // namespace Engine
