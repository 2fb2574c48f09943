// The tutorial match ("NormalTutorial") of a new player, headless: its steps follow what the player does,
// input is switched per step, and no bot or spawner wave comes before the last step.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/enemies/AEnemy.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/input/InputManager.h"
#include "game/match/AMap.h"
#include "game/match/GameEntities.h"
#include "game/match/NormalModeTutorialSceneManager.h"
#include "game/pathfinding/NavNode.h"
#include "game/ui/PushButton.h"
#include "game/ui/match/NormalModeTutorialPanel.h"
#include "game/ui/match/NormalModeTutorialUIManager.h"
#include "tests/game/match/HeadlessNormalScene.h"

namespace {

using Game::NormalModeTutorialSceneManager;
using State = NormalModeTutorialSceneManager::TutorialState;

class TutorialSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Return pressed on frame 30: the welcome's tap area answers the keyboard too.
    scene_ = std::make_unique<MatchTest::HeadlessNormalScene>(
        "quillmoor-tutorial-",
        std::map<std::string, std::string>{
            {"script.json", R"({"events": [{"frame": 30, "key": "Return", "down": true},
                                          {"frame": 31, "key": "Return", "down": false}]})"}},
        "script.json", "NormalTutorial");
    ASSERT_TRUE(scene_->application().Startup());
    RunTo(20);
    tutorial_ = dynamic_cast<NormalModeTutorialSceneManager*>(Game::AGameSceneManager::current());
    ASSERT_NE(tutorial_, nullptr);
    ASSERT_NE(tutorial_->localPlayer(), nullptr);
    ASSERT_NE(tutorial_->UI(), nullptr);
    panel_ = tutorial_->UI()->tutorialPanel();
    ASSERT_NE(panel_, nullptr);
  }
  void TearDown() override { scene_.reset(); }

  void RunTo(std::int64_t frame) {
    while (Engine::Time::frameCount() < frame) ASSERT_TRUE(scene_->application().Step());
  }
  void Step(int frames = 1) { RunTo(Engine::Time::frameCount() + frames); }
  // Runs until the step changes (or the frames run out); answers the frames it took.
  int RunWhile(State state, int maxFrames) {
    int frames = 0;
    while (tutorial_->tutorialState() == state && frames < maxFrames) {
      Step();
      ++frames;
    }
    return frames;
  }
  [[nodiscard]] std::size_t Bots() const {
    std::size_t count = 0;
    for (const Game::Entities::Player* player : tutorial_->players()) count += player->isBot() ? 1 : 0;
    return count;
  }
  [[nodiscard]] static std::vector<Game::Entities::Enemies::AEnemy*> LivingBugs() {
    std::vector<Game::Entities::Enemies::AEnemy*> bugs, living;
    if (Engine::GameObject* container = Game::GameEntities::enemies())
      container->GetComponentsInChildren(bugs);
    for (Game::Entities::Enemies::AEnemy* bug : bugs)
      if (!bug->isDead()) living.push_back(bug);
    return living;
  }
  [[nodiscard]] float DistanceFromSpawn() const {
    return glm::distance(tutorial_->localPlayer()->position(),
                         tutorial_->map()->tutorialSpawnNode->position());
  }
  [[nodiscard]] bool Shown(const Engine::Ref<Engine::GameObject>& hint) const {
    return hint && hint->activeSelf();
  }
  void TapNext() { panel_->m_nextHitbox->OnClick(); }

  std::unique_ptr<MatchTest::HeadlessNormalScene> scene_;
  NormalModeTutorialSceneManager* tutorial_ = nullptr;
  Game::UI::NormalModeTutorialPanel* panel_ = nullptr;
};

TEST_F(TutorialSceneTest, EachStepEndsWhenThePlayerHasDoneWhatItAsks) {
  Game::Entities::Player& fighter = *tutorial_->localPlayer();
  Engine::InputState& input = Engine::InputState::Get();

  // Welcome: a new player starts on the tutorial spawn, still, with the message in upper case.
  EXPECT_EQ(tutorial_->tutorialState(), State::Start);
  EXPECT_LT(DistanceFromSpawn(), 0.5f);
  EXPECT_EQ(panel_->m_message->text(), "WELCOME TO QUILLMOOR!");
  EXPECT_TRUE(panel_->m_nextHitbox->gameObject().activeSelf());
  RunTo(32);
  ASSERT_EQ(tutorial_->tutorialState(), State::Moving);
  EXPECT_FALSE(panel_->m_nextHitbox->gameObject().activeSelf());
  EXPECT_TRUE(Shown(panel_->m_moveTuto));

  // Moving: three units from the spawn are not enough; the first frame beyond them is.
  input.SetScriptedAxis("Horizontal", 1.0f);
  float lastInside = 0.0f;
  for (int frame = 0; frame < 600 && tutorial_->tutorialState() == State::Moving; ++frame) {
    lastInside = DistanceFromSpawn();
    Step();
  }
  input.SetScriptedAxis("Horizontal", std::nullopt);
  ASSERT_EQ(tutorial_->tutorialState(), State::Shooting);
  EXPECT_LE(lastInside, NormalModeTutorialSceneManager::kMovingDistance);
  EXPECT_GT(DistanceFromSpawn(), NormalModeTutorialSceneManager::kMovingDistance);

  // Shooting: a training weapon of ten shots; when they are spent the default weapon is back in hand.
  ASSERT_NE(fighter.weapon(), nullptr);
  EXPECT_EQ(fighter.weapon()->ammo(), NormalModeTutorialSceneManager::kTutorialShots);
  EXPECT_TRUE(Shown(panel_->m_shootTuto));
  EXPECT_FALSE(Shown(panel_->m_moveTuto));
  input.SetScriptedAxis("Horizontal2Android", 1.0f);
  RunWhile(State::Shooting, 1200);
  input.SetScriptedAxis("Horizontal2Android", std::nullopt);
  ASSERT_EQ(tutorial_->tutorialState(), State::FindWeapon);
  EXPECT_EQ(fighter.weapon()->ammo(), Game::Entities::Weapons::AWeapon::INFINITE_AMMO);

  // A taken weapon ends the search; the bug step releases one wave.
  const auto& weapons = Game::GameManager::assets().weapons;
  ASSERT_GT(weapons.size(), 1u);
  fighter.HoldNewWeapon(weapons[1].levels.front());
  ASSERT_EQ(tutorial_->tutorialState(), State::KillBugs);
  Step(120);
  EXPECT_EQ(Bots(), 0u);
  ASSERT_FALSE(LivingBugs().empty()) << "the bug step released no wave";
  // Bugs lost without a kill to the player (to each other, off the arena) never stall the step: another
  // wave comes while fewer bugs are left than kills are needed.
  Game::GameEntities::enemies()->BroadcastMessage("ForceKillAEnnemy");
  Step(120);
  ASSERT_EQ(fighter.mobKillCount(), 0);
  const std::vector<Game::Entities::Enemies::AEnemy*> wave = LivingBugs();
  ASSERT_FALSE(wave.empty()) << "no new wave after the first was lost";
  for (int kills = 0; kills < NormalModeTutorialSceneManager::kBugKillsToGoOn; ++kills) {
    ASSERT_EQ(tutorial_->tutorialState(), State::KillBugs) << "after " << kills << " kills";
    fighter.AddKill(*wave.front());
    Step();
  }
  ASSERT_EQ(tutorial_->tutorialState(), State::MoneyAndSafe);
  EXPECT_TRUE(Shown(panel_->m_bankTuto));
  Step();
  EXPECT_TRUE(LivingBugs().empty()) << "the banking lesson leaves bugs alive";

  // Banking: the step waits while coins are carried, and is done on the frame after the last one left.
  TapNext();
  ASSERT_EQ(tutorial_->tutorialState(), State::GotoBank);
  fighter.setCoins(3);
  Step(30);
  ASSERT_EQ(tutorial_->tutorialState(), State::GotoBank);
  fighter.setCoins(0);
  Step();
  ASSERT_EQ(tutorial_->tutorialState(), State::SoloGame);

  // The last step: bots only from its first bot check on.
  Step(400);
  EXPECT_EQ(Bots(), 0u);
  TapNext();
  ASSERT_EQ(tutorial_->tutorialState(), State::NormalGame);
  EXPECT_EQ(panel_->m_message->text(), "");
  Step(60 * 12);
  EXPECT_GT(Bots(), 0u);
}

}  // namespace
