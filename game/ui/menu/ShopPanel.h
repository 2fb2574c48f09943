#pragma once
// Game::UI::ShopPanel: the shop, a panel of the main menu with tabs of items. Characters, weapons,
// power-up levels and upgrade levels cost diamonds and are bought after a PurchaseConfirmationPopup;
// crate packs cost coins, are bought at once and opened one after another in the CrateRewardPopup.
//
// A purchase: the item's buy event names it; the panel reads the price from the catalogue and, when the
// balance is short, logs "ShopPanel - Not enought hard currency" (or soft), shakes that balance
// ("VibeHardCurrency" / "VibeSoftCurrency") and shows the "not enough" line, changing nothing. Otherwise it
// asks (diamonds) and, on the first accept of that opening, checks the price and the offer again (the item
// may be owned, or the balance spent, by then), unlocks, charges, refreshes the items and the balances,
// reports "Shop:<Kind>:<Id>" and saves. A crate pack's crates are drawn and granted one by one (each draw
// sees the rewards of the crates before it) and saved before the first one is shown, so leaving the shop
// during the reveal loses nothing.
//
// Tutorial: until the tutorial is done the panel gives the tutorial's coins (once), shows
// m_tutorialBuyCrate (the welcome crate's offer; its price never takes the balance below 0) and, after that
// crate was opened, m_tutorialEnd, whose button ends the tutorial.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"
#include "game/types/Identifiers.h"
#include "game/ui/AUIPanel.h"
#include "game/ui/menu/CrateHelper.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Engine::UI {
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Game::UI {

class MainMenuUIManager;

class ShopPanel : public AUIPanel {
 public:
  static constexpr std::int32_t kFirstTab = 4;
  static constexpr float kNotEnoughSeconds = 2.0f;

  struct ItemsTab {
    static inline Engine::Event<std::int32_t> onOpenTab;
    std::int32_t id = 0;
    std::string title;
    Engine::Ref<Engine::UI::Toggle> navButton;
    Engine::Ref<Engine::GameObject> scrollView;

    void OnNavButtonPressed(bool value) const {
      if (value) onOpenTab.Raise(id);
    }
    template <typename L>
    static void DescribeFields(L& l) {
      l.field("title", &ItemsTab::title)
          .field("navButton", &ItemsTab::navButton)
          .field("scrollView", &ItemsTab::scrollView);
    }
  };

  static inline Engine::Event<bool, bool, bool, bool, bool> onUpdateRequired;

  Engine::Ref<Engine::UI::Text> m_tabTitle;
  std::vector<ItemsTab> m_itemsTabs;
  Engine::Ref<Engine::GameObject> m_tutorialBuyCrate;
  Engine::Ref<Engine::GameObject> m_tutorialEnd;
  Engine::Ref<PushButton> m_tutorialEndButton;
  Engine::Ref<Engine::Animator> m_animator;
  Engine::Ref<Engine::UI::Text> m_notEnoughText;

  static void Describe(Engine::TypeBuilder<ShopPanel>& type);
  static void Update(bool freeCoins, bool characters, bool weapons, bool powerUps, bool upgrades);

  void Awake() override;
  void OnDestroy() override;

  [[nodiscard]] std::int32_t currentTab() const { return currentTab_; }
  [[nodiscard]] const std::vector<Helpers::CrateHelper::Crate>& pendingCrates() const {
    return pendingCrates_;
  }

  void UpdateShop(bool freeCoins, bool characters, bool weapons, bool powerUps, bool upgrades);
  void OpenTab(std::int32_t tabId);

  void OnBuyCharacter(Types::CharacterId id);
  void OnBuyWeapon(Types::WeaponId id);
  void OnBuyPowerUp(Types::PowerUpId id, std::int32_t level);
  void OnBuyUpgrade(Types::UpgradeId id, std::int32_t level);
  void OnBuyCrate(Types::CrateShopItemId id);
  void BuyCharacter();
  void BuyWeapon();
  void BuyPowerUp();
  void BuyUpgrade();
  void BuyCrate();
  void OpenCrate();
  void OnCrateUnlockDone();
  void OnNotEnoughtHardCurrency();
  void OnNotEnoughtSoftCurrency();
  void OnTutorialRewardPopupClosed();
  void OnTutorialEndClosed();

 private:
  // A diamond purchase asks first; confirm runs once, on the first accept of this opening.
  void AskToBuy(const std::string& itemName, std::int32_t price, void (ShopPanel::*confirm)());
  // True when the diamonds cover `price`; otherwise the refusal (log line, shake, message).
  bool CanPayHard(std::int32_t price);
  // Charges and finishes a diamond purchase whose unlock was done.
  void CompleteHardPurchase(std::int32_t price, const std::string& eventName);
  void ShowNotEnough(const std::string& term);
  void StartTutorial();
  Engine::Routine OpenNextCrateLater();
  Engine::Routine HideNotEnoughLater();

  std::int32_t currentTab_ = kFirstTab;
  Types::CharacterId pendingCharacterId_{};
  Types::WeaponId pendingWeaponId_{};
  Types::PowerUpId pendingPowerUpId_{};
  std::int32_t pendingPowerUpLevel_ = 0;
  Types::UpgradeId pendingUpgradeId_{};
  std::int32_t pendingUpgradeLevel_ = 0;
  Types::CrateShopItemId pendingCrateId_{};
  std::vector<Helpers::CrateHelper::Crate> pendingCrates_;

  std::vector<Engine::Subscription> subscriptions_;
  Engine::Subscription confirmed_, crateClosed_, tutorialEndClicked_, tutorialRewardClosed_;
  Engine::RoutineHandle notEnoughHide_;
};

}  // namespace Game::UI
