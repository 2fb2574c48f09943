/*
 * Builds the text of load errors and maps the ids of one file to objects. A FieldScope notes the
 * length of the field path before it appends, and its destructor cuts the path back to that
 * length, so nested scopes must end in reverse order of their creation.
 */
#include "engine/core/LoadContext.h"

namespace Engine {

LoadContext::FieldScope::FieldScope(const LoadContext& context, std::string_view member)
    : context_(context), length_(context.field_.size()) {
  if (!context_.field_.empty()) context_.field_ += '.';
  context_.field_ += member;
}

LoadContext::FieldScope::FieldScope(const LoadContext& context, std::size_t index)
    : context_(context), length_(context.field_.size()) {
  context_.field_ += "[" + std::to_string(index) + "]";
}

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
  // The first part that is set follows the file after a colon, later ones after a comma:
  // file.json: object "Hero", field "speed".
  std::string_view separator = ": ";
  const auto name = [&message, &separator](std::string_view kind, const std::string& value) {
    if (value.empty()) return;
    message.append(separator).append(kind).append(" \"").append(value).append("\"");
    separator = ", ";
  };
  name("object", object_);
  name("component", component_);
  name("field", field_);
  throw LoadError(message + ": " + what);
}

}  // namespace Engine
