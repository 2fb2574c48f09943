// A new player's whole first session, headless from a fresh data folder: the tutorial match played through
// the real input (a pilot pushes the sticks along the waypoints and presses Return where it says to
// continue) until the fighter dies in its last step, Return on the result screen (the shop), the shop's
// tutorial coins and welcome crate, the menu's Play, a normal match given up, and back to the menu. The
// analytics file then holds exactly the events of that session, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/platform/DataFolder.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/CloudDatasFile.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/collectibles/ACollectible.h"
#include "game/entities/enemies/AEnemy.h"
#include "game/entities/props/Chest.h"
#include "game/match/GameEntities.h"
#include "game/match/NormalModeSceneManager.h"
#include "game/match/NormalModeTutorialSceneManager.h"
#include "game/pathfinding/NavNode.h"
#include "game/pathfinding/WaypointRoute.h"
#include "game/ui/AClosablePopup.h"
#include "game/ui/AConfirmPopup.h"
#include "game/ui/CrateRewardPopup.h"
#include "game/ui/PushButton.h"
#include "game/ui/match/AGameUIManager.h"
#include "game/ui/match/AResultScreenPanel.h"
#include "game/ui/match/GiveUpPopup.h"
#include "game/ui/match/NormalModeTutorialPanel.h"
#include "game/ui/match/PausePanel.h"
#include "game/ui/menu/CrateShopItem.h"
#include "game/ui/menu/DailyRewardPopup.h"
#include "game/ui/menu/FreeCoinsRewardPopup.h"
#include "game/ui/menu/MainMenuSceneManager.h"
#include "game/ui/menu/MainMenuUIManager.h"
#include "game/ui/menu/MainPanel.h"
#include "game/ui/menu/ShopPanel.h"
#include "tests/game/match/HeadlessNormalScene.h"

namespace {

using Game::GameManager;
using Game::NormalModeTutorialSceneManager;
using Game::Entities::Player;
using State = NormalModeTutorialSceneManager::TutorialState;

// The arena is the stored choice (0 ArenaA, 1 ArenaB): the tutorial plays in either.
class FirstSessionSceneTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // Saves as the game makes them, so what the tutorial stores is what the menu reads.
    GameManager::SetSaveFileFactory(
        [] { return std::make_unique<Game::CloudDatasFile>(Engine::DataFolder::Persistent()); });
    // No scene named: the start scene picks the next one as on any launch.
    std::map<std::string, std::string> files;
    if (GetParam() != 0)
      files["preferences.json"] = R"({"1dquos082hv4em170izwfl0": )" + std::to_string(GetParam()) + "}";
    scene_ = std::make_unique<MatchTest::HeadlessNormalScene>("quillmoor-first-session-", files, "", "");
    application_ = &scene_->application();
    ASSERT_TRUE(application_->Startup());
  }
  void TearDown() override {
    scene_.reset();
    GameManager::SetSaveFileFactory({});
  }

  void Step() { ASSERT_TRUE(application_->Step()); }
  // Steps until `done` holds; fails the test when it does not within `frames`.
  void RunUntil(const std::function<bool()>& done, int frames, const char* what) {
    for (int frame = 0; frame < frames && !done(); ++frame) {
      Step();
      if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(done()) << "stalled waiting for " << what;
  }
  // A key press as a keyboard gives it: down for one frame, then up.
  void Press(Engine::KeyCode key) {
    Engine::InputState::Get().SetKey(key, true);
    Step();
    Engine::InputState::Get().SetKey(key, false);
    Step();
  }
  static void Push(const char* horizontal, const char* vertical, glm::vec2 value) {
    Engine::InputState::Get().SetScriptedAxis(horizontal, value.x);
    Engine::InputState::Get().SetScriptedAxis(vertical, value.y);
  }
  static void ReleaseSticks() {
    for (const char* axis : {"Horizontal", "Vertical", "Horizontal2Android", "Vertical2Android"})
      Engine::InputState::Get().SetScriptedAxis(axis, std::nullopt);
  }
  static std::string ActiveScene() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
  }

  // Walks the fighter towards `goal` along the waypoints, re-planning twice a second as the goal moves.
  void WalkTowards(const Player& fighter, glm::vec2 goal) {
    if (!route_.planned() || glm::distance(route_.goal(), goal) > 0.5f ||
        Engine::Time::frameCount() % 30 == 0)
      route_.Plan(fighter.position(), goal);
    Push("Horizontal", "Vertical", route_.Heading(fighter.position()));
  }
  static std::optional<glm::vec2> NearestWeaponPickup(glm::vec2 here) {
    std::optional<glm::vec2> nearest;
    for (const Engine::Transform* child : Game::GameEntities::collectibles()->transform().children()) {
      const auto* pickup = child->gameObject().GetComponent<Game::Entities::Collectibles::ACollectible>();
      if (!pickup || !child->gameObject().activeInHierarchy() || !pickup->isCollectable() ||
          pickup->type() != Game::Entities::Collectibles::ACollectible::Type::Weapon)
        continue;
      if (!nearest || glm::distance(here, child->position()) < glm::distance(here, *nearest))
        nearest = child->position();
    }
    return nearest;
  }
  static Game::Entities::Enemies::AEnemy* NearestLivingBug(
      glm::vec2 here, const std::vector<const Game::Entities::Enemies::AEnemy*>& skipped = {}) {
    std::vector<Game::Entities::Enemies::AEnemy*> bugs;
    Game::GameEntities::enemies()->GetComponentsInChildren(bugs);
    Game::Entities::Enemies::AEnemy* nearest = nullptr;
    for (auto* bug : bugs) {
      if (bug->isDead() || std::find(skipped.begin(), skipped.end(), bug) != skipped.end()) continue;
      if (!nearest || glm::distance(here, bug->transform().position()) <
                          glm::distance(here, nearest->transform().position()))
        nearest = bug;
    }
    return nearest;
  }

  // One frame of a player following the tutorial's message.
  void PlayTutorialStep(NormalModeTutorialSceneManager& tutorial, Player& fighter) {
    const glm::vec2 here = fighter.position();
    switch (tutorial.tutorialState()) {
      case State::Start:
      case State::MoneyAndSafe:
      case State::SoloGame:
        ReleaseSticks();
        Press(Engine::KeyCode::Return);  // "tap or press Return to continue"
        return;
      case State::Moving:
      case State::FindWeapon:
        if (const auto weapon = NearestWeaponPickup(here)) WalkTowards(fighter, *weapon);
        break;
      case State::Shooting:
        Push("Horizontal2Android", "Vertical2Android", {1.0f, 0.0f});
        break;
      case State::KillBugs:
        // Close in while firing; a bug not killed within a few seconds (behind a wall) is left for another.
        if (!target_ || target_->isDead() || Engine::Time::frameCount() - targetSince_ > 300) {
          if (target_ && !target_->isDead()) skipped_.push_back(target_.get());
          target_ = NearestLivingBug(here, skipped_);
          targetSince_ = Engine::Time::frameCount();
        }
        if (target_) {
          const glm::vec2 bug = target_->transform().position();
          WalkTowards(fighter, bug);
          if (glm::distance(here, bug) < 1.5f) Push("Horizontal", "Vertical", {0.0f, 0.0f});
          Push("Horizontal2Android", "Vertical2Android", glm::normalize(bug - here + glm::vec2(1e-4f)));
        }
        break;
      case State::GotoBank:
        Push("Horizontal2Android", "Vertical2Android", {0.0f, 0.0f});
        if (const auto* chest = tutorial.GetNearestChest(here))
          WalkTowards(fighter, chest->transform().position());
        break;
      default:
        ReleaseSticks();
        break;
    }
    Step();
  }

  [[nodiscard]] std::vector<std::string> AnalyticsEvents() const {
    Game::AnalyticsManager::Flush();
    std::vector<std::string> names;
    std::istringstream lines(Engine::DataFolder::Persistent().Read("analytics.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);)
      if (!line.empty()) names.push_back(nlohmann::json::parse(line).at("name").get<std::string>());
    return names;
  }

  template <typename T>
  static T* Popup() {
    Game::ASceneManager* scene = GameManager::currentSceneManager();
    return scene && scene->UI() ? dynamic_cast<T*>(scene->UI()->activePopup()) : nullptr;
  }
  static Game::UI::AResultScreenPanel* ReadyResultScreen() {
    auto* match = Game::AGameSceneManager::current();
    auto* ui = match ? dynamic_cast<Game::UI::AGameUIManager*>(match->UI()) : nullptr;
    auto* result = ui ? ui->GetPanel<Game::UI::AResultScreenPanel>() : nullptr;
    return result && ui->isCurrent<Game::UI::AResultScreenPanel>() && result->allTasksComplete() &&
                   !ui->activePopup()
               ? result
               : nullptr;
  }

  std::unique_ptr<MatchTest::HeadlessNormalScene> scene_;
  Engine::Application* application_ = nullptr;
  Game::Pathfinding::WaypointRoute route_;
  Engine::Ref<Game::Entities::Enemies::AEnemy> target_;
  std::int64_t targetSince_ = 0;
  std::vector<const Game::Entities::Enemies::AEnemy*> skipped_;
};

TEST_P(FirstSessionSceneTest, TutorialShopMenuAndAMatchLeaveTheirEventsInOrder) {
  // A fresh folder opens on the tutorial match.
  const auto tutorialReady = [] {
    auto* tutorial = dynamic_cast<NormalModeTutorialSceneManager*>(Game::AGameSceneManager::current());
    return tutorial && tutorial->localPlayer();
  };
  RunUntil(tutorialReady, 300, "the tutorial match");
  auto& tutorial = *dynamic_cast<NormalModeTutorialSceneManager*>(Game::AGameSceneManager::current());
  Player& fighter = *tutorial.localPlayer();
  const std::int32_t character = GameManager::datas().character();

  // Every step, as a player does it; each within its own bound, so a stall names its step.
  std::vector<State> seen{tutorial.tutorialState()};
  while (tutorial.tutorialState() != State::NormalGame) {
    const State step = tutorial.tutorialState();
    for (int frame = 0; frame < 60 * 90 && tutorial.tutorialState() == step && fighter.isAlive(); ++frame) {
      PlayTutorialStep(tutorial, fighter);
      if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(fighter.isAlive()) << "died in step " << static_cast<int>(step);
    ASSERT_NE(tutorial.tutorialState(), step) << "stalled in step " << static_cast<int>(step);
    seen.push_back(tutorial.tutorialState());
  }
  ReleaseSticks();
  const std::vector<State> allSteps{State::Start,      State::Moving,   State::Shooting,
                                    State::FindWeapon, State::KillBugs, State::MoneyAndSafe,
                                    State::GotoBank,   State::SoloGame, State::NormalGame};
  EXPECT_EQ(seen, allSteps);
  EXPECT_FALSE(GameManager::datas().tutorialDone()) << "the tutorial ends in the shop";

  // The match goes on as a normal one until the fighter falls; a deadly hit stands in for the minutes the
  // bots and bugs take, since the match's end, not their aim, is what this session goes through.
  Step();
  EXPECT_TRUE(fighter.TakeDamages(fighter.health()));
  RunUntil([] { return ReadyResultScreen() != nullptr; }, 60 * 30, "the tutorial's result screen");
  Game::UI::AResultScreenPanel& result = *ReadyResultScreen();
  ASSERT_TRUE(result.m_shopButton && result.m_shopButton->gameObject().activeInHierarchy());
  Press(Engine::KeyCode::Return);  // the keys start on the shop, where the tutorial goes on

  // The shop: the tutorial's coins once, then the welcome crate, then the end of the tutorial.
  RunUntil([] { return Popup<Game::UI::FreeCoinsRewardPopup>() != nullptr; }, 600, "the tutorial's coins");
  EXPECT_EQ(ActiveScene(), "MainMenu");
  Popup<Game::UI::FreeCoinsRewardPopup>()->m_closeButton->OnClick();
  auto* menu = Game::UI::MainMenuSceneManager::current();
  ASSERT_NE(menu, nullptr);
  Game::UI::ShopPanel& shop = *menu->UI()->GetPanel<Game::UI::ShopPanel>();
  RunUntil([&] { return !Popup<Game::UI::FreeCoinsRewardPopup>() && shop.m_tutorialBuyCrate->activeSelf(); },
           300, "the welcome crate's offer");
  shop.m_tutorialBuyCrate->GetComponentInChildren<Game::UI::CrateShopItem>()->m_buyButton->OnClick();
  RunUntil([] { return Popup<Game::UI::CrateRewardPopup>() != nullptr; }, 300, "the welcome crate");
  auto& crate = *Popup<Game::UI::CrateRewardPopup>();
  RunUntil(
      [&] {
        if (crate.closeButton() && crate.closeButton()->gameObject().activeInHierarchy()) return true;
        if (Engine::Time::frameCount() % 10 == 0)
          (crate.opened() ? crate.m_rewardBackGround : crate.m_rewardBox)->OnClick();
        return false;
      },
      60 * 30, "the welcome crate's rewards");
  crate.closeButton()->OnClick();
  RunUntil([&] { return !Popup<Game::UI::CrateRewardPopup>() && shop.m_tutorialEnd->activeSelf(); }, 600,
           "the tutorial's last word");
  shop.m_tutorialEndButton->OnClick();
  EXPECT_TRUE(GameManager::datas().tutorialDone());

  // Back to the menu and Play (the day's reward, when one is due, shows first and is closed).
  shop.m_backButton->OnClick();
  RunUntil([&] { return dynamic_cast<Game::UI::MainPanel*>(menu->UI()->currentPanel()); }, 120,
           "the main panel");
  auto& mainPanel = *menu->UI()->GetPanel<Game::UI::MainPanel>();
  mainPanel.m_playButton->OnClick();
  RunUntil(
      [&] {
        if (ActiveScene() == "Normal") return true;
        if (auto* reward = Popup<Game::UI::DailyRewardPopup>();
            reward && Engine::Time::frameCount() % 30 == 0) {
          reward->m_closeButton->OnClick();
        } else if (!menu->UI()->activePopup() && Engine::Time::frameCount() % 60 == 0 &&
                   dynamic_cast<Game::UI::MainPanel*>(menu->UI()->currentPanel())) {
          mainPanel.m_playButton->OnClick();
        }
        return false;
      },
      60 * 20, "the normal match");
  RunUntil(
      [] { return Game::AGameSceneManager::current() && Game::AGameSceneManager::current()->localPlayer(); },
      600, "the normal match's fighter");

  // Given up from the pause panel, then the menu.
  Press(Engine::KeyCode::Escape);
  auto* matchUI = dynamic_cast<Game::UI::AGameUIManager*>(Game::AGameSceneManager::current()->UI());
  RunUntil([&] { return matchUI->isCurrent<Game::UI::PausePanel>(); }, 120, "the pause panel");
  matchUI->GetPanel<Game::UI::PausePanel>()->m_quitButton->OnClick();
  RunUntil([] { return Popup<Game::UI::GiveUpPopup>() != nullptr; }, 120, "the give-up question");
  Popup<Game::UI::GiveUpPopup>()->m_acceptButton->OnClick();
  RunUntil([] { return ReadyResultScreen() != nullptr; }, 60 * 30, "the match's result screen");
  ReadyResultScreen()->m_backButton->OnClick();
  RunUntil([] { return ActiveScene() == "MainMenu"; }, 600, "the menu after the match");

  // Nothing of the tutorial's own (its valued end calls are dropped), then the shop, the start and the match.
  const std::vector<std::string> expected{"Game:Normal:Quit", "Shop:Crate:Tutorial",
                                          Game::AnalyticsManager::GameStartCharacterEventName(character),
                                          "Game:Normal:GiveUp", "Game:Normal:Quit"};
  EXPECT_EQ(AnalyticsEvents(), expected);
}

INSTANTIATE_TEST_SUITE_P(Arenas, FirstSessionSceneTest, ::testing::Values(0, 1),
                         [](const auto& arena) { return arena.param == 0 ? "ArenaA" : "ArenaB"; });

}  // namespace
