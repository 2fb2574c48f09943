// The match HUD and the overhead displays in the running Normal scene: what they show after the local
// fighter's events (damage, banked coins, level ups, a weapon change, power-ups starting and ending), and
// where the chest marker goes for targets on and off the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameAssets.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/PlayOptions.h"
#include "game/entities/Player.h"
#include "game/entities/collectibles/ScoringHelper.h"
#include "game/entities/components/PlayerUI.h"
#include "game/entities/powerups/APowerUp.h"
#include "game/entities/props/Chest.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/match/GameCamera.h"
#include "game/ui/PlayOptionsPanel.h"
#include "game/ui/PushButton.h"
#include "game/ui/WidgetHelpers.h"
#include "game/ui/match/AimHUD.h"
#include "game/ui/match/ChestLocalizatorHUD.h"
#include "game/ui/match/HUDCoinAmount.h"
#include "game/ui/match/HUDExp.h"
#include "game/ui/match/HUDPowerUp.h"
#include "game/ui/match/HUDPowerUps.h"
#include "game/ui/match/HUDWeapon.h"
#include "game/ui/match/HighContrastHud.h"
#include "game/ui/match/NormalModeHUDPanel.h"
#include "game/ui/match/NormalModeUIManager.h"
#include "game/ui/match/PlayerHUD.h"
#include "game/ui/match/UIPlayerCoins.h"
#include "game/ui/match/UIPlayerLifeBar.h"
#include "tests/game/match/NormalSceneFixture.h"

namespace MatchTest {
namespace {

using Game::Entities::Player;
using Game::UI::ChestLocalizatorHUD;

class HUDSceneTest : public NormalSceneFixture {
 protected:
  void SetUp() override {
    Start();
    auto* ui = dynamic_cast<Game::UI::NormalModeUIManager*>(match_->UI());
    ASSERT_NE(ui, nullptr);
    hud_ = ui->HUD();
    ASSERT_NE(hud_, nullptr);
    player_ = hud_->m_playerHUD.get();
    ASSERT_NE(player_, nullptr);
    local_ = match_->localPlayer();
    local_->SetInvincible(0.0f);
  }
  void Frames(int count) { RunTo(Engine::Time::frameCount() + count); }
  static std::string Text(const Engine::Ref<Engine::UI::Text>& text) {
    return text ? text->text() : "<none>";
  }
  [[nodiscard]] Game::UI::HUDExp& Exp() const { return *player_->m_exp; }
  [[nodiscard]] Game::UI::HUDPowerUps& PowerUps() const { return *player_->m_powerUps; }
  Game::PowerUps::APowerUp& StartPowerUp(Game::Types::PowerUpId id) {
    const auto& asset = Game::GameManager::assets().powerUps.at(static_cast<std::size_t>(id));
    Engine::GameObject* object = Engine::Instantiate(asset.levels.at(0).prefab);
    auto* powerUp = object->GetComponent<Game::PowerUps::APowerUp>();
    powerUp->Consume(*local_, 0);
    return *powerUp;
  }

  Game::UI::NormalModeHUDPanel* hud_ = nullptr;
  Game::UI::PlayerHUD* player_ = nullptr;
  Player* local_ = nullptr;
};

TEST_F(HUDSceneTest, DamageAndCarriedCoinsShowOverTheFighterAndBankedCoinsOnTheHUD) {
  Game::Entities::Components::PlayerUI& overhead = *local_->UI;
  Engine::UI::Slider& bar = *overhead.m_lifeBar->healthSlider;
  EXPECT_FLOAT_EQ(bar.maxValue(), static_cast<float>(local_->maxHealth()));
  local_->TakeDamages(30);
  Frames(1);
  EXPECT_FLOAT_EQ(bar.value(), static_cast<float>(local_->maxHealth() - 30));
  EXPECT_TRUE(overhead.m_coins->gameObject().activeSelf()) << "the local fighter shows its coins";
  EXPECT_FALSE(overhead.m_nickname->gameObject().activeSelf()) << "and not its name";
  local_->setCoins(12);
  EXPECT_EQ(Text(overhead.m_coins->m_amount), "12");

  local_->setSavedCoins(1234);
  EXPECT_EQ(Text(player_->m_coinsAmount->m_value), "1234") << "a plain number";
  local_->setCoins(0);
  EXPECT_EQ(Text(player_->m_coinsAmount->m_value), "1234") << "carried coins stay off the HUD";

  // A bot's display: its name in capitals and a bar as long as its own health asks.
  for (Player* bot : match_->players()) {
    if (!bot->isBot()) continue;
    const Game::Entities::Components::PlayerUI& display = *bot->UI;
    EXPECT_TRUE(display.m_nickname->gameObject().activeSelf());
    EXPECT_FALSE(display.m_coins->gameObject().activeSelf());
    EXPECT_EQ(Text(display.m_nickname), Engine::Culture::ToUpper(bot->nickname()));
    const auto* rect =
        display.m_lifeBar->healthSlider->gameObject().GetComponent<Engine::UI::RectTransform>();
    EXPECT_FLOAT_EQ(rect->sizeDelta().x,
                    display.m_lifeBar->botWidthPerUnit * static_cast<float>(bot->maxHealth()));
    break;
  }
}

TEST_F(HUDSceneTest, TheInterestGaugeFillsToTheRatio) {
  Game::UI::HUDCoinAmount& coins = *player_->m_coinsAmount;
  const auto* gauge = coins.m_interestValue->gameObject().GetComponent<Engine::UI::RectTransform>();
  hud_->setPlayerInterestRatio(0.25f);
  EXPECT_EQ(gauge->anchorMax(), glm::vec2(1.0f, 0.25f));
  // With the bank interest upgrade the fighter's own ratio grows and reaches the HUD through the relay.
  Game::GameManager::datas().UnlockUpgrade(static_cast<int>(Game::Types::UpgradeId::BankInterest), 1);
  Frames(30);
  EXPECT_GT(local_->interestRatio(), 0.0f);
  EXPECT_FLOAT_EQ(gauge->anchorMax().y, local_->interestRatio());
}

TEST_F(HUDSceneTest, TheExperienceBarFollowsScoreAndLevelsEvenAfterABigJump) {
  const auto& game = Game::GameManager::config().game;
  const auto needed = [&](int level) {
    return Game::Helpers::ScoringHelper::ScoreForLevel(level, game.levelScoreValueBase);
  };
  Engine::UI::Slider& slider = *Exp().m_xpSlider;
  local_->setScore(needed(1) / 2);
  EXPECT_FLOAT_EQ(slider.value(), static_cast<float>(needed(1) / 2));
  EXPECT_FLOAT_EQ(slider.maxValue(), static_cast<float>(needed(1)));

  // A jump past two levels: the fighter rises one level per score change, and each level change
  // recomputes the bar from the score (full at level 1, the remainder over level 2 once it gets there).
  const int score = needed(2) + 10;
  local_->setScore(score);
  ASSERT_EQ(local_->level(), 1);
  EXPECT_FLOAT_EQ(slider.value(), slider.maxValue());
  local_->setScore(local_->score() + 1);
  ASSERT_EQ(local_->level(), 2);
  EXPECT_EQ(Exp().currentLevelScore, needed(2));
  EXPECT_EQ(Exp().nextLevelScore, needed(3));
  EXPECT_FLOAT_EQ(slider.value(), static_cast<float>(local_->score() - needed(2)));
  EXPECT_FLOAT_EQ(slider.maxValue(), static_cast<float>(needed(3) - needed(2)));
  EXPECT_EQ(Text(Exp().m_levelText), "LV2");

  // At the top level only the colour changes.
  const float value = slider.value();
  hud_->setPlayerLevel(game.playerMaxLevel);
  EXPECT_EQ(Exp().m_fillBar->color(), Exp().m_levelMaxColor);
  EXPECT_FLOAT_EQ(slider.value(), value);
  EXPECT_EQ(Exp().currentLevelScore, needed(2));
}

TEST_F(HUDSceneTest, UnlimitedAmmunitionReadsInfinityAndALimitedWeaponItsCount) {
  Game::UI::HUDWeapon& weapon = *player_->m_weapon;
  Frames(20);  // the change animation's swap
  ASSERT_EQ(local_->weapon()->ammo(), Game::Entities::Weapons::AWeapon::INFINITE_AMMO);
  EXPECT_EQ(Text(weapon.m_ammoAmount), "\u221e");
  EXPECT_FLOAT_EQ(weapon.m_ammoGauge->normalizedValue(), 1.0f);

  const auto& limited = Game::GameManager::assets().weapons.at(1);
  local_->HoldNewWeapon(limited.levels.at(0));
  Frames(20);
  const Game::Entities::Weapons::AWeapon* held = local_->weapon();
  ASSERT_NE(held->maxAmmo(), Game::Entities::Weapons::AWeapon::INFINITE_AMMO);
  EXPECT_EQ(Text(weapon.m_ammoAmount), std::to_string(held->ammo()));
  EXPECT_FLOAT_EQ(weapon.m_ammoGauge->maxValue(), static_cast<float>(held->maxAmmo()));
  EXPECT_EQ(weapon.m_weaponPreviewIcon->sprite(),
            Engine::AssetDatabase::Get().Load<Engine::Sprite>(limited.gfxs.UIPreview).get());
  hud_->setPlayerAmmo(3);
  EXPECT_EQ(Text(weapon.m_ammoAmount), "3");
  EXPECT_FLOAT_EQ(weapon.m_ammoGauge->value(), 3.0f);
}

TEST_F(HUDSceneTest, APowerUpGetsOneEntryOnTopThatGoesWhenItEnds) {
  Game::PowerUps::APowerUp& speed = StartPowerUp(Game::Types::PowerUpId::SpeedUp);
  Game::PowerUps::APowerUp& shield = StartPowerUp(Game::Types::PowerUpId::Shield);
  Frames(2);
  auto entries = PowerUps().entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->powerUp(), &shield) << "the newest on top";
  EXPECT_EQ(Text(entries[0]->m_name), Game::GameManager::localization().Translate(shield.name()));
  EXPECT_TRUE(local_->UI->shielded()) << "the shield shows on the life bar";

  // The speed power-up picked up again: no new entry, its own moves up and refills.
  Frames(30);
  StartPowerUp(Game::Types::PowerUpId::SpeedUp);
  Frames(2);
  entries = PowerUps().entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->powerUp(), &speed);
  EXPECT_NEAR(entries[0]->m_durationGauge->value(), speed.effectDuration, 0.1f);

  // Both end: the entries are consumed (a power-up already gone counts as ended) and removed.
  shield.ForceRemove();
  speed.ForceRemove();
  RunSeconds(1.0f);
  EXPECT_TRUE(PowerUps().entries().empty());
  EXPECT_FALSE(local_->UI->shielded());
}

TEST_F(HUDSceneTest, TheCrosshairShowsOnlyWhileAiming) {
  Game::UI::AimHUD& aim = *hud_->m_aimHUD;
  local_->Shoot({1.0f, 0.0f});
  EXPECT_TRUE(aim.m_crosshair->gameObject().activeSelf());
  Frames(2);
  const auto* centre = aim.gameObject().GetComponent<Engine::UI::RectTransform>();
  const auto* crosshair = aim.m_crosshair->gameObject().GetComponent<Engine::UI::RectTransform>();
  EXPECT_GT(crosshair->screenPosition().x, centre->screenPosition().x);
  EXPECT_NEAR(crosshair->screenPosition().y, centre->screenPosition().y, 1.0f);
  local_->ReleaseShoot();
  EXPECT_FALSE(aim.m_crosshair->gameObject().activeSelf());
}

TEST_F(HUDSceneTest, TheChestMarkerNamesTheNearestChest) {
  ChestLocalizatorHUD& marker = *hud_->m_chestLocalizator;
  auto* chest = match_->GetNearestChest(local_->position());
  ASSERT_NE(chest, nullptr);
  hud_->SetChestLocalizatorTarget(chest);
  EXPECT_TRUE(marker.mark->gameObject().activeSelf());
  EXPECT_EQ(marker.target, chest->transform().position());
  hud_->SetLocalizatorVisible(false);
  EXPECT_FALSE(marker.mark->gameObject().activeSelf());
}

// A landed shot shows the hit marker for a moment; a hit taken flashes the screen's edge (never more than
// three times a second) and shakes the camera; each goes with its play option off.
TEST_F(HUDSceneTest, HitFeedbackShowsAndFollowsItsOptions) {
  Engine::GameObject& marker = hud_->m_hitMarker->gameObject();
  Engine::GameObject& flash = hud_->m_hurtFlash->gameObject();
  Game::GameCamera& camera = *match_->camera();
  // The bugs of the arena must not hurt the fighter meanwhile: the HUD gets the health changes here.
  local_->SetInvincible(1000.0f);
  std::int32_t health = local_->health();
  local_->onShotLanded.Raise();
  EXPECT_TRUE(marker.activeSelf());
  Frames(12);
  EXPECT_FALSE(marker.activeSelf());
  hud_->setPlayerHealth(health -= 5);
  EXPECT_TRUE(flash.activeSelf());
  EXPECT_TRUE(camera.isShaking());
  Frames(15);
  EXPECT_FALSE(flash.activeSelf());
  hud_->setPlayerHealth(health -= 5);
  EXPECT_FALSE(flash.activeSelf()) << "a quarter second after the last flash";
  Frames(30);

  Game::PlayOptions options = Game::PlayOptions::Current();
  options.hitMarker = options.hitFlash = options.screenShake = false;
  options.Save();
  local_->onShotLanded.Raise();
  hud_->setPlayerHealth(health -= 5);
  EXPECT_FALSE(marker.activeSelf());
  EXPECT_FALSE(flash.activeSelf());
  EXPECT_FALSE(camera.isShaking());
}

// Options chosen in the match (the options screen over the HUD) hold when the HUD comes back: reduced
// motion keeps the camera still though shake is on and slows the HUD's animations; the high-contrast
// style shows the solid plates and draws every text at full brightness over a black outline, and going
// back to the normal style restores what was authored.
TEST_F(HUDSceneTest, ReducedMotionAndHighContrastTakeEffectWhenTheHUDComesBack) {
  Game::UI::AUIManager& ui = *match_->UI();
  auto* contrast = hud_->gameObject().GetComponent<Game::UI::HighContrastHud>();
  ASSERT_NE(contrast, nullptr);
  ASSERT_FALSE(contrast->m_backings.empty());
  Engine::UI::Text& level = *player_->m_exp->m_levelText;
  const Engine::Color authored = level.color();
  const Engine::UI::TextEffect authoredEffect = level.effect();
  const auto chooseAndComeBack = [&](bool reducedMotion, bool highContrast) {
    Game::UI::PlayOptionsPanel::Open(ui);
    Game::PlayOptions options = Game::PlayOptions::Current();
    options.reducedMotion = reducedMotion;
    options.highContrastHud = highContrast;
    options.Save();
    ui.Back();
    ASSERT_EQ(ui.currentPanel(), hud_);
  };

  chooseAndComeBack(true, true);
  EXPECT_FLOAT_EQ(hud_->m_levelUpAnimator->speed(), Game::UI::Widgets::kReducedMotionPace);
  local_->SetInvincible(1000.0f);
  hud_->setPlayerHealth(local_->health());
  hud_->setPlayerHealth(local_->health() - 5);
  EXPECT_TRUE(Game::PlayOptions::Current().screenShake);
  EXPECT_FALSE(match_->camera()->isShaking()) << "reduced motion: no shake";
  for (const auto& plate : contrast->m_backings) EXPECT_TRUE(plate->activeSelf());
  EXPECT_EQ(level.color(), Game::UI::HighContrastHud::Brightened(authored));
  EXPECT_EQ(level.effect(), Engine::UI::TextEffect::Outline);
  EXPECT_EQ(level.effectColor(), Game::UI::HighContrastHud::kOutline);

  chooseAndComeBack(false, false);
  EXPECT_FLOAT_EQ(hud_->m_levelUpAnimator->speed(), 1.0f);
  for (const auto& plate : contrast->m_backings) EXPECT_FALSE(plate->activeSelf());
  EXPECT_EQ(level.color(), authored);
  EXPECT_EQ(level.effect(), authoredEffect);
}

TEST(HighContrastHudTest, BrightensEachTextKeepingItsHue) {
  using Engine::Color;
  struct Case {
    Color authored;
    Color shown;
  };
  const Case cases[] = {
      {{1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
      {{0.5f, 0.4f, 0.1f, 0.6f}, {1.0f, 0.8f, 0.2f, 1.0f}},  // dim gold: full gold, opaque
      {{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},  // black would vanish on the plate
  };
  for (const Case& c : cases) {
    const Color shown = Game::UI::HighContrastHud::Brightened(c.authored);
    EXPECT_NEAR(shown.r, c.shown.r, 1e-6f);
    EXPECT_NEAR(shown.g, c.shown.g, 1e-6f);
    EXPECT_NEAR(shown.b, c.shown.b, 1e-6f);
    EXPECT_EQ(shown.a, c.shown.a);
  }
}

// Screen 1000 x 500, no margin: the box is 1000 x 409.09; the centre is (500, 250).
TEST(ChestMarkerPlacementTest, OnScreenItFloatsAboveAndOffScreenItSitsOnTheBoxEdgeTurnedToTheChest) {
  const glm::vec2 screen{1000.0f, 500.0f};
  const float c = 500.0f * 9.0f / 11.0f / 2.0f;  // half the box height
  struct Case {
    const char* name;
    glm::vec2 target;
    glm::vec2 position;
    float angle;
  };
  const Case cases[] = {
      {"on screen, above it", {300.0f, 100.0f}, {300.0f, 400.0f}, 0.0f},
      {"far right", {3000.0f, 250.0f}, {1000.0f, 250.0f}, 90.0f},
      {"far left", {-3000.0f, 250.0f}, {0.0f, 250.0f}, -90.0f},
      {"straight above", {500.0f, 5000.0f}, {500.0f, std::trunc(250.0f + c)}, 180.0f},
      {"straight below", {500.0f, -5000.0f}, {500.0f, std::trunc(250.0f - c)}, 0.0f},
      // A corner beyond the screen: the line leaves the box through its top edge first.
      {"top-right corner", {1500.0f, 1250.0f}, {std::trunc(500.0f + c), std::trunc(250.0f + c)}, 135.0f},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const auto placed = ChestLocalizatorHUD::Place(test.target, screen, {0.0f, 0.0f}, 1.0f);
    EXPECT_NEAR(placed.position.x, test.position.x, 1.0f);
    EXPECT_NEAR(placed.position.y, test.position.y, 1.0f);
    EXPECT_NEAR(std::abs(placed.angle), std::abs(test.angle), 0.5f);
  }
  // A margin widens the area where the marker floats instead of pointing; the lift scales with the canvas.
  const auto near = ChestLocalizatorHUD::Place({1050.0f, 250.0f}, screen, {60.0f, 60.0f}, 2.0f);
  EXPECT_EQ(near.position, glm::vec2(1050.0f, 850.0f));
  EXPECT_EQ(near.angle, 0.0f);
}

}  // namespace
}  // namespace MatchTest
