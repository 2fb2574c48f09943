/*
 * Keeps a chain of crates going. Start() prepares the game data, marks the scene ready and opens
 * the first crate; each popup's onClosed then starts a routine that waits and calls
 * OpenNextCrate() again. The chain ends when there is no UI manager or no popup to open.
 */
#include "game/ui/CrateSampleSceneManager.h"

#include "engine/core/Wait.h"
#include "game/core/GameManager.h"
#include "game/ui/AUIManager.h"
#include "game/ui/CrateRewardPopup.h"
#include "game/ui/menu/CrateHelper.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(CrateSampleSceneManager, ASceneManager);

void CrateSampleSceneManager::Describe(Engine::TypeBuilder<CrateSampleSceneManager>& type) {
  type.field("m_crate", &CrateSampleSceneManager::m_crate);
}

void CrateSampleSceneManager::Start() {
  // This scene stands in for the start scene: it loads the player data and applies the configuration (the
  // crate counts) to the catalogue.
  GameManager::datas().LoadDatas();
  GameManager::LateInit();
  SetSceneReady();
  OpenNextCrate();
}

void CrateSampleSceneManager::OpenNextCrate() {
  AUIManager* ui = UI();
  if (!ui) return;
  using Helpers::CrateHelper;
  CrateHelper::Crate crate = m_crate == CrateChoice::Tutorial
                                 ? CrateHelper::GetTutorialCrate()
                                 : CrateHelper::GetRandomCrate(m_crate == CrateChoice::Gold);
  CrateHelper::GrantRewards(crate);
  if (CrateRewardPopup* popup = CrateRewardPopup::Open(*ui, crate))
    popupClosed_ = popup->onClosed.Subscribe([this] { StartRoutine(OpenAfterTwoFrameEnds()); });
}

Engine::Routine CrateSampleSceneManager::OpenAfterTwoFrameEnds() {
  // The wait also lets the onClosed callback return before OpenNextCrate() replaces popupClosed_,
  // the subscription that callback belongs to.
  co_await Engine::Wait::EndOfFrame{};
  co_await Engine::Wait::EndOfFrame{};
  OpenNextCrate();
}

}  // namespace Game::UI
