/*
 * Takes a crate from the first tap to the close button. Taps on the box raise m_tapPower to the
 * threshold, which starts Spark; Spark ends by starting Reveal, and each accepted tap on the
 * reward starts Reveal again until the list is empty. revealing_ is the lock shared by the burst
 * and the reveals: it keeps a tap from starting a second routine that consumes m_crate.rewardList.
 * Configure has to run before the first tap, because it supplies the crate and resets the
 * counters.
 */
#include "game/ui/ARewardBoxPopup.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameAssets.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/presentation/SoundsManager.h"
#include "game/ui/PushButton.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(ARewardBoxPopup, AClosablePopup);

namespace {

using Types::UnlockableKind;

using Widgets::Fire;
using Widgets::LoadSprite;
using Widgets::SetSprite;
using Widgets::SetText;
using Widgets::Show;
using Widgets::Translate;

void SetLoop(const Engine::Ref<Engine::Animator>& ref, bool loop) {
  if (Engine::Animator* animator = ref.get()) animator->SetBool("loop", loop);
}

// The level term and the number stay apart: "LV" is the same in every language.
std::string LevelText(std::int32_t level) {
  return "LV" + std::to_string(level);
}

}  // namespace

void ARewardBoxPopup::Describe(Engine::TypeBuilder<ARewardBoxPopup>& type) {
  type.field("m_rewardBox", &ARewardBoxPopup::m_rewardBox)
      .field("m_rewardBackGround", &ARewardBoxPopup::m_rewardBackGround)
      .field("m_boxImage", &ARewardBoxPopup::m_boxImage)
      .field("m_rewardItemName", &ARewardBoxPopup::m_rewardItemName)
      .field("m_rewardItemLevel", &ARewardBoxPopup::m_rewardItemLevel)
      .field("m_rewardWeaponImage", &ARewardBoxPopup::m_rewardWeaponImage)
      .field("m_rewardItemImage", &ARewardBoxPopup::m_rewardItemImage)
      .field("m_toolTipText", &ARewardBoxPopup::m_toolTipText)
      .field("m_cratePopUpAnimator", &ARewardBoxPopup::m_cratePopUpAnimator)
      .field("m_lightRayAnimator", &ARewardBoxPopup::m_lightRayAnimator)
      .field("m_sparkBallAnimators", &ARewardBoxPopup::m_sparkBallAnimators)
      .field("m_hitBoxPS", &ARewardBoxPopup::m_hitBoxPS);
}

void ARewardBoxPopup::Awake() {
  AClosablePopup::Awake();
  // The handlers capture this, so their subscriptions are kept in members and end in OnDestroy. A
  // button not set in the scene simply gets no handler.
  if (PushButton* box = m_rewardBox.get()) boxClicked_ = box->onClick.Subscribe([this] { OnTapBox(); });
  if (PushButton* item = m_rewardBackGround.get())
    itemClicked_ = item->onClick.Subscribe([this] { OnTapItem(); });
}

void ARewardBoxPopup::OnEnable() {
  AClosablePopup::OnEnable();
  // The popup object is reused, so whatever the last crate left visible has to be hidden again.
  // The crate arrives later, in Configure, so nothing here may depend on m_crate.
  Show(m_rewardItemName, false);
  Show(m_rewardBackGround, false);
  Show(m_rewardWeaponImage, false);
  Show(m_rewardItemImage, false);
  Show(m_rewardItemLevel, false);
  Show(m_closeButton, false);
  Show(m_toolTipText, true);
  SetText(m_toolTipText, Translate("CRATE_TAP"));
  revealing_ = false;
}

void ARewardBoxPopup::Update() {
  if (!Engine::Input::GetKeyDown(Engine::KeyCode::Space)) return;
  Engine::GameObject* selected = Engine::UI::UiSystem::Get().eventSystem().selected();
  for (const Engine::Ref<PushButton>* button : {&m_rewardBox, &m_rewardBackGround, &m_closeButton})
    if (PushButton* target = button->get();
        target && selected == &target->gameObject() && target->isActiveAndEnabled()) {
      // A selected button that has been hidden ignores Space. The selection was read once before
      // the loop, so a handler that moves it can't cause a second press in the same frame.
      target->OnClick();
      return;
    }
}

void ARewardBoxPopup::OnDestroy() {
  boxClicked_.Reset();
  itemClicked_.Reset();
  AClosablePopup::OnDestroy();
}

void ARewardBoxPopup::Configure(Crate crate) {
  m_crate = std::move(crate);
  const auto kind = static_cast<std::size_t>(m_crate.id);
  if (Engine::Animator* animator = m_cratePopUpAnimator.get())
    animator->SetInteger("boxType", static_cast<int>(m_crate.id));
  // at() throws for a crate id without an entry; an entry with no states leaves the box image as
  // it was.
  const auto& states = GameManager::assets().crateBoxes.at(kind).states;
  if (!states.empty()) SetSprite(m_boxImage, states.front());
  m_tapPower = 0;
  m_opened = false;
  revealing_ = false;
  // Reveal uses this count as the spark ball index, so it restarts with each crate.
  revealed_ = 0;
  Select(m_rewardBox.get());
}

// The scaled ratio is truncated: with 4 states and a threshold of 5, 3 taps give 0.6 * 3 = 1.8,
// state 1, and 4 taps give 2.4, state 2. The guard avoids a division by zero and, for no states, a
// clamp whose upper bound would be below its lower one.
int ARewardBoxPopup::DamageState(float taps, float tapPowerToOpen, int states) {
  if (tapPowerToOpen <= 0 || states <= 0) return 0;
  const int state = static_cast<int>(taps / tapPowerToOpen * static_cast<float>(states - 1));
  return std::clamp(state, 0, states - 1);
}

void ARewardBoxPopup::OnTapBox() {
  m_tapPower += 1;
  // Taps after the burst still count in m_tapPower, but must not start Spark again.
  if (m_opened) return;
  const float tapPowerToOpen = GameManager::config().crates.tapPowerToOpen;
  // With a threshold of 5, four taps damage the box and the fifth bursts it.
  if (m_tapPower < tapPowerToOpen) {
    if (Engine::ParticleSystem* particles = m_hitBoxPS.get()) particles->Play();
    SetLoop(m_lightRayAnimator, true);
    Fire(m_cratePopUpAnimator, "Shake");
    if (Audio::SoundsManager::isInitialized()) Audio::SoundsManager::PlayCrateHitSound();
    const auto& states = GameManager::assets().crateBoxes.at(static_cast<std::size_t>(m_crate.id)).states;
    const int state = DamageState(m_tapPower, tapPowerToOpen, static_cast<int>(states.size()));
    // DamageState answers 0 for an empty list too, so the list is tested before it is indexed.
    if (!states.empty()) SetSprite(m_boxImage, states[static_cast<std::size_t>(state)]);
    return;
  }
  // The name is made visible but blank; ShowFirstReward fills it in.
  Show(m_rewardItemName, true);
  SetText(m_rewardItemName, "");
  Fire(m_cratePopUpAnimator, "ExplodeBox");
  SetLoop(m_lightRayAnimator, false);
  // Taken before Spark starts and released at the end of the first Reveal, so taps on the reward
  // are ignored for the whole burst.
  revealing_ = true;
  StartRoutine(Spark());
  if (Audio::SoundsManager::isInitialized()) Audio::SoundsManager::PlayCrateExplodeSound();
  m_opened = true;
}

Engine::Routine ARewardBoxPopup::Spark() {
  const std::size_t count = m_crate.rewardList.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (Engine::Animator* ball = SparkBall(i)) ball->SetTrigger("Show");
    co_await Engine::Wait::RealSeconds{kSparkInterval};
  }
  // For 3 rewards the loop takes 0.3 s and this wait 0.75 + 0.45 = 1.2 s, so the first reveal
  // starts about 1.5 s after the burst.
  co_await Engine::Wait::RealSeconds{kBurstWait + kBurstWaitPerReward * static_cast<float>(count)};
  // No reward is on show yet, so there is nothing to hide first.
  StartRoutine(Reveal(false));
}

void ARewardBoxPopup::OnTapItem() {
  // A reveal in progress (or still to come after the burst) owns the list; a tap now would reveal twice.
  if (revealing_ || m_crate.rewardList.empty()) return;
  revealing_ = true;
  StartRoutine(Reveal(true));
}

Engine::Routine ARewardBoxPopup::Reveal(bool hidePrevious) {
  if (hidePrevious) {
    Fire(m_cratePopUpAnimator, "HideReward");
    Show(m_rewardBackGround, false);
    co_await Engine::Wait::RealSeconds{kHideRewardWait};
  }
  if (m_crate.rewardList.empty()) {  // an empty crate still ends with its close button
    revealing_ = false;
    OnLastRewardItemReaveled();
    co_return;
  }
  // The list shrinks from the front while revealed_ grows, so revealed_ is the original index of
  // the front reward: after two reveals, the third reward lowers ball 2.
  if (Engine::Animator* ball = SparkBall(revealed_)) ball->SetTrigger("Down");
  co_await Engine::Wait::RealSeconds{kBallDownWait};

  SetText(m_toolTipText, "");
  Fire(m_cratePopUpAnimator, "ShowReward");
  Fire(m_lightRayAnimator, "Burst");
  Show(m_rewardBackGround, true);
  // ShowFirstReward only turns on the parts its reward uses. Without this reset a weapon after a
  // power-up would keep the old image and level.
  Show(m_rewardWeaponImage, false);
  Show(m_rewardItemImage, false);
  Show(m_rewardItemLevel, false);
  ShowFirstReward();
  // Removed only once shown, since ShowFirstReward reads the front. From here the list holds just
  // the rewards still to come, which is what the check below and OnTapItem rely on.
  m_crate.rewardList.erase(m_crate.rewardList.begin());
  ++revealed_;
  co_await Engine::Wait::RealSeconds{kRevealWait};

  revealing_ = false;
  if (!m_crate.rewardList.empty()) {
    SetText(m_toolTipText, Translate("CRATE_NEXT_REWARD"));
    Select(m_rewardBackGround.get());
  } else {
    OnLastRewardItemReaveled();
  }
}

// Needs a non-empty list, which Reveal checks before calling. An id outside its asset table throws
// from at().
void ARewardBoxPopup::ShowFirstReward() {
  const GameAssets& assets = GameManager::assets();
  const GameDatas& datas = GameManager::datas();
  const Helpers::CrateHelper::CrateReward& reward = m_crate.rewardList.front();
  const auto id = static_cast<std::size_t>(reward.id);
  switch (reward.type) {
    case UnlockableKind::Weapon: {
      const auto& weapon = assets.weapons.at(id);
      SetText(m_rewardItemName, Translate(weapon.name));
      SetSprite(m_rewardWeaponImage, weapon.gfxs.UIPreview);
      Show(m_rewardWeaponImage, true);
      break;
    }
    case UnlockableKind::PowerUp: {
      const auto& powerUp = assets.powerUps.at(id);
      SetText(m_rewardItemName, Translate(powerUp.name));
      SetSprite(m_rewardItemImage, powerUp.gfxs.UIPreview);
      Show(m_rewardItemImage, true);
      // Power-up levels count from 0; the level shown counts from 1.
      const std::int32_t level =
          reward.grantedLevel >= 0 ? reward.grantedLevel : datas.powerUps().at(id).m_level;
      Show(m_rewardItemLevel, true);
      SetText(m_rewardItemLevel, LevelText(level + 1));
      break;
    }
    case UnlockableKind::Upgrade: {
      const auto& upgrade = assets.upgrades.at(id);
      SetText(m_rewardItemName, Translate(upgrade.name));
      SetSprite(m_rewardItemImage, upgrade.preview);
      Show(m_rewardItemImage, true);
      // A negative grantedLevel falls back to the level held in GameDatas, as for power-ups.
      // Upgrade levels are shown unchanged, so 2 reads LV2.
      const std::int32_t level =
          reward.grantedLevel >= 0 ? reward.grantedLevel : datas.upgrades().at(id).m_level;
      Show(m_rewardItemLevel, true);
      SetText(m_rewardItemLevel, LevelText(level));
      break;
    }
    case UnlockableKind::HardCurrency: {
      const auto& pack = assets.diamondsPack.at(id);
      SetText(m_rewardItemName, "+" + std::to_string(pack.diamondAmount) + " " + Translate("DIAMONDS"));
      SetSprite(m_rewardItemImage, pack.preview);
      Show(m_rewardItemImage, true);
      break;
    }
  }
}

void ARewardBoxPopup::OnLastRewardItemReaveled() {
  Show(m_toolTipText, false);
  Show(m_closeButton, true);
  // The reward stays on screen but has nothing left to give, so the selection moves on to the
  // button that ends the popup.
  Select(m_closeButton.get());
}

// A popup that is not active in the scene leaves the selection of the screen on show alone.
void ARewardBoxPopup::Select(PushButton* button) const {
  if (button && gameObject().activeInHierarchy())
    Engine::UI::UiSystem::Get().eventSystem().SetSelected(&button->gameObject());
}

// Null for an index past the last ball or an unset entry; callers then skip the trigger but keep
// their waits.
Engine::Animator* ARewardBoxPopup::SparkBall(std::size_t index) const {
  return index < m_sparkBallAnimators.size() ? m_sparkBallAnimators[index].get() : nullptr;
}

}  // namespace Game::UI
