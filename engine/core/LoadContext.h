#pragma once
// Engine::LoadContext: where a scene or template loader is, for references and error messages.
//
// Fail() throws a LoadError naming the file, the object, the component and the field being read, down to
// the member of a nested record or the item of a list ("game.playerMaxLevel", "levels[2].damage").
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/LoadError.h"

namespace Engine {

class GameObject;

class LoadContext {
 public:
  // Extends the field path by a member name or a list index while a nested value is read. The path only
  // feeds messages, so readers that hold the context as const may extend it.
  class FieldScope {
   public:
    FieldScope(const LoadContext& context, std::string_view member);
    FieldScope(const LoadContext& context, std::size_t index);
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;
    ~FieldScope() { context_.field_.resize(length_); }

   private:
    const LoadContext& context_;
    std::size_t length_;
  };

  explicit LoadContext(std::string file) : file_(std::move(file)) {}

  void setObject(std::string name) {
    object_ = std::move(name);
    component_.clear();
    field_.clear();
  }
  void setComponent(std::string name) {
    component_ = std::move(name);
    field_.clear();
  }
  void setField(std::string name) { field_ = std::move(name); }
  [[nodiscard]] const std::string& file() const { return file_; }

  void AddObject(long long localId, GameObject* object);
  // The object with this id in the file being loaded; fails when there is none.
  [[nodiscard]] GameObject* ResolveObject(long long localId) const;

  [[noreturn]] void Fail(const std::string& what) const;

 private:
  std::string file_;
  std::string object_;
  std::string component_;
  mutable std::string field_;
  std::map<long long, GameObject*> objects_;
};

}  // namespace Engine
