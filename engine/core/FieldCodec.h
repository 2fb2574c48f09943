/*
 * Picks a JSON reader for a C++ type at compile time: each FieldCodec specialisation pairs a
 * FieldKind with a static Read that checks a value and stores it. FieldList turns member pointers
 * into FieldDescriptors whose closures run those codecs on an untyped owner, so fields of mixed
 * types can be handled by name. The struct codec closes the loop by building such a list from
 * DescribeFields and applying it, which lets structs and lists nest. Mismatches go to
 * LoadContext::Fail, which the readers expect not to return.
 */
#pragma once
// Engine::FieldCodec<T>: reads one scene-data value of type T from JSON, strictly.
//
// Supported: int and other integers, float/double, bool, std::string, enumerations (by name when
// EnumNames is specialised, or by number), glm::vec2 ([x, y]), Color ([r, g, b(, a)] or "#RRGGBB(AA)"),
// AnimationCurve ([[time, value(, inTangent, outTangent)], ...]), LayerMask (a number or a list of layer
// names), AssetRef<T> (an asset path or null), Ref<T> ({"ref": id} or null; a component type is looked up
// on the referenced object), EventBinding ({"target": {"ref": id}, "component": type, "method": name,
// "argument": value}), std::vector of any of these, and structs that declare
// `static void DescribeFields(Engine::FieldList<S>&)`. A value of the wrong type fails with a message.
#include <glm/vec2.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/EventBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Ref.h"
#include "engine/core/TagsAndLayers.h"
#include "engine/core/TypeDescriptor.h"

namespace Engine {

// Left undefined, so a field type without a codec fails to compile. The second parameter carries
// the enable_if_t conditions that rule a specialisation out when T does not fit.
template <typename T, typename = void>
struct FieldCodec;

// Declared early because the struct specialisation's constraint names FieldList<S> ahead of the
// class definition.
template <typename S>
class FieldList;

namespace Detail {
Color ParseColor(const nlohmann::json& value, const LoadContext& context);
AnimationCurve ParseCurve(const nlohmann::json& value, const LoadContext& context);
LayerMask ParseLayerMask(const nlohmann::json& value, const LoadContext& context);
MessageArg ParseMessageArg(const nlohmann::json& value, const LoadContext& context);
long long ParseRefId(const nlohmann::json& value, const LoadContext& context);
void ApplyFieldList(const std::vector<FieldDescriptor>& fields, void* owner, const nlohmann::json& values,
                    const LoadContext& context);
}  // namespace Detail

// bool is kept out because it counts as an integral type but has its own codec. The range is that
// of T: for std::uint8_t, 255 passes while 256 and -1 fail.
template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static constexpr FieldKind kind = FieldKind::Int;
  static void Read(const nlohmann::json& value, T& out, const LoadContext& context) {
    if (!value.is_number_integer()) context.Fail("expected a whole number");
    // The JSON library stores a parsed non-negative number as unsigned, so its full 64-bit range
    // is compared here without passing through a signed type.
    if (value.is_number_unsigned()) {
      const auto n = value.get<unsigned long long>();
      if (n > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
        context.Fail("number out of range");
      out = static_cast<T>(n);
      return;
    }
    const auto n = value.get<long long>();
    // The maximum is compared as unsigned, and only once n > 0 is known, because the maximum of a
    // 64-bit unsigned T does not fit in long long.
    if (n < static_cast<long long>(std::numeric_limits<T>::min()) ||
        (n > 0 &&
         static_cast<unsigned long long>(n) > static_cast<unsigned long long>(std::numeric_limits<T>::max())))
      context.Fail("number out of range");
    out = static_cast<T>(n);
  }
};

// Whole numbers are accepted as well, so 2 reads as 2.0.
template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static constexpr FieldKind kind = FieldKind::Float;
  static void Read(const nlohmann::json& value, T& out, const LoadContext& context) {
    if (!value.is_number()) context.Fail("expected a number");
    out = value.get<T>();
  }
};

// Only JSON true and false count; 0 and 1 are refused.
template <>
struct FieldCodec<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
  static void Read(const nlohmann::json& value, bool& out, const LoadContext& context) {
    if (!value.is_boolean()) context.Fail("expected true or false");
    out = value.get<bool>();
  }
};

template <>
struct FieldCodec<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
  static void Read(const nlohmann::json& value, std::string& out, const LoadContext& context) {
    if (!value.is_string()) context.Fail("expected a string");
    out = value.get<std::string>();
  }
};

// A name is looked up in EnumNames, while a number goes through the codec of the underlying type.
// The number must fit that type but is not compared with the named values.
template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr FieldKind kind = FieldKind::Enum;
  static void Read(const nlohmann::json& value, E& out, const LoadContext& context) {
    using U = std::underlying_type_t<E>;
    if (value.is_string()) {
      if constexpr (NamedEnum<E>) {
        if (auto parsed = EnumFromString<E>(value.get<std::string>())) {
          out = *parsed;
          return;
        }
        context.Fail("unknown value \"" + value.get<std::string>() + "\"");
      } else {
        context.Fail("expected a number for this enumeration");
      }
    }
    U raw{};
    FieldCodec<U>::Read(value, raw, context);
    out = static_cast<E>(raw);
  }
};

template <>
struct FieldCodec<glm::vec2> {
  static constexpr FieldKind kind = FieldKind::Vector2;
  static void Read(const nlohmann::json& value, glm::vec2& out, const LoadContext& context) {
    // The size is tested before the elements, so value[0] and value[1] exist by the time they are
    // read.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
      context.Fail("expected [x, y]");
    out = {value[0].get<float>(), value[1].get<float>()};
  }
};

template <>
struct FieldCodec<Color> {
  static constexpr FieldKind kind = FieldKind::Color;
  static void Read(const nlohmann::json& value, Color& out, const LoadContext& context) {
    out = Detail::ParseColor(value, context);
  }
};

template <>
struct FieldCodec<AnimationCurve> {
  static constexpr FieldKind kind = FieldKind::Curve;
  static void Read(const nlohmann::json& value, AnimationCurve& out, const LoadContext& context) {
    out = Detail::ParseCurve(value, context);
  }
};

template <>
struct FieldCodec<LayerMask> {
  static constexpr FieldKind kind = FieldKind::LayerMask;
  static void Read(const nlohmann::json& value, LayerMask& out, const LoadContext& context) {
    out = Detail::ParseLayerMask(value, context);
  }
};

template <typename T>
struct FieldCodec<AssetRef<T>> {
  static constexpr FieldKind kind = FieldKind::Asset;
  static void Read(const nlohmann::json& value, AssetRef<T>& out, const LoadContext& context) {
    if (value.is_null()) {
      out = {};
      return;
    }
    if (!value.is_string()) context.Fail("expected an asset path");
    // A LoadError from the asset is passed on through `context`, so it is reported as a failure of
    // this field.
    try {
      out.path = value.get<std::string>();
      out.asset = AssetDatabase::Get().Load<T>(out.path);
    } catch (const LoadError& error) {
      context.Fail(error.what());
    }
  }
};

template <typename T>
struct FieldCodec<Ref<T>> {
  static constexpr FieldKind kind = FieldKind::ObjectRef;
  static void Read(const nlohmann::json& value, Ref<T>& out, const LoadContext& context) {
    if (value.is_null()) {
      out = nullptr;
      return;
    }
    GameObject* object = context.ResolveObject(Detail::ParseRefId(value, context));
    if constexpr (std::is_same_v<T, GameObject>) {
      out = object;
    } else {
      // Takes the first match on the object, so the object's components must be attached before
      // references to them are read.
      T* component = object->GetComponent<T>();
      if (!component)
        context.Fail("the referenced object \"" + object->name() + "\" has no component of the field's type");
      out = component;
    }
  }
};

template <>
struct FieldCodec<EventBinding> {
  static constexpr FieldKind kind = FieldKind::EventBinding;
  static void Read(const nlohmann::json& value, EventBinding& out, const LoadContext& context);
};

template <typename T>
struct FieldCodec<std::vector<T>> {
  static constexpr FieldKind kind = FieldKind::List;
  static void Read(const nlohmann::json& value, std::vector<T>& out, const LoadContext& context) {
    if (!value.is_array()) context.Fail("expected a list");
    // The fresh list replaces the old one: nothing is appended, [] empties the field, and a
    // failing element leaves `out` as it was. T must be default-constructible.
    std::vector<T> items(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      const LoadContext::FieldScope scope(context, i);
      FieldCodec<T>::Read(value[i], items[i], context);
    }
    out = std::move(items);
  }
};

// Chosen for a type with a static DescribeFields that accepts a FieldList<S>. Read is defined
// further down because it needs the complete FieldList.
template <typename S>
requires requires(FieldList<S>& list) {
  S::DescribeFields(list);
}
struct FieldCodec<S> {
  static constexpr FieldKind kind = FieldKind::Struct;
  static void Read(const nlohmann::json& value, S& out, const LoadContext& context);
};

// The fields of a struct or component type, described once with member pointers.
template <typename S>
class FieldList {
 public:
  // Keeps a reference, so the vector must outlive this builder.
  explicit FieldList(std::vector<FieldDescriptor>& fields) : fields_(fields) {}

  // Appends a descriptor for one member and returns the list for chaining. The closures capture
  // the member pointer and no object, so one descriptor serves any number of owners, provided each
  // really is an S.
  template <typename M>
  FieldList& field(std::string name, M S::*member) {
    FieldDescriptor descriptor;
    descriptor.name = std::move(name);
    descriptor.kind = FieldCodec<M>::kind;
    descriptor.load = [member](void* owner, const nlohmann::json& value, const LoadContext& context) {
      FieldCodec<M>::Read(value, static_cast<S*>(owner)->*member, context);
    };
    // `decode` parses once and answers an assigner that can write the value into many owners,
    // hence the need for a copyable M. It starts from M{}, so fields omitted from a nested struct
    // get their defaults, whereas `load` keeps the owner's current ones.
    if constexpr (std::is_copy_constructible_v<M> && std::is_copy_assignable_v<M> &&
                  std::is_default_constructible_v<M>) {
      descriptor.decode = [member](const nlohmann::json& value, const LoadContext& context) {
        M decoded{};
        FieldCodec<M>::Read(value, decoded, context);
        return FieldDescriptor::Assign([member, decoded = std::move(decoded)](void* owner) {
          static_cast<S*>(owner)->*member = decoded;
        });
      };
    }
    if constexpr (std::is_same_v<M, Color>) {
      descriptor.setColor = [member](void* owner, const Color& color) {
        static_cast<S*>(owner)->*member = color;
      };
    }
    if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M>) {
      descriptor.setNumber = [member](void* owner, float number) {
        M& target = static_cast<S*>(owner)->*member;
        if constexpr (std::is_same_v<M, bool>) {
          // Exactly 0.5 gives false.
          target = number > 0.5f;
        } else if constexpr (std::is_floating_point_v<M>) {
          target = static_cast<M>(number);
        } else {
          // The cast truncates, so half is added away from zero first to round to the nearest: 2.4
          // becomes 2.9 and gives 2, 2.5 becomes 3.0 and gives 3, -2.5 becomes -3.0 and gives -3.
          target = static_cast<M>(static_cast<long long>(number >= 0 ? number + 0.5f : number - 0.5f));
        }
      };
      // float holds whole numbers exactly only up to 2^24, so a larger integer may come back
      // rounded: 16777217 reads as 16777216.
      descriptor.getNumber = [member](const void* owner) {
        return static_cast<float>(static_cast<const S*>(owner)->*member);
      };
    }
    fields_.push_back(std::move(descriptor));
    return *this;
  }

 private:
  std::vector<FieldDescriptor>& fields_;
};

template <typename S>
requires requires(FieldList<S>& list) {
  S::DescribeFields(list);
}
void FieldCodec<S>::Read(const nlohmann::json& value, S& out, const LoadContext& context) {
  // Built on the first read of each S and reused afterwards, as the descriptors depend on the type
  // and not on the value.
  static const std::vector<FieldDescriptor> fields = [] {
    std::vector<FieldDescriptor> list;
    FieldList<S> builder(list);
    S::DescribeFields(builder);
    return list;
  }();
  if (!value.is_object()) context.Fail("expected an object of fields");
  // Working on a copy keeps omitted fields and leaves `out` untouched on failure. With x = 1, y =
  // 2 and the data {"x": 5}, the result is x = 5, y = 2.
  S parsed = out;
  Detail::ApplyFieldList(fields, &parsed, value, context);
  out = std::move(parsed);
}

}  // namespace Engine
