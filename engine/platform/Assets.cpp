/*
 * Keeps the asset root in one function-local static, built on first use, which the getter, the
 * setter and Path all share.
 */
#include "engine/platform/Assets.h"

#include <utility>

namespace Engine {

std::filesystem::path& Assets::storage() {
  static std::filesystem::path root{QUILLMOOR_ASSET_DIR};
  return root;
}

const std::filesystem::path& Assets::root() {
  return storage();
}

void Assets::setRoot(std::filesystem::path root) {
  storage() = std::move(root);
}

std::filesystem::path Assets::Path(std::string_view relative) {
  return storage() / std::filesystem::path(relative);
}

}  // namespace Engine
