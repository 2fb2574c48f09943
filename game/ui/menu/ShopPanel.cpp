/*
 * Turns item clicks into purchases and drives the shop's tabs, crate reveal and tutorial prompts.
 * Item classes raise static events that Awake subscribes to. Each diamond handler stores the
 * choice in a pending field and hands AskToBuy the matching Buy method, which reads that field
 * back once the popup is accepted; these purchases meet again in CompleteHardPurchase. Crates skip
 * the popup and queue in pendingCrates_, which blocks further crate purchases until the reveal has
 * emptied it. Unlocks must come before the item refresh, because items redraw from the owned
 * state.
 */
#include "game/ui/menu/ShopPanel.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/GameManager.h"
#include "game/presentation/SoundsManager.h"
#include "game/ui/AUIManager.h"
#include "game/ui/CrateRewardPopup.h"
#include "game/ui/PushButton.h"
#include "game/ui/UIHardCurrencyUpdater.h"
#include "game/ui/UISoftCurrencyUpdater.h"
#include "game/ui/WidgetHelpers.h"
#include "game/ui/menu/CharacterShopItem.h"
#include "game/ui/menu/CrateShopItem.h"
#include "game/ui/menu/FreeCoinsRewardPopup.h"
#include "game/ui/menu/PowerUpShopItem.h"
#include "game/ui/menu/PurchaseConfirmationPopup.h"
#include "game/ui/menu/UpgradeShopItem.h"
#include "game/ui/menu/WeaponShopItem.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(ShopPanel, AUIPanel);

namespace {

using Helpers::CrateHelper;

// Ids double as positions: the same number indexes the catalogue in Assets() and the player's
// entries in Datas(), so both must keep the order of the enum.
template <typename E>
std::size_t At(E id) {
  return static_cast<std::size_t>(id);
}

GameDatas& Datas() {
  return GameManager::datas();
}

const GameAssets& Assets() {
  return GameManager::assets();
}

}  // namespace

// The quoted names are the keys of the described fields and are separate from the C++ identifiers,
// so renaming a member does not rename its key.
void ShopPanel::Describe(Engine::TypeBuilder<ShopPanel>& type) {
  type.field("m_tabTitle", &ShopPanel::m_tabTitle)
      .field("m_itemsTabs", &ShopPanel::m_itemsTabs)
      .field("m_tutorialBuyCrate", &ShopPanel::m_tutorialBuyCrate)
      .field("m_tutorialEnd", &ShopPanel::m_tutorialEnd)
      .field("m_tutorialEndButton", &ShopPanel::m_tutorialEndButton)
      .field("m_animator", &ShopPanel::m_animator)
      .field("m_notEnoughText", &ShopPanel::m_notEnoughText);
}

// Being static, this lets a caller ask for a refresh without holding a panel. The flags keep the
// order of UpdateShop's parameters; all are bools, so a swapped pair would compile unnoticed.
void ShopPanel::Update(bool freeCoins, bool characters, bool weapons, bool powerUps, bool upgrades) {
  onUpdateRequired.Raise(freeCoins, characters, weapons, powerUps, upgrades);
}

// --- Creation ----------------------------------------------------------------------------------------------

void ShopPanel::Awake() {
  AUIPanel::Awake();
  Widgets::Show(m_notEnoughText, false);
  // Must be subscribed before the first toggle is switched on below, or that tab's onOpenTab would
  // reach nobody and no list would show.
  subscriptions_.push_back(ItemsTab::onOpenTab.Subscribe([this](std::int32_t id) { OpenTab(id); }));
  for (std::size_t i = 0; i < m_itemsTabs.size(); ++i) {
    ItemsTab& tab = m_itemsTabs[i];
    // The id is not a described field; it comes from the position in the list, which is what
    // OpenTab expects back.
    tab.id = static_cast<std::int32_t>(i);
    // The handler captures the index rather than the tab, so it holds no reference into the vector
    // and checks the range again when it runs.
    if (Engine::UI::Toggle* toggle = tab.navButton.get())
      subscriptions_.push_back(toggle->onValueChanged.Subscribe([this, i](bool on) {
        if (i < m_itemsTabs.size()) m_itemsTabs[i].OnNavButtonPressed(on);
      }));
    Widgets::Show(tab.scrollView, false);
  }
  // Needs at least five tabs, since kFirstTab is 4. With fewer, no toggle is switched on here and
  // every list stays hidden until a tab is pressed.
  if (static_cast<std::size_t>(kFirstTab) < m_itemsTabs.size())
    if (Engine::UI::Toggle* toggle = m_itemsTabs[kFirstTab].navButton.get()) toggle->setIsOn(true);

  // These events belong to the item classes, not to single items, so one subscription serves every
  // item of a kind and the id tells which one was pressed.
  subscriptions_.push_back(CharacterShopItem::onClickBuy.Subscribe([this](auto id) { OnBuyCharacter(id); }));
  subscriptions_.push_back(WeaponShopItem::onClickBuy.Subscribe([this](auto id) { OnBuyWeapon(id); }));
  subscriptions_.push_back(PowerUpShopItem::onClickBuy.Subscribe(
      [this](auto id, std::int32_t level) { OnBuyPowerUp(id, level); }));
  subscriptions_.push_back(UpgradeShopItem::onClickBuy.Subscribe(
      [this](auto id, std::int32_t level) { OnBuyUpgrade(id, level); }));
  subscriptions_.push_back(CrateShopItem::onClickBuy.Subscribe([this](auto id) { OnBuyCrate(id); }));
  subscriptions_.push_back(onUpdateRequired.Subscribe(
      [this](bool freeCoins, bool characters, bool weapons, bool powerUps, bool upgrades) {
        UpdateShop(freeCoins, characters, weapons, powerUps, upgrades);
      }));
  // StartTutorial reads the player's data, so it runs only if GameManager is ready by now.
  if (GameManager::isInitialized()) StartTutorial();
}

// The static events outlive the panel and their handlers capture this, so the subscriptions have
// to go before the panel does.
void ShopPanel::OnDestroy() {
  subscriptions_.clear();
  confirmed_.Reset();
  crateClosed_.Reset();
  tutorialEndClicked_.Reset();
  tutorialRewardClosed_.Reset();
  AUIPanel::OnDestroy();
}

// The free-coins video item is not built: it can grant nothing offline, so `freeCoins` has nothing to
// refresh.
void ShopPanel::UpdateShop(bool /*freeCoins*/, bool characters, bool weapons, bool powerUps, bool upgrades) {
  // Each flag refreshes every item of its kind through that class's UpdateItems. Crate items have
  // no flag; BuyCrate refreshes them itself.
  if (characters) CharacterShopItem::UpdateItems();
  if (weapons) WeaponShopItem::UpdateItems();
  if (powerUps) PowerUpShopItem::UpdateItems();
  if (upgrades) UpgradeShopItem::UpdateItems();
}

// An id out of range is ignored and the current tab stays open. The old list is hidden before the
// new one is shown, so reopening the current tab leaves it visible.
void ShopPanel::OpenTab(std::int32_t tabId) {
  if (tabId < 0 || static_cast<std::size_t>(tabId) >= m_itemsTabs.size()) return;
  // currentTab_ starts at kFirstTab even when the list is shorter, hence the check before it is
  // used as an index.
  if (static_cast<std::size_t>(currentTab_) < m_itemsTabs.size())
    Widgets::Show(m_itemsTabs[static_cast<std::size_t>(currentTab_)].scrollView, false);
  currentTab_ = tabId;
  const ItemsTab& tab = m_itemsTabs[static_cast<std::size_t>(tabId)];
  Widgets::Show(tab.scrollView, true);
  Widgets::SetText(m_tabTitle, Widgets::Translate(tab.title));
}

// --- Diamond purchases
// ---------------------------------------------------------------------------------------

bool ShopPanel::CanPayHard(std::int32_t price) {
  // A balance equal to the price is enough: 50 diamonds buy an item priced 50 and leave 0.
  if (Datas().hardCurrency() >= price) return true;
  OnNotEnoughtHardCurrency();
  return false;
}

// Taking the final step as a member pointer lets all four diamond kinds share one dialog. The
// price serves for the first check and the displayed text only; the Buy method reads it again from
// the catalogue. Without a UI manager or popup nothing is bought.
void ShopPanel::AskToBuy(const std::string& itemName, std::int32_t price, void (ShopPanel::*confirm)()) {
  if (!CanPayHard(price)) return;
  AUIManager* ui = UIManager();
  auto* popup = ui ? ui->OpenPopup<PurchaseConfirmationPopup>(false) : nullptr;
  if (!popup) return;
  popup->Configure(itemName, GameManager::currentCulture().FormatN0(price),
                   PurchaseConfirmationPopup::Currency::Hard);
  // The accept button stays live while the popup hides: only its first press buys.
  confirmed_ = popup->onConfirm.Subscribe([this, confirm] {
    confirmed_.Reset();
    (this->*confirm)();
  });
}

// Subtracts without a check of its own, so the caller must have called CanPayHard and done the
// unlock: 120 diamonds and a price of 50 leave 70. The save comes last so that it holds both the
// unlock and the charge.
void ShopPanel::CompleteHardPurchase(std::int32_t price, const std::string& eventName) {
  Datas().setHardCurrency(Datas().hardCurrency() - price);
  Audio::SoundsManager::PlayPurchaseSound();
  if (AUIManager* ui = UIManager()) ui->CloseActivePopup(false);
  UIHardCurrencyUpdater::TriggerUpdate();
  AnalyticsManager::NewDesignEvent(eventName);
  Datas().SaveDatas();
}

// The id is kept in a member because the confirm step takes no arguments. A character already
// owned ends here without a message.
void ShopPanel::OnBuyCharacter(Types::CharacterId id) {
  pendingCharacterId_ = id;
  if (Datas().characters().at(At(id)).unlocked) return;
  const Types::Character& character = Assets().GetCharacter(static_cast<std::int32_t>(id));
  AskToBuy(character.name, character.hardCurrencyPrice, &ShopPanel::BuyCharacter);
}

void ShopPanel::BuyCharacter() {
  const Types::CharacterId id = pendingCharacterId_;
  const std::int32_t price = Assets().GetCharacter(static_cast<std::int32_t>(id)).hardCurrencyPrice;
  // Ownership is tested first, so an item already owned closes the popup without the "not enough"
  // message. When the balance is short, CanPayHard shows the refusal and the popup closes with
  // nothing changed.
  if (Datas().characters().at(At(id)).unlocked || !CanPayHard(price)) {
    if (AUIManager* ui = UIManager()) ui->CloseActivePopup(false);
    return;
  }
  // The unlock precedes UpdateItems so that the refreshed items already see the character as
  // owned.
  Datas().UnlockCharacter(static_cast<std::int32_t>(id));
  CharacterShopItem::UpdateItems();
  CompleteHardPurchase(price, AnalyticsManager::ShopEventName(id));
}

void ShopPanel::OnBuyWeapon(Types::WeaponId id) {
  pendingWeaponId_ = id;
  const GameAssets::WeaponAsset& weapon = Assets().weapons.at(At(id));
  // A weapon priced 0 or less is not for sale, which matches WeaponShopItem hiding its buy button
  // in that case.
  if (Datas().weapons().at(At(id)).unlocked || weapon.hardCurrencyPrice <= 0) return;
  AskToBuy(weapon.name, weapon.hardCurrencyPrice, &ShopPanel::BuyWeapon);
}

void ShopPanel::BuyWeapon() {
  const Types::WeaponId id = pendingWeaponId_;
  const std::int32_t price = Assets().weapons.at(At(id)).hardCurrencyPrice;
  // Same second check as in BuyCharacter, with the price read anew from the catalogue.
  if (Datas().weapons().at(At(id)).unlocked || !CanPayHard(price)) {
    if (AUIManager* ui = UIManager()) ui->CloseActivePopup(false);
    return;
  }
  Datas().UnlockWeapon(static_cast<std::int32_t>(id));
  WeaponShopItem::UpdateItems();
  CompleteHardPurchase(price, AnalyticsManager::ShopEventName(id));
}

namespace {

// The offered power-up level is still the one above the owned level, and exists.
bool PowerUpLevelOnSale(Types::PowerUpId id, std::int32_t level) {
  // With level 2 owned only level 3 passes, and only if getLevelMax is at least 3. A repeated
  // request for level 3 fails once it is owned, so a level is not charged twice.
  const std::int32_t owned = Datas().powerUps().at(At(id)).m_level;
  return level == owned + 1 &&
         level <= GameManager::config().powerUps.getLevelMax(static_cast<std::int32_t>(id));
}

// The bound is exclusive here, unlike the power-up maximum, because entry 0 stands for "never
// bought". Four entries give levels 1 to 3, so an owner of level 3 is offered nothing more.
bool UpgradeLevelOnSale(Types::UpgradeId id, std::int32_t level) {
  const std::int32_t owned = Datas().upgrades().at(At(id)).m_level;
  return level == owned + 1 && level < static_cast<std::int32_t>(Assets().upgrades.at(At(id)).levels.size());
}

// The level is used directly as an index, so call this only after PowerUpLevelOnSale has accepted
// it.
std::int32_t PowerUpPrice(Types::PowerUpId id, std::int32_t level) {
  return Assets().powerUps.at(At(id)).levels.at(static_cast<std::size_t>(level)).hardCurrencyPrice;
}

// Reads the same entry that UpgradeShopItem::UpdateItem shows as the price. The level must have
// passed UpgradeLevelOnSale first.
std::int32_t UpgradePrice(Types::UpgradeId id, std::int32_t level) {
  return Assets().upgrades.at(At(id)).levels.at(static_cast<std::size_t>(level)).hardCurrencyPrice;
}

}  // namespace

// The level comes from the item that was pressed and may be out of date, so it is compared with
// the owned level before the popup opens.
void ShopPanel::OnBuyPowerUp(Types::PowerUpId id, std::int32_t level) {
  pendingPowerUpId_ = id;
  pendingPowerUpLevel_ = level;
  if (!PowerUpLevelOnSale(id, level)) return;
  // Power-up levels count from 0 but are shown from 1: level 0 reads "Lv1" and level 3 reads
  // "Lv4".
  AskToBuy(Assets().powerUps.at(At(id)).name + " Lv" + std::to_string(level + 1), PowerUpPrice(id, level),
           &ShopPanel::BuyPowerUp);
}

void ShopPanel::BuyPowerUp() {
  const Types::PowerUpId id = pendingPowerUpId_;
  const std::int32_t level = pendingPowerUpLevel_;
  // The order matters: the short circuit keeps PowerUpPrice from indexing a level that is not on
  // sale.
  if (!PowerUpLevelOnSale(id, level) || !CanPayHard(PowerUpPrice(id, level))) {
    if (AUIManager* ui = UIManager()) ui->CloseActivePopup(false);
    return;
  }
  Datas().UnlockPowerUp(static_cast<std::int32_t>(id), level);
  PowerUpShopItem::UpdateItems();
  // The price depends on the level bought, not on the owned level, so reading it after the unlock
  // gives the same amount that was checked.
  CompleteHardPurchase(PowerUpPrice(id, level), AnalyticsManager::ShopEventName(id));
}

void ShopPanel::OnBuyUpgrade(Types::UpgradeId id, std::int32_t level) {
  pendingUpgradeId_ = id;
  pendingUpgradeLevel_ = level;
  if (!UpgradeLevelOnSale(id, level)) return;
  // Shown as it is, unlike power-ups: the first upgrade purchase is already level 1.
  AskToBuy(Assets().upgrades.at(At(id)).name + " Lv" + std::to_string(level), UpgradePrice(id, level),
           &ShopPanel::BuyUpgrade);
}

void ShopPanel::BuyUpgrade() {
  const Types::UpgradeId id = pendingUpgradeId_;
  const std::int32_t level = pendingUpgradeLevel_;
  // As with power-ups, the level is checked before its price is looked up.
  if (!UpgradeLevelOnSale(id, level) || !CanPayHard(UpgradePrice(id, level))) {
    if (AUIManager* ui = UIManager()) ui->CloseActivePopup(false);
    return;
  }
  Datas().UnlockUpgrade(static_cast<std::int32_t>(id), level);
  UpgradeShopItem::UpdateItems();
  CompleteHardPurchase(UpgradePrice(id, level), AnalyticsManager::ShopEventName(id));
}

// --- Crates
// --------------------------------------------------------------------------------------------------

void ShopPanel::OnBuyCrate(Types::CrateShopItemId id) {
  pendingCrateId_ = id;
  if (!pendingCrates_.empty()) return;  // one purchase's crates are still being shown
  const std::int32_t price = Assets().crateShopItems.at(At(id)).softCurrencyPrice;
  // The tutorial crate passes even when the coins are short, so the tutorial cannot get stuck on
  // the balance. Other packs need at least the full price.
  if (id != Types::CrateShopItemId::Tutorial && Datas().softCurrency() < price) {
    OnNotEnoughtSoftCurrency();
    return;
  }
  BuyCrate();
}

// Charges first, then draws, grants and queues the crates. With 30 coins and a tutorial price of
// 50 the balance becomes 0, not -20.
void ShopPanel::BuyCrate() {
  const Types::CrateShopItemId id = pendingCrateId_;
  const GameAssets::CrateShopItemAsset& offer = Assets().crateShopItems.at(At(id));
  // The tutorial crate is charged without the check: its price never takes the balance below zero.
  Datas().setSoftCurrency(std::max(Datas().softCurrency() - offer.softCurrencyPrice, 0));
  Audio::SoundsManager::PlayPurchaseSound();
  if (AUIManager* ui = UIManager()) ui->CloseActivePopup(false);
  UISoftCurrencyUpdater::TriggerUpdate();
  CrateShopItem::UpdateItems();
  AnalyticsManager::NewDesignEvent(AnalyticsManager::ShopEventName(id));
  const bool tutorial = id == Types::CrateShopItemId::Tutorial;
  if (tutorial) Widgets::Show(m_tutorialBuyCrate, false);
  // The tutorial offer yields one crate whatever its numberOfBoxes says. A count of 0 leaves the
  // queue empty, so no popup opens.
  const std::int32_t count = tutorial ? 1 : offer.numberOfBoxes;
  pendingCrates_.clear();
  for (std::int32_t i = 0; i < count; ++i) {
    CrateHelper::Crate crate =
        tutorial ? CrateHelper::GetTutorialCrate() : CrateHelper::GetRandomCrate(false);
    CrateHelper::GrantRewards(crate);  // before the next draw, which then sees these rewards
    pendingCrates_.push_back(std::move(crate));
  }
  // The grants may have changed weapons, power-ups and upgrades, so those items redraw; characters
  // are left as they are.
  UpdateShop(false, false, true, true, true);
  if (!pendingCrates_.empty()) OpenCrate();
  Datas().SaveDatas();
}

// Shows the front crate but leaves it in the queue; OnCrateUnlockDone removes it when the popup
// closes. The queue therefore stays non-empty, and OnBuyCrate refuses, for as long as a crate is
// on screen.
void ShopPanel::OpenCrate() {
  AUIManager* ui = UIManager();
  if (!ui || pendingCrates_.empty()) return;
  CrateRewardPopup* popup = CrateRewardPopup::Open(*ui, pendingCrates_.front());
  if (!popup) {
    pendingCrates_.clear();  // granted already: nothing is lost without the popup
    return;
  }
  crateClosed_ = popup->onClosed.Subscribe([this] { OnCrateUnlockDone(); });
}

// Runs once for each closed popup. For a pack of three the queue goes 3, 2, 1, 0: the first two
// closings schedule the next crate, and the third goes on to the lines below.
void ShopPanel::OnCrateUnlockDone() {
  if (!pendingCrates_.empty()) pendingCrates_.erase(pendingCrates_.begin());
  if (!pendingCrates_.empty()) {
    StartRoutine(OpenNextCrateLater());
    return;
  }
  // BuyCrate refreshed only the coin display, so the diamond display catches up here, after the
  // last crate.
  UIHardCurrencyUpdater::TriggerUpdate();
  // Tests only that the tutorial is unfinished, so the last crate of any pack brings up the end
  // prompt.
  if (!Datas().tutorialDone()) Widgets::Show(m_tutorialEnd, true);
}

// The closing popup finishes its frame first.
Engine::Routine ShopPanel::OpenNextCrateLater() {
  // The queue still holds the next crate during the wait, so no other pack can be bought in
  // between.
  co_await Engine::Wait::EndOfFrame{};
  co_await Engine::Wait::EndOfFrame{};
  OpenCrate();
}

// --- Not enough
// ---------------------------------------------------------------------------------------------

void ShopPanel::OnNotEnoughtHardCurrency() {
  spdlog::info("ShopPanel - Not enought hard currency");
  // The animator is optional: without it the shake is skipped, but the message still appears.
  if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger("VibeHardCurrency");
  ShowNotEnough("NOT_ENOUGH_DIAMONDS");
}

void ShopPanel::OnNotEnoughtSoftCurrency() {
  spdlog::info("ShopPanel - Not enought soft currency");
  if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger("VibeSoftCurrency");
  ShowNotEnough("NOT_ENOUGH_COINS");
}

// The sound plays even when the panel has no text object; the rest needs one.
void ShopPanel::ShowNotEnough(const std::string& term) {
  Audio::SoundsManager::PlayDeniedSound();
  if (!m_notEnoughText) return;
  Widgets::SetText(m_notEnoughText, Widgets::Translate(term));
  Widgets::Show(m_notEnoughText, true);
  // Stops the timer of an earlier refusal. With refusals at 0 s and 1.5 s the text now hides at
  // 3.5 s; the old timer would have hidden it at 2 s.
  StopRoutine(notEnoughHide_);
  notEnoughHide_ = StartRoutine(HideNotEnoughLater());
}

Engine::Routine ShopPanel::HideNotEnoughLater() {
  co_await Engine::Wait::RealSeconds(kNotEnoughSeconds);
  Widgets::Show(m_notEnoughText, false);
}

// --- Tutorial ----------------------------------------------------------------------------------------------

// The coin reward is given once; the invitation to the welcome crate stays until the tutorial ends, so
// leaving the shop before opening it does not lose the crate.
void ShopPanel::StartTutorial() {
  // Both prompts are hidden before the tutorial check, so a player who has finished it sees
  // neither.
  Widgets::Show(m_tutorialBuyCrate, false);
  Widgets::Show(m_tutorialEnd, false);
  if (Datas().tutorialDone()) return;
  if (PushButton* button = m_tutorialEndButton.get())
    tutorialEndClicked_ = button->onClick.Subscribe([this] { OnTutorialEndClosed(); });
  // On a later visit with the coins already given, go straight to the crate invitation.
  if (Datas().firstRewardDone()) {
    OnTutorialRewardPopupClosed();
    return;
  }
  // Called before the popup is requested, so the reward does not depend on a popup that only
  // displays the amount.
  GameManager::ConsumeTutorialReward();
  Audio::SoundsManager::PlayRewardSound();
  AUIManager* ui = UIManager();
  auto* popup = ui ? ui->OpenPopup<FreeCoinsRewardPopup>(false) : nullptr;
  if (!popup) {
    // Without a popup there will be no closing event, so its handler is called directly to bring
    // up the invitation.
    OnTutorialRewardPopupClosed();
    return;
  }
  popup->setCoinsValue(GameManager::config().game.tutorialRewardSoftCurrencyAmount);
  tutorialRewardClosed_ = popup->onClosed.Subscribe([this] { OnTutorialRewardPopupClosed(); });
}

// Updates the coin display only once the popup is gone, or at once when the reward was given
// earlier.
void ShopPanel::OnTutorialRewardPopupClosed() {
  UISoftCurrencyUpdater::TriggerUpdate();
  Widgets::Show(m_tutorialBuyCrate, true);
}

// Once the flag is set, StartTutorial returns early and OnCrateUnlockDone no longer shows the end
// prompt.
void ShopPanel::OnTutorialEndClosed() {
  Widgets::Show(m_tutorialEnd, false);
  tutorialEndClicked_.Reset();
  Datas().setTutorialDone(true);  // saves at once
  GameManager::SaveGameDatas();
}

}  // namespace Game::UI
