#pragma once
// Engine::UI::ContentSizeFitter: sizes its object's box to the preferred size of what it holds (the
// layout group on the same object, else a Text), per axis when that axis is set to PreferredSize.
// Runs at the start of the object's layout, so the box is final before its children lay out.
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

namespace Engine::UI {

class RectTransform;

enum class FitMode : std::uint8_t { Unconstrained, PreferredSize };

class ContentSizeFitter : public Behaviour {
 public:
  void setFit(FitMode horizontal, FitMode vertical) {
    m_horizontalFit = horizontal;
    m_verticalFit = vertical;
  }
  void Fit(RectTransform& box) const;

  static void Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.field("m_horizontalFit", &ContentSizeFitter::m_horizontalFit)
        .field("m_verticalFit", &ContentSizeFitter::m_verticalFit);
  }

 private:
  FitMode m_horizontalFit = FitMode::Unconstrained;
  FitMode m_verticalFit = FitMode::Unconstrained;
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::FitMode> {
  static constexpr EnumEntry<UI::FitMode> entries[] = {{UI::FitMode::Unconstrained, "Unconstrained"},
                                                       {UI::FitMode::PreferredSize, "PreferredSize"}};
};
