#pragma once
// Engine::LoadContext: where a scene or template loader is, for references and error messages.
//
// Fail() throws a LoadError naming the file, the object, the component and the field being read.
#include <map>
#include <string>

#include "engine/core/LoadError.h"

namespace Engine {

class GameObject;

class LoadContext {
 public:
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
  std::string field_;
  std::map<long long, GameObject*> objects_;
};

}  // namespace Engine
