#pragma once
// Engine::TypeBuilder<T> and ENGINE_REGISTER_TYPE: how a component type describes itself.
//
// Beside the class, in its .cpp and inside its namespace, write one line:
//   ENGINE_REGISTER_TYPE(Player, Engine::Behaviour);
// and, if it has scene-data fields or named messages, a static member in the class:
//   static void Describe(Engine::TypeBuilder<Player>& type) {
//     type.field("m_maxHealth", &Player::m_maxHealth).message("StartSpawning", &Player::StartSpawning);
//   }
// The type's scene-data name is the class name as written in the macro. A type is abstract (cannot be
// created from scene data) when it is abstract in C++ or has no default constructor.
#include <string>
#include <type_traits>

#include "engine/core/FieldCodec.h"

namespace Engine {

namespace Detail {
template <typename A>
A MessageArgAs(const MessageArg& argument) {
  using Plain = std::remove_cvref_t<A>;
  if (const Plain* exact = std::get_if<Plain>(&argument)) return *exact;
  if constexpr (std::is_arithmetic_v<Plain>) {
    if (const int* i = std::get_if<int>(&argument)) return static_cast<Plain>(*i);
    if (const float* f = std::get_if<float>(&argument)) return static_cast<Plain>(*f);
    if (const bool* b = std::get_if<bool>(&argument)) return static_cast<Plain>(*b);
  }
  return Plain{};
}
}  // namespace Detail

template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeDescriptor& descriptor) : descriptor_(descriptor), fields_(descriptor.fields) {}

  template <typename M>
  TypeBuilder& field(std::string name, M T::*member) {
    fields_.field(std::move(name), member);
    return *this;
  }

  TypeBuilder& message(std::string name, void (T::*operation)()) {
    descriptor_.messages.push_back({std::move(name), [operation](void* owner, const MessageArg&) {
                                      (static_cast<T*>(owner)->*operation)();
                                    }});
    return *this;
  }

  template <typename A>
  TypeBuilder& message(std::string name, void (T::*operation)(A)) {
    descriptor_.messages.push_back({std::move(name), [operation](void* owner, const MessageArg& argument) {
                                      (static_cast<T*>(owner)->*operation)(Detail::MessageArgAs<A>(argument));
                                    }});
    return *this;
  }

 private:
  TypeDescriptor& descriptor_;
  FieldList<T> fields_;
};

template <typename T, typename Base>
struct TypeRegistration {
  explicit TypeRegistration(const char* name) {
    TypeDescriptor& descriptor = TypeRegistry::Get().Add(name);
    if constexpr (!std::is_void_v<Base>) {
      static_assert(std::is_base_of_v<Base, T>, "the registered base must be a base of the type");
      descriptor.baseGetter = [] { return TypeOf<Base>::descriptor; };
    }
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      descriptor.factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    descriptor.owner = [](Component* component) { return static_cast<void*>(static_cast<T*>(component)); };
    if constexpr (requires(TypeBuilder<T> & builder) { T::Describe(builder); }) {
      TypeBuilder<T> builder(descriptor);
      T::Describe(builder);
    }
    TypeOf<T>::descriptor = &descriptor;
  }
};

}  // namespace Engine

#define ENGINE_REGISTER_TYPE(Type, Base)                                                              \
  [[maybe_unused]] static const ::Engine::TypeRegistration<Type, Base> engineTypeRegistration##Type { \
#Type                                                                                             \
  }
