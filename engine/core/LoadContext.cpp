#include "engine/core/LoadContext.h"

namespace Engine {

void LoadContext::AddObject(long long localId, GameObject* object) {
  if (!objects_.emplace(localId, object).second) Fail("the id " + std::to_string(localId) + " is used twice");
}

GameObject* LoadContext::ResolveObject(long long localId) const {
  auto found = objects_.find(localId);
  if (found == objects_.end()) Fail("references the missing object id " + std::to_string(localId));
  return found->second;
}

void LoadContext::Fail(const std::string& what) const {
  std::string message = file_;
  if (!object_.empty()) message += ": object \"" + object_ + "\"";
  if (!component_.empty()) message += ", component \"" + component_ + "\"";
  if (!field_.empty()) message += ", field \"" + field_ + "\"";
  throw LoadError(message + ": " + what);
}

}  // namespace Engine
