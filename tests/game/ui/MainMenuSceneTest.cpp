// The real main menu, reached from the start scene headless over a temporary data folder: purchases in the
// shop (each currency enough and short, owned items, highest levels), the confirmation flow, settings stored
// and applied, the progression reset, back on every panel, purchases surviving a restart, the character
// carousel and the nickname rules.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiModule.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/AudioMixerParameters.h"
#include "game/core/CloudDatasFile.h"
#include "game/core/GameManager.h"
#include "game/input/InputSettings.h"
#include "game/input/TouchLayout.h"
#include "game/ui/CrateRewardPopup.h"
#include "game/ui/PushButton.h"
#include "game/ui/menu/CharacterSelector.h"
#include "game/ui/menu/LanguageSelector.h"
#include "game/ui/menu/LeaveGamePanel.h"
#include "game/ui/menu/MainMenuSceneManager.h"
#include "game/ui/menu/MainMenuUIManager.h"
#include "game/ui/menu/MainPanel.h"
#include "game/ui/menu/PowerUpShopItem.h"
#include "game/ui/menu/PurchaseConfirmationPopup.h"
#include "game/ui/menu/ResetConfirmationPopup.h"
#include "game/ui/menu/SettingsPanel.h"
#include "game/ui/menu/ShopPanel.h"
#include "game/ui/menu/UpgradeShopItem.h"

namespace UiFrameworkTest {
namespace {

using Game::GameDatas;
using Game::GameManager;
using Game::Types::CharacterId;
using Game::Types::CrateShopItemId;
using Game::Types::PowerUpId;
using Game::Types::UpgradeId;
using Game::Types::WeaponId;
using Game::UI::MainMenuSceneManager;
using Game::UI::MainMenuUIManager;
using Game::UI::ShopPanel;

// Each test boots the whole application with its own data folder, and the start scene leads it to
// the menu. Stop and Start may also be called within a test: the folder stays until TearDown, so
// the second run reads what the first one stored.
class MainMenuSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a value that the environment already holds, so a driver chosen
    // outside the test wins.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The process id separates test programs running side by side, the counter the tests within
    // one process: process 4711 gets folders ending in 4711-0, 4711-1 and so on.
    static int counter = 0;
    data_ = std::filesystem::temp_directory_path() /
            ("quillmoor-menu-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // The folder has to exist before the preferences are written, since an ofstream creates no
    // directories, and the preferences have to be there before Start, which reads them on the way
    // to the menu.
    std::filesystem::create_directories(data_);
    // The tutorial is done, the first character chosen: start-up ends in the menu.
    std::ofstream(data_ / "preferences.json") << R"({"TutorialDone": 1, "jbjhbk93085blhb36kb364764": 0})";
    // The lambda asks for the persistent folder only when it is called, so it can be installed
    // here although Start sets the root later.
    GameManager::SetSaveFileFactory(
        [] { return std::make_unique<Game::CloudDatasFile>(Engine::DataFolder::Persistent()); });
    Start();
  }
  // The application goes down before its folder is removed. The factory is shared by the whole
  // process, so it is emptied again or it would reach into the next test.
  void TearDown() override {
    Stop();
    GameManager::SetSaveFileFactory({});
    std::filesystem::remove_all(data_);
  }
  void Start() {
    Engine::AppOptions options;
    options.headless = true;
    options.seed = 3;
    options.windowWidth = 320;
    options.windowHeight = 180;
    application_ = std::make_unique<Engine::Application>(options);
    // Set before Startup, so that what the game loads while starting comes from the temporary
    // folder.
    Engine::DataFolder::SetPersistentRoot(data_);
    application_->AddModule<Engine::InputModule>();
    application_->AddModule<Engine::PhysicsModule>();
    application_->AddModule<Engine::AudioModule>();
    application_->AddModule<Engine::RenderModule>();
    application_->AddModule<Engine::UI::UiModule>();
    ASSERT_TRUE(application_->Startup());
    // The start scene runs first, so there is no menu manager for a while. The null check has to
    // stand before the panel is asked for.
    RunUntil([] { return Menu() && Menu()->UI()->currentPanel(); });
  }
  void Stop() {
    // A test may already have stopped the application itself; TearDown then finds nothing left to
    // do.
    if (!application_) return;
    application_->Shutdown();
    application_.reset();
  }
  template <typename Done>
  void RunUntil(Done done) {
    // The condition is tested before each step, so nothing runs if it already holds, and at most
    // 900 frames pass. It is evaluated once more after the loop, so it must give the same answer
    // when asked twice.
    for (int frame = 0; frame < 900 && !done(); ++frame) ASSERT_TRUE(application_->Step());
    ASSERT_TRUE(done());
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(application_->Step());
  }
  // Looked up on each call instead of being kept, because loading the menu scene again brings a
  // new manager.
  [[nodiscard]] static MainMenuSceneManager* Menu() { return MainMenuSceneManager::current(); }
  [[nodiscard]] static MainMenuUIManager& UI() { return *Menu()->UI(); }
  [[nodiscard]] static GameDatas& Datas() { return GameManager::datas(); }
  [[nodiscard]] static std::string Current() {
    return UI().currentPanel() ? UI().currentPanel()->GetType().name : std::string("none");
  }
  ShopPanel& OpenShop() {
    Menu()->OpenShop();
    Frames(2);
    return *UI().GetPanel<ShopPanel>();
  }
  // The cast gives null both without a popup and with one of another type. An open crate reward
  // therefore counts as no confirmation.
  [[nodiscard]] static Game::UI::PurchaseConfirmationPopup* ActiveConfirmation() {
    return dynamic_cast<Game::UI::PurchaseConfirmationPopup*>(UI().activePopup());
  }
  // Closes whatever popup is up and lets it finish hiding.
  void CloseAnyPopup() {
    UI().CloseActivePopup(true);
    Frames(30);
  }
  // Flushing first puts the events recorded so far into the file. A file that cannot be read
  // counts as empty text, so searches in it find nothing.
  [[nodiscard]] std::string Analytics() const {
    Game::AnalyticsManager::Flush();
    return Engine::DataFolder(data_).Read("analytics.jsonl").value_or("");
  }

  std::filesystem::path data_;
  std::unique_ptr<Engine::Application> application_;
};

// Counts matches that do not overlap, as the search goes on behind each hit: "aa" is found twice
// in "aaaa". The part must not be empty, or the search would never move on. Callers include the
// closing quote, so that "Level1" does not also match a longer name.
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}

// Turns an id into the index of its entry in the asset and player data tables. Plain levels pass
// through it too and must not be negative, since -1 would become the largest index.
template <typename E>
std::size_t At(E id) {
  return static_cast<std::size_t>(id);
}

// Every case starts from reset player data with its own balances, buys through the shop panel,
// accepts the confirmation if one opens, and then compares balances, data and the saved state.
TEST_F(MainMenuSceneTest, PurchasesChargeOnlyWhatIsAffordableAndOnSale) {
  struct Case {
    const char* name;
    std::int32_t diamonds, coins;
    // Runs after the reset and the balances, so a case can first bring the player data into the
    // state it needs.
    std::function<void(ShopPanel&)> buy;
    bool asks;  // a confirmation opens (diamond purchases only)
    // A negative diamondsAfter leaves the diamonds unchecked; the cases that open a crate use -1
    // for this.
    std::int32_t diamondsAfter, coinsAfter;
    std::function<bool()> holds;  // what the player data hold afterwards
  };
  // Prices come from the loaded assets, so the expectations follow when a price changes. The fixed
  // balances of 100 and 1000 still have to cover the items bought with them.
  const auto& assets = GameManager::assets();
  // Read from fresh player data. The loop resets the data before each case, so the level owned
  // there has to be the same for speedUpNext to be the next one on sale.
  const std::int32_t speedUpOwned = Datas().powerUps()[At(PowerUpId::SpeedUp)].m_level;
  const std::int32_t speedUpNext = speedUpOwned + 1;
  const std::int32_t speedUpPrice =
      assets.powerUps[At(PowerUpId::SpeedUp)].levels[At(speedUpNext)].hardCurrencyPrice;
  const std::int32_t highestShield = GameManager::config().powerUps.getLevelMax(At(PowerUpId::Shield));
  // Upgrades count from 1, with 0 standing for never bought, so the first purchase is priced by
  // levels[1].
  const std::int32_t chestPrice = assets.upgrades[At(UpgradeId::ChestCapacity)].levels[1].hardCurrencyPrice;
  const std::int32_t giraf = assets.GetCharacter(At(CharacterId::Giraf)).hardCurrencyPrice;
  const std::int32_t uzi = assets.weapons[At(WeaponId::Uzi)].hardCurrencyPrice;
  const std::int32_t smallPack = assets.crateShopItems[At(CrateShopItemId::Level1)].softCurrencyPrice;
  // The cases that are one short need real prices: a price of 0 would give a balance of -1, and
  // for the diamonds also an expected value that switches the check off.
  ASSERT_GT(giraf, 0);
  ASSERT_GT(smallPack, 0);
  ASSERT_EQ(assets.weapons[At(WeaponId::Pistol)].hardCurrencyPrice, 0);
  // The id is copied into the returned check, which runs long after this call has ended, and the
  // player data are read only at that time.
  const auto character = [](CharacterId id) {
    return [id] { return Datas().characters()[At(id)].unlocked; };
  };
  const Case cases[] = {
      {"character, exactly enough", giraf, 0, [](ShopPanel& s) { s.OnBuyCharacter(CharacterId::Giraf); },
       true, 0, 0, character(CharacterId::Giraf)},
      {"character, one diamond short", giraf - 1, 0,
       [](ShopPanel& s) { s.OnBuyCharacter(CharacterId::Giraf); }, false, giraf - 1, 0,
       [&] { return !character(CharacterId::Giraf)(); }},
      {"character already owned", 100, 0, [](ShopPanel& s) { s.OnBuyCharacter(CharacterId::Cat); }, false,
       100, 0, character(CharacterId::Cat)},
      {"weapon", 100, 0, [](ShopPanel& s) { s.OnBuyWeapon(WeaponId::Uzi); }, true, 100 - uzi, 0,
       [] { return Datas().weapons()[At(WeaponId::Uzi)].unlocked; }},
      {"free weapon is not sold", 100, 0, [](ShopPanel& s) { s.OnBuyWeapon(WeaponId::Pistol); }, false, 100,
       0, [] { return Datas().weapons()[At(WeaponId::Pistol)].unlocked; }},
      {"next power-up level", 100, 0, [&](ShopPanel& s) { s.OnBuyPowerUp(PowerUpId::SpeedUp, speedUpNext); },
       true, 100 - speedUpPrice, 0,
       [&] { return Datas().powerUps()[At(PowerUpId::SpeedUp)].m_level == speedUpNext; }},
      {"power-up at its highest level", 100, 0,
       [&](ShopPanel& s) {
         Datas().UnlockPowerUp(At(PowerUpId::Shield), highestShield);
         // Saved here so that the preparation does not leave the data dirty; the check after the
         // purchase would otherwise see this change and not the shop's.
         Datas().SaveDatas();
         s.OnBuyPowerUp(PowerUpId::Shield, highestShield);
       },
       false, 100, 0, [&] { return Datas().powerUps()[At(PowerUpId::Shield)].m_level == highestShield; }},
      {"first upgrade level", 100, 0, [](ShopPanel& s) { s.OnBuyUpgrade(UpgradeId::ChestCapacity, 1); }, true,
       100 - chestPrice, 0, [] { return Datas().upgrades()[At(UpgradeId::ChestCapacity)].m_level == 1; }},
      {"complete upgrade", 1000, 0,
       [](ShopPanel& s) {
         // Level 1 is already the last one for this upgrade. The 1000 diamonds make sure that the
         // refusal comes from the level and not from the price.
         Datas().UnlockUpgrade(At(UpgradeId::StartWithWeapon), 1);
         Datas().SaveDatas();
         s.OnBuyUpgrade(UpgradeId::StartWithWeapon, 1);
       },
       false, 1000, 0, [] { return Datas().upgrades()[At(UpgradeId::StartWithWeapon)].m_level == 1; }},
      {"crate pack, exactly enough coins", 0, smallPack,
       [](ShopPanel& s) { s.OnBuyCrate(CrateShopItemId::Level1); }, false, -1, 0,
       [] { return dynamic_cast<Game::UI::CrateRewardPopup*>(UI().activePopup()) != nullptr; }},
      {"crate pack, one coin short", 0, smallPack - 1,
       [](ShopPanel& s) { s.OnBuyCrate(CrateShopItemId::Level1); }, false, 0, smallPack - 1,
       [] { return UI().activePopup() == nullptr; }},
      {"welcome crate without coins", 0, 0, [](ShopPanel& s) { s.OnBuyCrate(CrateShopItemId::Tutorial); },
       false, -1, 0, [] { return dynamic_cast<Game::UI::CrateRewardPopup*>(UI().activePopup()) != nullptr; }},
  };
  ShopPanel& shop = OpenShop();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset comes first because the balances are written over it, and the save comes last so
    // that the data are not dirty when the purchase starts.
    Datas().ResetCloudDatas();
    Datas().setHardCurrency(c.diamonds);
    Datas().setSoftCurrency(c.coins);
    Datas().SaveDatas();
    c.buy(shop);
    // No frame runs between the purchase and this look, nor between the accept and the balance
    // checks: the popup opens and the purchase is booked within the calls themselves.
    auto* confirmation = ActiveConfirmation();
    EXPECT_EQ(confirmation != nullptr, c.asks);
    if (confirmation) confirmation->confirmButton()->OnClick();
    if (c.diamondsAfter >= 0) {
      EXPECT_EQ(Datas().hardCurrency(), c.diamondsAfter);
    }
    EXPECT_EQ(Datas().softCurrency(), c.coinsAfter);
    EXPECT_TRUE(c.holds());
    EXPECT_FALSE(Datas().dirty()) << "a purchase saves; a refusal changes nothing";
    // Closing also ends a crate's reveal, after which no crate may be left pending. The next case
    // needs a screen without a popup, as the pack that is one coin short expects none.
    CloseAnyPopup();
    EXPECT_TRUE(shop.pendingCrates().empty());
  }
  // The table's last refusal is the crate pack one coin short. The welcome crate after it
  // succeeds, and the text has to outlast that.
  EXPECT_TRUE(UI().GetPanel<ShopPanel>()->m_notEnoughText->gameObject().activeSelf())
      << "the last refusal is still on screen";
  // One event for each sale and none for a refusal: the Giraf and the Level1 pack are each tried
  // twice in the table but logged once. The keys are compared letter by letter, so their spelling
  // must match what the game writes.
  const std::string events = Analytics();
  EXPECT_EQ(Occurrences(events, "\"Shop:Weapon:Uzi\""), 1u);
  EXPECT_EQ(Occurrences(events, "\"Shop:Charater:Giraf\""), 1u);
  EXPECT_EQ(Occurrences(events, "\"Shop:Crate:Level1\""), 1u);
  EXPECT_EQ(Occurrences(events, "\"Shop:Crate:Tutorial\""), 1u);
}

TEST_F(MainMenuSceneTest, AConfirmationBuysOncePerOpeningAndChecksThePriceAgain) {
  ShopPanel& shop = OpenShop();
  const std::int32_t uzi = GameManager::assets().weapons[At(WeaponId::Uzi)].hardCurrencyPrice;
  // Enough for three purchases, so a double charge would show instead of being refused: at a price
  // of 30, the 90 must become 60 after the accepted purchase, not 30.
  Datas().setHardCurrency(3 * uzi);

  // Declined: nothing changes, and the next opening asks again.
  shop.OnBuyWeapon(WeaponId::Uzi);
  ASSERT_NE(ActiveConfirmation(), nullptr);
  EXPECT_EQ(ActiveConfirmation()->m_itemNameText->text(), "Uzi");
  EXPECT_TRUE(ActiveConfirmation()->m_hardCurrencyGameObject->activeSelf());
  EXPECT_FALSE(ActiveConfirmation()->m_softCurrencyGameObject->activeSelf());
  ActiveConfirmation()->declineButton()->OnClick();
  // Gives the popup time to finish hiding before the same item is asked for again.
  Frames(30);
  EXPECT_EQ(Datas().hardCurrency(), 3 * uzi);
  EXPECT_FALSE(Datas().weapons()[At(WeaponId::Uzi)].unlocked);

  // Accepted twice while it hides: charged once.
  shop.OnBuyWeapon(WeaponId::Uzi);
  // The pointer is kept so that both clicks reach the same popup, even if it no longer counts as
  // the active one after the first.
  auto* popup = ActiveConfirmation();
  ASSERT_NE(popup, nullptr);
  popup->confirmButton()->OnClick();
  popup->confirmButton()->OnClick();
  Frames(30);
  EXPECT_EQ(Datas().hardCurrency(), 2 * uzi);
  EXPECT_EQ(Occurrences(Analytics(), "\"Shop:Weapon:Uzi\""), 1u);

  // The diamonds went elsewhere while it asked: refused at the accept, nothing charged.
  shop.OnBuyWeapon(WeaponId::Shotgun);
  // The popup opens only if the two Uzi prices left over cover the Shotgun. The balance then drops
  // to 1 behind the open popup, so only a check made at the accept can refuse.
  ASSERT_NE(ActiveConfirmation(), nullptr);
  Datas().setHardCurrency(1);
  ActiveConfirmation()->confirmButton()->OnClick();
  Frames(30);
  EXPECT_EQ(Datas().hardCurrency(), 1);
  EXPECT_FALSE(Datas().weapons()[At(WeaponId::Shotgun)].unlocked);
  EXPECT_EQ(UI().activePopup(), nullptr);

  // A power-up's and an upgrade's first level are named with " Lv1".
  Datas().setHardCurrency(1000);
  shop.OnBuyUpgrade(UpgradeId::CoinsDrop, 1);
  ASSERT_NE(ActiveConfirmation(), nullptr);
  EXPECT_EQ(ActiveConfirmation()->m_itemNameText->text(), "Coin drops Lv1");
  CloseAnyPopup();
}

// Upgrades and power-ups number their levels differently, and both stop offering a purchase at the
// top. The test covers an upgrade never bought, one partly bought and a finished power-up.
TEST_F(MainMenuSceneTest, LevelItemsShowTheLevelOnOfferAndAnUpgradeNeverBoughtShowsTheUnlockText) {
  OpenShop();
  Game::UI::UpgradeShopItem::UpdateItems();  // a refresh must not turn "Unlock" into "LV 1"
  for (auto* item : Engine::World::Get().FindObjectsOfType<Game::UI::UpgradeShopItem>()) {
    const std::int32_t owned = Datas().upgrades()[At(item->m_upgradeId)].m_level;
    // The data folder is new, so no upgrade is owned and each item has to show the unlock text in
    // place of a level.
    ASSERT_EQ(owned, 0);
    EXPECT_TRUE(item->m_unlockText->gameObject().activeSelf());
    EXPECT_FALSE(item->m_levelValueText->gameObject().activeSelf());
    EXPECT_TRUE(item->m_buyButton->gameObject().activeSelf());
  }
  Datas().UnlockUpgrade(At(UpgradeId::HeartDrop), 2);
  Datas().UnlockPowerUp(At(PowerUpId::Vampirisme),
                        GameManager::config().powerUps.getLevelMax(At(PowerUpId::Vampirisme)));
  // Both unlocks are done before the refresh, so that the items read the new levels.
  Game::UI::UpgradeShopItem::UpdateItems();
  Game::UI::PowerUpShopItem::UpdateItems();
  for (auto* item : Engine::World::Get().FindObjectsOfType<Game::UI::UpgradeShopItem>()) {
    if (item->m_upgradeId != UpgradeId::HeartDrop) continue;
    // An upgrade item shows the level on offer: 2 owned makes it 3, written as it is.
    EXPECT_EQ(item->level(), 3);
    EXPECT_EQ(item->m_levelValueText->text(), "LV 3");
  }
  for (auto* item : Engine::World::Get().FindObjectsOfType<Game::UI::PowerUpShopItem>()) {
    if (item->m_powerUpId != PowerUpId::Vampirisme) continue;
    // There is no level above the highest, so the item stays on the owned one. Power-up levels are
    // stored from 0 but shown from 1: a highest level of 4 reads "LV 5".
    const std::int32_t highest = GameManager::config().powerUps.getLevelMax(At(PowerUpId::Vampirisme));
    EXPECT_EQ(item->level(), highest) << "the owned level stays shown";
    EXPECT_EQ(item->m_levelValueText->text(), "LV " + std::to_string(highest + 1));
    EXPECT_FALSE(item->m_buyButton->gameObject().activeSelf());
  }
}

// Follows each setting from its control to the player data, the mixer or the input settings, then
// to the stored preferences, and back to the control when the panel is opened again.
TEST_F(MainMenuSceneTest, SettingsAreStoredAppliedAndShownAgain) {
  Menu()->OpenSettings();
  Frames(2);
  auto* settings = UI().GetPanel<Game::UI::SettingsPanel>();
  ASSERT_EQ(UI().currentPanel(), settings);
  // setValue and setIsOn notify their listeners, so the values are expected in the player data
  // below without a frame in between.
  settings->m_musicSlider->setValue(0.25f);
  settings->m_sfxSlider->setValue(0.5f);
  settings->m_soundToggle->setIsOn(false);
  settings->m_fixedSticksToggle->setIsOn(true);
  settings->m_stickSizeSlider->setValue(1.5f);
  settings->m_leftHandedToggle->setIsOn(true);
  // A toggle's index is the stored difficulty: turning on number 2 stores 2, and the group turns
  // number 1 off.
  ASSERT_EQ(settings->m_botDifficultyToggles.size(), 3u);
  EXPECT_TRUE(settings->m_botDifficultyToggles[1]->isOn()) << "Normal until chosen otherwise";
  settings->m_botDifficultyToggles[2]->setIsOn(true);
  EXPECT_FALSE(settings->m_botDifficultyToggles[1]->isOn()) << "one difficulty at a time";
  EXPECT_EQ(Datas().botDifficulty(), 2);
  EXPECT_FLOAT_EQ(Datas().musicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(Datas().sfxVolume(), 0.5f);
  EXPECT_FALSE(Datas().soundActive());
  EXPECT_TRUE(Datas().fixedSticks());
  // The mixer works in decibels, so the slider's 0.25 is converted before the comparison. This
  // holds although the sound toggle is off: muting leaves this parameter at the slider's value.
  EXPECT_EQ(GameManager::mixer().GetFloat("MusicVolume"), GameDatas::VolumeToDecibels(0.25f));
  const auto input = Game::Input::InputSettings::Current();
  EXPECT_FLOAT_EQ(input.stickSize, 1.5f);
  EXPECT_TRUE(input.leftHanded);

  UI().Back();  // leaving the panel saves
  Frames(2);
  EXPECT_EQ(Current(), "MainPanel");
  EXPECT_FALSE(Datas().dirty());
  const Engine::DataFolder folder(data_);
  // A second Preferences object loads the file itself, so these checks prove what was written and
  // not what the game holds in memory.
  Engine::Preferences stored(folder);
  ASSERT_TRUE(stored.Load());
  EXPECT_FLOAT_EQ(stored.GetFloat(GameDatas::PlayerPrefKey::MusicVolume), 0.25f);
  EXPECT_EQ(stored.GetInt(GameDatas::PlayerPrefKey::BotDifficulty), 2);

  // Without a notification the 1.0 stays on the slider and is not stored, so the 0.25 below can
  // only come from the panel reading the data again.
  settings->m_musicSlider->SetValueWithoutNotify(
      1.0f);  // whatever it showed, reopening shows the stored value
  Menu()->OpenSettings();
  Frames(2);
  EXPECT_FLOAT_EQ(settings->m_musicSlider->value(), 0.25f);
  EXPECT_FALSE(settings->m_soundToggle->isOn());
  EXPECT_FLOAT_EQ(settings->m_stickSizeSlider->value(), 1.5f);
  EXPECT_TRUE(settings->m_botDifficultyToggles[2]->isOn());
  EXPECT_FALSE(settings->m_botDifficultyToggles[0]->isOn());
}

// The reset has to reach three places: progress, settings and the touch layout, which is saved
// separately.
TEST_F(MainMenuSceneTest, ConfirmedResetWipesProgressAndSettingsAndStartsTheTutorial) {
  Datas().setSoftCurrency(1234);
  Datas().setHardCurrency(7);
  Datas().UnlockWeapon(At(WeaponId::Sniper));
  Datas().setMusicVolume(0.3f);
  Game::Input::TouchLayout moved = Game::Input::TouchLayout::Defaults();
  moved.SetShown(Game::Input::TouchLayout::Element::PauseButton, {{0.5f, 0.5f}, 2.0f}, false);
  moved.Save();
  Menu()->OpenSettings();
  Frames(2);
  auto* settings = UI().GetPanel<Game::UI::SettingsPanel>();
  settings->m_resetProgressionButton->OnClick();
  auto* popup = dynamic_cast<Game::UI::ResetConfirmationPopup*>(UI().activePopup());
  ASSERT_NE(popup, nullptr);
  // The leading space pins the whole number, so " 7 diamonds" does not match 17. One weapon is
  // counted although the Pistol is unlocked as well, so the text leaves out what a new player owns
  // anyway.
  const std::string loss = popup->m_lossText->text();
  EXPECT_NE(loss.find("coins"), std::string::npos) << loss;
  EXPECT_NE(loss.find(" 7 diamonds"), std::string::npos) << loss;
  EXPECT_NE(loss.find(" 1 weapons"), std::string::npos) << loss;

  popup->declineButton()->OnClick();  // declining changes nothing
  Frames(30);
  EXPECT_EQ(Datas().softCurrency(), 1234);

  settings->m_resetProgressionButton->OnClick();
  popup = dynamic_cast<Game::UI::ResetConfirmationPopup*>(UI().activePopup());
  ASSERT_NE(popup, nullptr);
  popup->confirmButton()->OnClick();
  popup->confirmButton()->OnClick();  // a second accept while it hides does nothing more
  // The tutorial scene replaces the menu, so from here on only the player data and the touch
  // layout are read, not the panel or the popup.
  RunUntil([] { return Engine::SceneManager::GetActiveScene()->name() == "NormalTutorial"; });
  EXPECT_EQ(Datas().softCurrency(), 0);
  EXPECT_EQ(Datas().hardCurrency(), 0);
  EXPECT_FALSE(Datas().weapons()[At(WeaponId::Sniper)].unlocked);
  EXPECT_FALSE(Datas().tutorialDone());
  EXPECT_TRUE(Datas().soundActive());
  EXPECT_FLOAT_EQ(Datas().musicVolume(), 1.0f);
  EXPECT_EQ(Game::Input::TouchLayout::Current(), Game::Input::TouchLayout::Defaults());
}

TEST_F(MainMenuSceneTest, BackOnEachPanelAndTheLeaveQuestion) {
  EXPECT_EQ(Current(), "MainPanel");
  struct Step {
    std::function<void()> act;
    const char* expected;
  };
  // The steps form a chain: each starts on the panel where the one before ended, so their order
  // matters. Back on the leave question returns to the main panel just as its no button does.
  const Step steps[] = {
      {[] { Menu()->OpenSettings(); }, "SettingsPanel"},
      {[] { UI().Back(); }, "MainPanel"},
      {[] { Menu()->OpenShop(); }, "ShopPanel"},
      {[] { UI().Back(); }, "MainPanel"},
      {[] { UI().Back(); }, "LeaveGamePanel"},  // the root asks before leaving
      {[] { UI().Back(); }, "MainPanel"},
      {[] { UI().Back(); }, "LeaveGamePanel"},
      {[] { UI().GetPanel<Game::UI::LeaveGamePanel>()->m_noButton->OnClick(); }, "MainPanel"},
  };
  for (const Step& step : steps) {
    step.act();
    Frames(2);
    EXPECT_EQ(Current(), step.expected);
    EXPECT_FALSE(application_->quitRequested());
  }
  // A popup takes back first: the panel stays.
  Menu()->OpenShop();
  Datas().setHardCurrency(1000);
  UI().GetPanel<ShopPanel>()->OnBuyWeapon(WeaponId::Uzi);
  ASSERT_NE(ActiveConfirmation(), nullptr);
  // The first back closes only the confirmation and counts as declining, so the 1000 diamonds
  // stay.
  UI().Back();
  Frames(30);
  EXPECT_EQ(UI().activePopup(), nullptr);
  EXPECT_EQ(Current(), "ShopPanel");
  EXPECT_EQ(Datas().hardCurrency(), 1000);

  // Two backs without a frame in between lead from the shop over the main panel to the leave
  // question.
  UI().Back();
  UI().Back();
  Frames(2);
  UI().GetPanel<Game::UI::LeaveGamePanel>()->m_yesButton->OnClick();
  // The request can be read straight after the click, without another step of the application.
  EXPECT_TRUE(application_->quitRequested());
}

TEST_F(MainMenuSceneTest, PurchasesSurviveARestart) {
  ShopPanel& shop = OpenShop();
  Datas().setHardCurrency(500);
  // 600 coins have to leave 100 after the restart, so this test relies on the pack costing 500.
  Datas().setSoftCurrency(600);
  shop.OnBuyWeapon(WeaponId::Gatling);
  ASSERT_NE(ActiveConfirmation(), nullptr);
  ActiveConfirmation()->confirmButton()->OnClick();
  shop.OnBuyCrate(CrateShopItemId::Level1);
  // A copy, because the shop panel is gone once the application has stopped. It is compared with
  // the reloaded data at the end.
  const auto crates = shop.pendingCrates();
  ASSERT_EQ(crates.size(), 1u);
  // Read after both purchases, so it includes the weapon's price and any diamonds from the crate.
  const std::int32_t diamonds = Datas().hardCurrency();
  Stop();  // killed during the crate's reveal

  Start();
  EXPECT_TRUE(Datas().weapons()[At(WeaponId::Gatling)].unlocked);
  EXPECT_EQ(Datas().softCurrency(), 100);
  EXPECT_EQ(Datas().hardCurrency(), diamonds);
  // The crate's content was never shown to its end, yet its weapons must be owned: rewards are
  // stored when the crate is bought, not when it is revealed.
  for (const auto& reward : crates.front().rewardList) {
    if (reward.type != Game::Types::UnlockableKind::Weapon) continue;
    EXPECT_TRUE(Datas().weapons()[At(reward.id)].unlocked);
  }
}

// A match's shop action sets the flag: that entry opens on the shop (back leads to the main panel), the next
// entry on the main panel.
TEST_F(MainMenuSceneTest, TheShopFlagOpensOneEntryOnTheShop) {
  // The old menu stays current until the new scene is up, so waiting for any menu would return at
  // once. The old pointer is only compared, never followed, since its object may be gone by then.
  const auto enterMenu = [this] {
    const MainMenuSceneManager* before = Menu();
    GameManager::LoadScene(Game::ASceneManager::Scene::MainMenu);
    RunUntil([before] { return Menu() && Menu() != before && Menu()->UI()->currentPanel(); });
  };
  // The flag is static and so outlives the scene change; the menu clears it when it uses it.
  MainMenuSceneManager::openShopAtStartUp = true;
  enterMenu();
  EXPECT_EQ(Current(), "ShopPanel");
  EXPECT_FALSE(MainMenuSceneManager::openShopAtStartUp);
  UI().Back();
  Frames(2);
  EXPECT_EQ(Current(), "MainPanel");
  enterMenu();
  EXPECT_EQ(Current(), "MainPanel");
}

TEST_F(MainMenuSceneTest, TheCarouselWrapsAndALockedCharacterCannotBePlayed) {
  auto* panel = UI().GetPanel<Game::UI::MainPanel>();
  Game::UI::CharacterSelector& selector = *panel->m_characterSelector;
  const std::int32_t last = GameManager::assets().charactersCount() - 1;
  ASSERT_EQ(selector.currentSelectedId(), 0);
  // From id 0 one step back lands on the last character, and one step forward from there on 0
  // again.
  selector.Previous();
  EXPECT_EQ(selector.currentSelectedId(), last);
  selector.Next();
  EXPECT_EQ(selector.currentSelectedId(), 0);

  ASSERT_FALSE(Datas().characters()[At(CharacterId::Giraf)].unlocked);
  selector.Next();  // Kitty, owned
  selector.Next();  // Giraf, locked
  EXPECT_FALSE(panel->m_playButton->interactable());
  EXPECT_TRUE(selector.m_lockedObject->activeSelf());
  // The carousel shows the Giraf, but the character to play with stays the last owned one passed
  // on the way.
  EXPECT_EQ(Menu()->currentSelectedCharacter(), static_cast<std::int32_t>(CharacterId::Kitty));
  selector.Previous();
  EXPECT_TRUE(panel->m_playButton->interactable());
  EXPECT_FALSE(selector.m_lockedObject->activeSelf());
}

// CleanNickname is static and works on the text alone, so no application is started here.
TEST(Nickname, CleanedCappedAndNeverEmpty) {
  // The cap is 16 characters, not bytes: "Renard rusé et t" has 16 characters but 17 bytes in
  // UTF-8. Control characters are dropped without leaving a space. The ends are trimmed after the
  // cut as well: 15 letters and a space fill the 16, and the space then goes. If nothing remains,
  // the name is "Player".
  const std::pair<const char*, const char*> cases[] = {
      {"Foxy", "Foxy"},
      {"  Foxy  ", "Foxy"},
      {"Fo\txy\n\x7f", "Foxy"},
      {"", "Player"},
      {" \t ", "Player"},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
      {"Renard rusé et très rapide", "Renard rusé et t"},
      {"abcdefghijklmno pq", "abcdefghijklmno"},  // no trailing space after the cut
  };
  for (const auto& [typed, stored] : cases)
    EXPECT_EQ(MainMenuSceneManager::CleanNickname(typed), stored) << typed;
}

}  // namespace
}  // namespace UiFrameworkTest
