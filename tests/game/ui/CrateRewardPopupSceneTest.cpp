// The crate sample as the executable runs it: a gold crate granted and saved before it shows, opened by
// Return presses (the pad's A and Space take the same path): the damage states while tapped, the burst, one
// spark ball per reward, the rewards revealed in order with a press during a reveal ignored, the close button
// after the last, the next crate after closing, in the language then chosen.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Localization.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameAssets.h"
#include "game/core/GameConfig.h"
#include "game/core/GameDatas.h"
#include "game/core/GameManager.h"
#include "game/ui/AUIManager.h"
#include "game/ui/CrateRewardPopup.h"
#include "game/ui/PushButton.h"

namespace UiFrameworkTest {
namespace {

using Game::GameManager;
using Game::Types::UnlockableKind;
using Game::UI::ARewardBoxPopup;
using Game::UI::CrateRewardPopup;

TEST(RewardBoxDamageState, TapsWalkTheStatesAndTheLastIsNeverShownBeforeTheBurst) {
  struct Case {
    float taps, toOpen;
    int states, expected;
  };
  const Case cases[] = {{1, 5, 3, 0}, {2, 5, 3, 0}, {3, 5, 3, 1}, {4, 5, 3, 1},
                        {1, 5, 4, 0}, {2, 5, 4, 1}, {4, 5, 4, 2}, {0, 0, 4, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(ARewardBoxPopup::DamageState(c.taps, c.toOpen, c.states), c.expected)
        << c.taps << " of " << c.toOpen << " with " << c.states << " states";
}

class CrateRewardPopupSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    data_ = std::filesystem::temp_directory_path() / ("quillmoor-crate-sample-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data_);
    std::string events;
    for (int frame : kPresses) {
      if (!events.empty()) events += ", ";
      events += R"({"frame": )" + std::to_string(frame) + R"(, "key": "Return", "down": true}, {"frame": )" +
                std::to_string(frame + 1) + R"(, "key": "Return", "down": false})";
    }
    std::ofstream(data_ / "script.json") << R"({"events": [)" << events << "]}";
    Engine::AppOptions options;
    options.headless = true;
    options.seed = 5;
    options.startScene = "samples/CrateSample";
    options.scriptPath = (data_ / "script.json").string();
    options.windowWidth = 320;
    options.windowHeight = 180;
    application_ = std::make_unique<Engine::Application>(options);
    Engine::DataFolder::SetPersistentRoot(data_);
    application_->AddModule<Engine::InputModule>();
    application_->AddModule<Engine::PhysicsModule>();
    application_->AddModule<Engine::AudioModule>();
    application_->AddModule<Engine::RenderModule>();
    application_->AddModule<Engine::UI::UiModule>();
    ASSERT_TRUE(application_->Startup());
  }
  void TearDown() override {
    application_->Shutdown();
    application_.reset();
    std::filesystem::remove_all(data_);
  }
  void RunTo(std::int64_t frame) {
    while (Engine::Time::frameCount() < frame) ASSERT_TRUE(application_->Step());
  }
  // Steps until `done` holds, for at most ten seconds of frames.
  template <typename Done>
  void RunUntil(Done done) {
    for (int frame = 0; frame < 600 && !done(); ++frame) ASSERT_TRUE(application_->Step());
    ASSERT_TRUE(done());
  }
  [[nodiscard]] static std::string Shown(const Engine::Ref<Engine::UI::Text>& text) {
    return text->gameObject().activeInHierarchy() ? text->text() : std::string();
  }
  [[nodiscard]] static bool Selected(const Engine::Ref<Game::UI::PushButton>& button) {
    return Engine::UI::UiSystem::Get().eventSystem().selected() == &button->gameObject();
  }

  // Four hits, the burst at 40, and a press during the spark balls (60), which reveals nothing early.
  static constexpr int kPresses[] = {20, 25, 30, 35, 40, 60};
  std::filesystem::path data_;
  std::unique_ptr<Engine::Application> application_;
};

TEST_F(CrateRewardPopupSceneTest, AGrantedGoldCrateOpensByPressesAndRevealsEachRewardInTurn) {
  RunTo(10);
  ASSERT_TRUE(GameManager::isInitialized());
  auto* popup = GameManager::currentSceneManager()->UI()->GetPopup<CrateRewardPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(GameManager::currentSceneManager()->UI()->activePopup(), popup);
  const auto& boxes = GameManager::assets().crateBoxes;
  for (const auto& box : boxes) {
    EXPECT_LE(static_cast<std::size_t>(box.numberOfItems), popup->m_sparkBallAnimators.size())
        << "a spark ball for every reward of the largest crate";
    EXPECT_GE(box.states.size(), 2u);
  }
  for (const auto& ball : popup->m_sparkBallAnimators) EXPECT_NE(ball.get(), nullptr);

  // Granted and saved before anything is shown: a run killed now would find all of it.
  const ARewardBoxPopup::Crate crate = popup->crate();
  ASSERT_EQ(crate.id, Game::Types::CrateBoxId::Gold);
  ASSERT_EQ(crate.rewardList.size(), 5u);
  const Game::GameDatas& datas = GameManager::datas();
  EXPECT_FALSE(datas.dirty());
  for (const auto& reward : crate.rewardList) {
    const auto id = static_cast<std::size_t>(reward.id);
    if (reward.type == UnlockableKind::Weapon) {
      EXPECT_TRUE(datas.weapons()[id].unlocked);
    } else if (reward.type == UnlockableKind::PowerUp) {
      EXPECT_EQ(datas.powerUps()[id].m_level, reward.grantedLevel);
    } else if (reward.type == UnlockableKind::Upgrade) {
      EXPECT_EQ(datas.upgrades()[id].m_level, reward.grantedLevel);
    }
  }
  EXPECT_EQ(Shown(popup->m_toolTipText), "Tap to open!");
  EXPECT_FALSE(popup->closeButton()->gameObject().activeSelf());
  EXPECT_TRUE(Selected(popup->m_rewardBox));

  // Four hits: a damage state each, below the last one.
  RunTo(38);
  EXPECT_EQ(popup->tapPower(), 4);
  EXPECT_FALSE(popup->opened());
  const auto& states = boxes[2].states;
  EXPECT_EQ(popup->m_boxImage->sprite(), Engine::AssetDatabase::Get().Load<Engine::Sprite>(states[2]).get());
  RunTo(45);
  EXPECT_TRUE(popup->opened());
  EXPECT_TRUE(popup->revealing());

  // Rewards one at a time, in draw order. Each reward is tapped twice in a row: the second tap falls in
  // the reveal the first one started and must not start another (which would reveal two at once).
  std::vector<std::string> names;
  for (std::size_t i = 0; i < 5; ++i) {
    RunUntil([&] { return !popup->revealing(); });
    EXPECT_EQ(popup->crate().rewardList.size(), 4 - i) << "reward " << i;
    names.push_back(Shown(popup->m_rewardItemName));
    const auto& reward = crate.rewardList[i];
    const bool levelled = reward.type == UnlockableKind::PowerUp || reward.type == UnlockableKind::Upgrade;
    EXPECT_EQ(popup->m_rewardItemLevel->gameObject().activeSelf(), levelled) << i;
    EXPECT_EQ(popup->m_rewardWeaponImage->gameObject().activeSelf(), reward.type == UnlockableKind::Weapon);
    if (i == 4) break;
    EXPECT_EQ(Shown(popup->m_toolTipText), "Tap for the next reward!");
    EXPECT_TRUE(Selected(popup->m_rewardBackGround));
    popup->m_rewardBackGround->OnClick();
    RunTo(Engine::Time::frameCount() + 2);
    popup->m_rewardBackGround->OnClick();
  }
  for (std::size_t i = 0; i < 5; ++i) {
    const auto& reward = crate.rewardList[i];
    const auto id = static_cast<std::size_t>(reward.id);
    const auto& assets = GameManager::assets();
    if (reward.type == UnlockableKind::Weapon) {
      EXPECT_EQ(names[i], GameManager::localization().Translate(assets.weapons[id].name));
    } else if (reward.type == UnlockableKind::HardCurrency) {
      EXPECT_EQ(names[i], "+" + std::to_string(assets.diamondsPack[id].diamondAmount) + " diamonds");
    }
    EXPECT_FALSE(names[i].empty()) << i;
  }
  EXPECT_TRUE(popup->closeButton()->gameObject().activeSelf()) << "the close button after the last";
  EXPECT_FALSE(popup->m_toolTipText->gameObject().activeSelf());
  EXPECT_TRUE(Selected(popup->m_closeButton));

  // Closed; the sample opens the next crate, now in French.
  Game::GameManager::datas().setLanguage(Game::Types::Language::French);
  popup->m_closeButton->OnClick();
  RunUntil([&] { return popup->gameObject().activeSelf() && popup->crate().rewardList.size() == 5; });
  EXPECT_EQ(GameManager::currentSceneManager()->UI()->activePopup(), popup);
  EXPECT_EQ(popup->tapPower(), 0);
  EXPECT_EQ(popup->crate().rewardList.size(), 5u);
  EXPECT_EQ(Shown(popup->m_toolTipText), "Touchez pour ouvrir !");
  // With one tap to open, the first tap bursts the box at once.
  GameManager::config().crates.tapPowerToOpen = 1;
  popup->OnTapBox();
  EXPECT_TRUE(popup->opened());
}

}  // namespace
}  // namespace UiFrameworkTest
