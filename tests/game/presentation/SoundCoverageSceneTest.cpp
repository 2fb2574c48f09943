// Every action a player takes has its sound, in the real scenes over the real assets: each button, toggle,
// tab and slider of every panel and popup of the main menu, the match and the tutorial match requests an
// audible effect when pressed, and so does each match action (a shot of every weapon, a weapon running dry,
// each kind of pickup, banking, a hit, a death, a kill, a revival, each bug's death, a box hit and broken,
// a level reached, the match's start and end, the bonus gauge filling), each tutorial step, a purchase made
// or refused and a reward claimed. A request is watched at the engine's audio sources
// (AudioSource::onPlayRequested); it counts only with a clip that decodes to sound, on the effects group,
// so the sound switch and the effects volume apply to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/GameAssets.h"
#include "game/core/GameDatas.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/collectibles/ACollectible.h"
#include "game/entities/enemies/AEnemy.h"
#include "game/entities/props/Box.h"
#include "game/entities/props/Chest.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/match/AGameSceneManager.h"
#include "game/match/GameEntities.h"
#include "game/match/NormalModeTutorialSceneManager.h"
#include "game/ui/AUIManager.h"
#include "game/ui/AUIPanel.h"
#include "game/ui/AUIPopup.h"
#include "game/ui/PushButton.h"
#include "game/ui/TouchLayoutHandle.h"
#include "game/ui/TouchLayoutPanel.h"
#include "game/ui/match/AGameUIManager.h"
#include "game/ui/match/AResultScreenPanel.h"
#include "game/ui/match/NormalModeTutorialPanel.h"
#include "game/ui/menu/MainMenuSceneManager.h"
#include "game/ui/menu/MainMenuUIManager.h"
#include "game/ui/menu/ShopPanel.h"
#include "tests/game/match/HeadlessNormalScene.h"

namespace SoundCoverageTest {
namespace {

using Game::GameManager;
using Game::Entities::Player;

// What the game asked its audio sources to play since the last Clear().
class SoundRequests {
 public:
  struct Request {
    std::string clip;
    Engine::AudioMixerGroup group;
    bool silent;
  };

  SoundRequests()
      : watching_(Engine::AudioSource::onPlayRequested.Subscribe(
            [this](const Engine::AudioSource& source, const Engine::AudioClip& clip) {
              requests_.push_back({clip.assetPath(), source.outputAudioMixerGroup(), clip.isSilent()});
            })) {}

  void Clear() { requests_.clear(); }
  // An effect that sounds and goes through the effects group (the master switch covers every group).
  [[nodiscard]] static bool Audible(const Request& request) {
    return !request.silent && request.group == Engine::AudioMixerGroup::SFX;
  }
  [[nodiscard]] bool AnyAudible() const { return std::any_of(requests_.begin(), requests_.end(), Audible); }
  // An audible effect whose clip path begins with `prefix`.
  [[nodiscard]] bool Heard(std::string_view prefix) const {
    return std::any_of(requests_.begin(), requests_.end(), [prefix](const Request& request) {
      return Audible(request) && std::string_view(request.clip).substr(0, prefix.size()) == prefix;
    });
  }
  [[nodiscard]] std::string Describe() const {
    std::string all;
    for (const Request& request : requests_)
      all += request.clip + (request.silent ? " (silent)" : "") + " [" +
             std::string(Engine::EnumToString(request.group)) + "] ";
    return all.empty() ? "nothing" : all;
  }

 private:
  std::vector<Request> requests_;
  Engine::Subscription watching_;
};

std::string PathOf(const Engine::GameObject& object) {
  std::string path = object.name();
  for (const Engine::Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

// A press as the player's keys or pad make it: submit on a button or toggle, a step along a slider.
void Press(Engine::UI::Selectable& control) {
  if (auto* slider = dynamic_cast<Engine::UI::Slider*>(&control)) {
    const bool atTop = slider->normalizedValue() >= 1.0f;
    slider->OnMove(atTop ? Engine::UI::MoveDirection::Left : Engine::UI::MoveDirection::Right);
    return;
  }
  Engine::UI::EventSystem::Send(&control.gameObject(), Engine::UI::UiEventKind::Submit, nullptr);
}

[[nodiscard]] bool IsControl(const Engine::UI::Selectable& selectable) {
  return dynamic_cast<const Engine::UI::Button*>(&selectable) ||
         dynamic_cast<const Engine::UI::Toggle*>(&selectable) ||
         dynamic_cast<const Engine::UI::Slider*>(&selectable);
}

struct Walk {
  std::vector<std::string> silent;   // controls whose press requested no audible effect
  std::vector<std::string> pressed;  // the paths of every control pressed
};

// What locks a screen's input (the menu's Play does it while the match loads), to be lifted again.
class InputLock {
 public:
  explicit InputLock(Engine::GameObject& root) : root_(root) {
    if (auto* group = root.GetComponent<Engine::UI::CanvasGroup>()) interactable_ = group->interactable();
    if (auto* raycaster = root.GetComponent<Engine::UI::GraphicRaycaster>())
      raycasting_ = raycaster->enabled();
  }
  void Restore() const {
    if (auto* group = root_.GetComponent<Engine::UI::CanvasGroup>()) group->setInteractable(interactable_);
    if (auto* raycaster = root_.GetComponent<Engine::UI::GraphicRaycaster>())
      raycaster->setEnabled(raycasting_);
  }

 private:
  Engine::GameObject& root_;
  bool interactable_ = true;
  bool raycasting_ = true;
};

// Opens every panel and popup of the manager in turn and presses each control shown, from a screen opened
// afresh before every press: a press may move to another screen, or lock the input (that is lifted). The
// controls outside them (the tutorial's overlay, the HUD's pause button) form a last screen. After every
// press the screen's controls are looked over again from the last, so what a press revealed (a shop tab's
// items) is pressed before the controls above it (the next tab). No frame runs meanwhile: a press that
// loads a scene or quits takes effect only afterwards.
Walk WalkEveryScreen(Game::UI::AUIManager& ui, SoundRequests& requests) {
  using Controls = std::vector<Engine::Ref<Engine::UI::Selectable>>;
  struct Screen {
    Controls controls;
    std::function<void()> open;
  };
  std::vector<Screen> screens;
  std::vector<const Engine::GameObject*> roots;
  const auto controlsUnder = [&roots](Engine::GameObject& root) {
    roots.push_back(&root);
    std::vector<Engine::UI::Selectable*> found;
    root.GetComponentsInChildren<Engine::UI::Selectable>(found, true);
    return Controls(found.begin(), found.end());
  };
  for (const auto& panel : ui.m_panels)
    if (Game::UI::AUIPanel* p = panel.get())
      screens.push_back({controlsUnder(p->gameObject()), [&ui, type = &p->GetType()] {
                           ui.CloseActivePopup(true);
                           ui.OpenPanel(type, true, false);
                         }});
  for (const auto& popup : ui.m_popups)
    if (Game::UI::AUIPopup* p = popup.get())
      screens.push_back(
          {controlsUnder(p->gameObject()), [&ui, type = p->type()] { ui.OpenPopup(type, false); }});
  Screen loose{{}, [&ui] { ui.CloseActivePopup(true); }};
  for (Engine::UI::Selectable* control : Engine::FindObjectsOfType<Engine::UI::Selectable>()) {
    bool inside = false;
    for (const Engine::Transform* t = &control->transform(); t && !inside; t = t->parent())
      inside = std::find(roots.begin(), roots.end(), &t->gameObject()) != roots.end();
    if (!inside) loose.controls.emplace_back(control);
  }
  screens.push_back(std::move(loose));
  const InputLock lock(ui.gameObject());
  Walk walk;
  for (const Screen& screen : screens) {
    const Controls& controls = screen.controls;
    std::vector<bool> done(controls.size(), false);
    for (std::size_t i = controls.size(); i-- > 0;) {
      if (done[i]) continue;
      screen.open();
      Engine::UI::Selectable* control = controls[i].get();
      if (!control || !IsControl(*control) || !control->isActiveAndEnabled() || !control->IsInteractable())
        continue;
      requests.Clear();
      Press(*control);
      lock.Restore();
      done[i] = true;
      const std::string path = PathOf(control->gameObject());
      walk.pressed.push_back(path);
      if (!requests.AnyAudible()) walk.silent.push_back(path + ": " + requests.Describe());
      i = controls.size();  // look again from the last
    }
  }
  return walk;
}

// The start scene, then `scene` over a fresh data folder (the tutorial not done unless `files` say so).
class SceneSounds : public ::testing::Test {
 protected:
  void Open(const std::string& scene, const std::map<std::string, std::string>& files = {}) {
    scene_ = std::make_unique<MatchTest::HeadlessNormalScene>("quillmoor-sound-coverage-", files, "", scene);
    ASSERT_TRUE(scene_->application().Startup());
  }
  // A match scene with its local fighter in.
  void OpenMatch(const std::string& scene) {
    Open(scene);
    RunUntil([] {
      return Game::AGameSceneManager::current() && Game::AGameSceneManager::current()->localPlayer();
    });
    Frames(10);
  }
  void TearDown() override { scene_.reset(); }
  template <typename Done>
  void RunUntil(Done done, int frames = 900) {
    for (int frame = 0; frame < frames && !done(); ++frame) ASSERT_TRUE(scene_->application().Step());
    ASSERT_TRUE(done());
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(scene_->application().Step());
  }
  [[nodiscard]] static Game::UI::AUIManager* Manager() {
    const auto managers = Engine::FindObjectsOfType<Game::UI::AUIManager>();
    return managers.empty() ? nullptr : managers.front();
  }
  // `reached`: parts of the paths of controls the walk must have pressed, so it cannot pass by missing them.
  void ExpectEveryControlSounds(const std::vector<std::string>& reached) {
    Game::UI::AUIManager* ui = Manager();
    ASSERT_NE(ui, nullptr);
    const Walk walk = WalkEveryScreen(*ui, requests_);
    for (const std::string& control : walk.silent) ADD_FAILURE() << "no sound: " << control;
    for (const std::string& part : reached)
      EXPECT_TRUE(
          std::any_of(walk.pressed.begin(), walk.pressed.end(),
                      [&part](const std::string& path) { return path.find(part) != std::string::npos; }))
          << "the walk never pressed " << part;
  }

  // The menu with the tutorial done and no network clock (so no daily reward waits on Play).
  void OpenMenu() {
    Open("MainMenu", {{"preferences.json", R"({"TutorialDone": 1, "jbjhbk93085blhb36kb364764": 0})"},
                      {"settings.json", R"({"timeEndpoint": "http://127.0.0.1:9"})"}});
    RunUntil([] {
      auto* menu = Game::UI::MainMenuSceneManager::current();
      return menu && menu->UI() && menu->UI()->currentPanel() && !GameManager::timeCheckRunning();
    });
  }

  SoundRequests requests_;
  std::unique_ptr<MatchTest::HeadlessNormalScene> scene_;
};

TEST_F(SceneSounds, EveryControlOfTheMainMenuShopAndSettingsSounds) {
  OpenMenu();
  ExpectEveryControlSounds({"MainPanel/PlayButton", "SettingsPanel/Window/List/Rows/SoundRow/Toggle",
                            "SettingsPanel/Window/List/Rows/MusicRow/Slider", "ShopPanel/Tabs/Tab",
                            "ShopPanel/CharactersList/Items/Wolf/BuyButton",
                            "ShopPanel/CratesList/Items/Level1/BuyButton",
                            "PurchaseConfirmationPopup/Window/YesButton", "LeaveGamePanel/Window/YesButton"});
}

TEST_F(SceneSounds, EveryControlOfTheMatchScreensSounds) {
  OpenMatch("Normal");
  ExpectEveryControlSounds({"PausePanel/Window/Sound/Toggle", "PausePanel/Window/Effects_Volume/Slider",
                            "GiveUpPopup/Window/YesButton", "NormalModeResultScreenPanel/Window/RetryButton",
                            "NormalModeHUDPanel/PauseButton"});
}

TEST_F(SceneSounds, EveryControlOfTheTutorialMatchSounds) {
  OpenMatch("NormalTutorial");
  // At the welcome, where its "next" shows.
  ExpectEveryControlSounds({"NormalModeTutorialPanel/NextHitbox", "PausePanel/Window/GiveUpButton"});
}

TEST_F(SceneSounds, EveryTutorialStepChimes) {
  OpenMatch("NormalTutorial");
  auto* tutorial = dynamic_cast<Game::NormalModeTutorialSceneManager*>(Game::AGameSceneManager::current());
  ASSERT_NE(tutorial, nullptr);
  using State = Game::NormalModeTutorialSceneManager::TutorialState;
  ASSERT_EQ(tutorial->tutorialState(), State::Start);
  // Each step reached, by its trigger or by "next", chimes.
  while (tutorial->tutorialState() != State::NormalGame) {
    requests_.Clear();
    tutorial->NextTutorialState();
    EXPECT_TRUE(requests_.Heard("sounds/ui/tutorial_step"))
        << static_cast<int>(tutorial->tutorialState()) << ": " << requests_.Describe();
  }
}

// The match's actions, taken by the local fighter of a real Normal match. Before each, the fighter's voices
// are stopped: a busy voice drops a new sound by design (the fighter's own sound tests cover that), and
// here each action must be heard on its own.
class MatchActionSounds : public SceneSounds {
 protected:
  void SetUp() override {
    OpenMatch("Normal");
    match_ = Game::AGameSceneManager::current();
    player_ = match_->localPlayer();
    player_->SetInvincible(0.0f);
  }
  void RunSeconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f)); }
  void Quiet() {
    std::vector<Engine::AudioSource*> voices;
    player_->gameObject().GetComponentsInChildren<Engine::AudioSource>(voices);
    for (Engine::AudioSource* voice : voices) voice->Stop();
    requests_.Clear();
  }
  // A pickup laid beside the fighter (not under it, so only Collect takes it), ready after its first frame.
  Game::Entities::Collectibles::ACollectible& Lay(const Engine::AssetRef<Engine::Template>& pickup) {
    Engine::GameObject* object = Engine::Instantiate(pickup, &Game::GameEntities::collectibles()->transform(),
                                                     player_->position() + glm::vec2{3.0f, 0.0f});
    Frames(1);
    return *object->GetComponent<Game::Entities::Collectibles::ACollectible>();
  }
  void Collect(const Engine::AssetRef<Engine::Template>& pickup) {
    auto& laid = Lay(pickup);
    Quiet();
    player_->Collect(laid);
  }
  static void ListenAt(glm::vec2 position) { Engine::Camera::main()->transform().setPosition(position); }
  // The arena's first box, heard from where it stands (a box beyond earshot is silent by design).
  void DamageABox(std::int32_t damages) {
    const auto boxes = Engine::FindObjectsOfType<Game::Entities::Props::Box>();
    ASSERT_FALSE(boxes.empty());
    ListenAt(boxes.front()->transform().position());
    Quiet();
    boxes.front()->TakeDamages(damages);
  }

  Game::AGameSceneManager* match_ = nullptr;
  Player* player_ = nullptr;
};

TEST_F(MatchActionSounds, EachActionOfAMatchAsksForItsSound) {
  EXPECT_TRUE(requests_.Heard("sounds/ui/match_start")) << requests_.Describe();
  const Game::GameAssets& assets = GameManager::assets();
  struct Case {
    const char* action;
    const char* clip;
    std::function<void()> act;
  };
  // In this order: the death comes before the revival, the match's end last.
  const std::vector<Case> cases = {
      {"coin pickup", "sounds/fighter/coin_", [&] { Collect(assets.collectiblesCoins.front()); }},
      {"heart pickup", "sounds/fighter/heart",
       [&] {
         player_->setHealth(1);
         Collect(assets.collectiblesHearts.front());
       }},
      {"weapon pickup", "sounds/fighter/weapon", [&] { Collect(assets.collectibleWeapon); }},
      {"power-up pickup", "sounds/fighter/powerup", [&] { Collect(assets.collectiblePowerUp); }},
      {"banking at a chest", "sounds/fighter/money",
       [&] {
         player_->setCoins(3);
         Game::Entities::Props::Chest* chest = match_->GetNearestChest(player_->position());
         ASSERT_NE(chest, nullptr);
         Quiet();
         player_->Bank(*chest);
       }},
      {"hit taken", "sounds/fighter/hit_",
       [&] {
         player_->setHealth(player_->maxHealth());
         Quiet();
         player_->TakeDamages(1);
       }},
      {"level reached", "sounds/ui/level_up",
       [&] {
         Quiet();
         player_->setLevel(player_->level() + 1);
       }},
      {"kill", "sounds/fighter/kill",
       [&] {
         const auto players = match_->players();
         const auto rival =
             std::find_if(players.begin(), players.end(), [](Player* p) { return p->isBot(); });
         ASSERT_NE(rival, players.end());
         Quiet();
         player_->AddKill(**rival);
       }},
      {"weapon running dry", "sounds/fighter/empty",
       [&] {
         player_->HoldNewWeapon(assets.weapons.at(1).levels.front());
         player_->weapon()->setMaxAmmo(1);
         Quiet();
         player_->Shoot({1.0f, 0.0f});
       }},
      {"death", "sounds/fighter/death_",
       [&] {
         Quiet();
         player_->TakeDamages(1000000);
       }},
      {"revival", "sounds/fighter/revive",
       [&] {
         Quiet();
         match_->Resurect();
       }},
      {"box hit", "sounds/world/box_hit_", [&] { DamageABox(1); }},
      {"box broken", "sounds/world/box_break_", [&] { DamageABox(1000000); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    c.act();
    EXPECT_TRUE(requests_.Heard(c.clip)) << c.action << " asked for " << requests_.Describe();
  }
}

TEST_F(MatchActionSounds, EveryBugDiesWithItsSound) {
  for (const char* kind : {"Fly", "Spider", "Wasp"}) {
    SCOPED_TRACE(kind);
    const auto bug = Engine::AssetDatabase::Get().Load<Engine::Template>(std::string("templates/enemies/") +
                                                                         kind + ".json");
    const glm::vec2 at = player_->position() + glm::vec2{2.0f, 0.0f};
    Engine::GameObject* object = Engine::Instantiate(*bug, &Game::GameEntities::enemies()->transform(), at);
    Frames(1);
    auto* enemy = object->GetComponent<Game::Entities::Enemies::AEnemy>();
    ASSERT_NE(enemy, nullptr);
    ListenAt(at);
    requests_.Clear();
    enemy->TakeDamages(1000000);
    Frames(2);  // the death effect sounds from its first frame
    std::string clip = "sounds/world/" + std::string(kind) + "_death";
    std::transform(clip.begin(), clip.end(), clip.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_TRUE(requests_.Heard(clip)) << requests_.Describe();
  }
}

TEST_F(MatchActionSounds, EveryWeaponsShotSounds) {
  const Game::GameAssets& assets = GameManager::assets();
  RunSeconds(1.5f);  // past every weapon's time between shots
  for (std::size_t id = 0; id < assets.weapons.size(); ++id) {
    SCOPED_TRACE(assets.weapons[id].name);
    player_->HoldNewWeapon(assets.weapons[id].levels.front());
    Quiet();
    player_->Shoot({1.0f, 0.0f});
    EXPECT_TRUE(requests_.Heard("sounds/weapons/")) << requests_.Describe();
  }
}

TEST_F(MatchActionSounds, TheMatchsEndAndTheBonusGaugeFillingSound) {
  player_->setScore(GameManager::config().game.requieredScoreForRewardBonus * 2);
  requests_.Clear();
  match_->GiveUp();
  EXPECT_TRUE(requests_.Heard("sounds/ui/match_end")) << requests_.Describe();
  for (int frame = 0; frame < 600 && !requests_.Heard("sounds/ui/gauge_fill"); ++frame) Frames(1);
  EXPECT_TRUE(requests_.Heard("sounds/ui/gauge_fill")) << requests_.Describe();
}

// Every effect asked for above goes through the effects group; the sound switch and the effects volume of
// the settings set that group's level, the music volume leaves it alone.
TEST_F(MatchActionSounds, TheSoundSwitchAndTheEffectsVolumeSetTheEffectsLevel) {
  Game::GameDatas& datas = GameManager::datas();
  const Engine::AudioMixer& mixer = Engine::AudioMixer::Get();
  struct Case {
    bool soundOn;
    float effects;
    float music;
    bool heard;
  };
  for (const Case& c :
       {Case{true, 1.0f, 0.0f, true}, Case{false, 1.0f, 1.0f, false}, Case{true, 0.0f, 1.0f, false}}) {
    datas.setSoundActive(c.soundOn);
    datas.setSfxVolume(c.effects);
    datas.setMusicVolume(c.music);
    Quiet();
    player_->AddKill(*player_);  // any victim: the kill's sound is the local fighter's
    ASSERT_TRUE(requests_.Heard("sounds/fighter/kill")) << requests_.Describe();
    EXPECT_EQ(mixer.GainOf(Engine::AudioMixerGroup::SFX) > 0.0f, c.heard)
        << "sound " << c.soundOn << ", effects " << c.effects << ", music " << c.music;
  }
}

TEST_F(SceneSounds, PurchasesRefusalsAndRewardsInTheMenuSound) {
  OpenMenu();
  auto* shop = Game::UI::MainMenuSceneManager::current()->UI()->OpenPanel<Game::UI::ShopPanel>();
  ASSERT_NE(shop, nullptr);
  Game::GameDatas& datas = GameManager::datas();
  using Game::Types::CrateShopItemId;
  struct Case {
    const char* action;
    const char* clip;
    std::function<void()> act;
  };
  const std::vector<Case> cases = {
      {"crates too dear", "sounds/ui/denied",
       [&] {
         datas.setSoftCurrency(0);
         shop->OnBuyCrate(CrateShopItemId::Level1);
       }},
      {"a weapon too dear", "sounds/ui/denied",
       [&] {
         datas.setHardCurrency(0);
         shop->OnBuyWeapon(Game::Types::WeaponId::Uzi);
       }},
      {"crates bought", "sounds/ui/purchase",
       [&] {
         datas.setSoftCurrency(1000000);
         shop->OnBuyCrate(CrateShopItemId::Level1);
       }},
      {"the daily reward claimed", "sounds/ui/reward",
       [&] {
         Game::UI::MainMenuSceneManager::current()->UI()->CloseActivePopup(true);
         GameManager::havePendingDailyReward = true;
         Game::UI::MainMenuSceneManager::current()->Play();
         GameManager::havePendingDailyReward = false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    requests_.Clear();
    c.act();
    EXPECT_TRUE(requests_.Heard(c.clip)) << c.action << " asked for " << requests_.Describe();
  }
}

TEST_F(SceneSounds, TheTutorialsRewardChimesInTheShop) {
  OpenMatch("NormalTutorial");
  auto* tutorial = dynamic_cast<Game::NormalModeTutorialSceneManager*>(Game::AGameSceneManager::current());
  ASSERT_NE(tutorial, nullptr);
  using State = Game::NormalModeTutorialSceneManager::TutorialState;
  while (tutorial->tutorialState() != State::NormalGame) tutorial->NextTutorialState();
  Player& fighter = *tutorial->localPlayer();
  fighter.SetInvincible(0.0f);
  fighter.TakeDamages(fighter.health());
  RunUntil(
      [] {
        auto* ui = Game::AGameSceneManager::current()->UI();
        auto* result = ui ? ui->GetPanel<Game::UI::AResultScreenPanel>() : nullptr;
        return result && ui->isCurrent<Game::UI::AResultScreenPanel>() && result->allTasksComplete();
      },
      60 * 30);
  requests_.Clear();
  Game::AGameSceneManager::current()->OpenShop();  // the tutorial's result screen leads to the shop
  RunUntil(
      [] { return Game::UI::MainMenuSceneManager::current() && GameManager::datas().firstRewardDone(); });
  EXPECT_TRUE(requests_.Heard("sounds/ui/reward")) << requests_.Describe();
  // The game then quits over the reward's popup (TearDown): the popup goes with its scene unclosed, and its
  // closing must not show the shop's crate offer, being destroyed too (that aborted the shutdown).
  EXPECT_NE(Game::UI::MainMenuSceneManager::current()->UI()->activePopup(), nullptr);
}

// Typing the nickname and moving the touch controls are player actions without a button: each ticks, and
// a field filled from code stays quiet.
TEST_F(SceneSounds, TypingTheNicknameAndMovingTouchControlsTick) {
  OpenMenu();
  const auto fields = Engine::FindObjectsOfType<Engine::UI::InputField>();
  ASSERT_EQ(fields.size(), 1u);  // the nickname's
  Engine::UI::InputField* field = fields.front();
  requests_.Clear();
  field->setText("Filled");
  EXPECT_FALSE(requests_.AnyAudible()) << requests_.Describe();
  field->ActivateInputField();
  requests_.Clear();
  field->InsertText("Z");
  EXPECT_TRUE(requests_.AnyAudible()) << "a typed character asked for " << requests_.Describe();

  Game::UI::TouchLayoutPanel& layout = Game::UI::TouchLayoutPanel::Open(*Manager());
  Game::UI::TouchLayoutHandle* stick = layout.handle(Game::Input::TouchLayout::Element::MoveStick);
  ASSERT_NE(stick, nullptr);
  Engine::UI::PointerEventData pointer;
  pointer.pressPosition = pointer.position =
      layout.CentreInPixels(Game::Input::TouchLayout::Element::MoveStick);
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"grabbed by touch", [&] { stick->OnBeginDrag(pointer); }},
      {"let go", [&] { stick->OnEndDrag(pointer); }},
      {"chosen by keys", [&] { stick->OnSubmit(); }},
  };
  for (const auto& [step, act] : steps) {
    requests_.Clear();
    act();
    EXPECT_TRUE(requests_.AnyAudible()) << step << " asked for " << requests_.Describe();
  }
}

}  // namespace
}  // namespace SoundCoverageTest
