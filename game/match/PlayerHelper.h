#pragma once
// Game::PlayerHelper: gives bots their random name and character. The names come from the text resource
// "nicknames", read once on first use: split at line feeds, a trailing carriage return removed from each
// piece, empty pieces skipped (so a file saved on another system or ending in a newline never yields an
// empty name). A match draws names unique among its fighters. Without the resource, or with no name in it,
// bots are called "Bot".
#include <string>
#include <string_view>
#include <vector>

#include "game/types/Character.h"

namespace Game {

class PlayerHelper {
 public:
  [[nodiscard]] static const std::vector<std::string>& nicknames();
  // A name drawn from those not in `taken`; with every name taken, a drawn one numbered ("Name 2", …).
  [[nodiscard]] static std::string GetRandomNickname(const std::vector<std::string>& taken);
  [[nodiscard]] static Types::Character::Id GetRandomCharacterID();
  // The names in a resource's text, by the rule above.
  [[nodiscard]] static std::vector<std::string> ParseNicknames(std::string_view text);
};

}  // namespace Game
