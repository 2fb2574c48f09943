#pragma once
// Game::UI::CrateSampleSceneManager: the controller of the crate sample scene ("samples/CrateSample"),
// which opens crates the way the shop does: it draws one (the tutorial crate, a forced gold one or a random
// kind, by m_crate), grants it to the player data (saved at once), opens the CrateRewardPopup with it and,
// each time the popup closes, the next one two frame ends later. The player data are the real ones of the
// data folder: run it with --data-dir on a folder of its own.
#include <cstdint>

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/ASceneManager.h"

namespace Game::UI {

class CrateSampleSceneManager : public ASceneManager {
 public:
  enum class CrateChoice : std::int32_t { Tutorial = 0, Gold, Random };
  CrateChoice m_crate = CrateChoice::Gold;

  static void Describe(Engine::TypeBuilder<CrateSampleSceneManager>& type);

  void Start() override;

 private:
  void OpenNextCrate();
  Engine::Routine OpenAfterTwoFrameEnds();

  Engine::Subscription popupClosed_;
};

}  // namespace Game::UI

template <>
struct Engine::EnumNames<Game::UI::CrateSampleSceneManager::CrateChoice> {
  using E = Game::UI::CrateSampleSceneManager::CrateChoice;
  static constexpr EnumEntry<E> entries[] = {
      {E::Tutorial, "Tutorial"}, {E::Gold, "Gold"}, {E::Random, "Random"}};
};
