#pragma once
// Engine::AnimationCurve: keyframed float values, evaluated with cubic Hermite segments.
//
// Keys are kept sorted by time. Evaluate() clamps outside the first and last key; an empty curve
// answers 0 and a single key answers its value.
#include <vector>

namespace Engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  [[nodiscard]] float Evaluate(float time) const;
  [[nodiscard]] const std::vector<Keyframe>& keys() const { return keys_; }
  void AddKey(Keyframe key);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace Engine
