// The real start scene, run headless over a temporary data folder: the order of the start-up steps,
// first launch against tutorial done, reloads, opening a later scene first, and quitting.
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <algorithm>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/core/CloudDatasFile.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScreen.h"
#include "game/ui/PushButton.h"
#include "game/ui/menu/ArenaSelector.h"
#include "game/ui/menu/DailyRewardPopup.h"
#include "game/ui/menu/ImportConfirmationPopup.h"
#include "game/ui/menu/MainMenuSceneManager.h"
#include "game/ui/menu/SettingsPanel.h"
#include "tests/game/core/GameCoreTestSupport.h"

namespace GameCoreTest {
namespace {

using Game::GameManager;
using Strings = std::vector<std::string>;

// The fixture starts the whole application over a temporary folder and watches it through the log.
// SetUp puts a ring buffer behind the default logger, Run builds the application and steps its
// first frames, and Steps picks the start-up lines out of the buffer. Files such as
// preferences.json have to be stored before Run, and a test may call Run again on the same folder
// to act as a relaunch.
class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    // The buffer keeps the last 512 messages and drops the oldest first, so a test that checks the
    // first steps must log fewer than that in all.
    log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512);
    previous = spdlog::default_logger();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("test", log));
    // Only the message text is kept, because the tests compare whole lines, which a time or level
    // prefix would break.
    spdlog::set_pattern("%v");
  }
  void TearDown() override {
    // The application goes first, so what it logs while shutting down still reaches the test's
    // logger and not the restored one.
    application.reset();
    // The factory is static and would otherwise carry over into the next test.
    GameManager::SetSaveFileFactory(nullptr);
    spdlog::set_default_logger(previous);
  }
  void Run(int frames, std::string startScene = {}, const std::string& script = {}) {
    Engine::AppOptions options;
    options.headless = true;
    options.startScene = std::move(startScene);
    if (!script.empty()) {
      // The script has to be on disk before Startup, as the options carry only its path.
      options.scriptPath = (folder.path() / "script.json").string();
      std::ofstream(options.scriptPath) << script;
    }
    application = std::make_unique<Engine::Application>(options);
    Engine::DataFolder::SetPersistentRoot(folder.path());  // the application's engine context keeps it
    if (!script.empty()) application->AddModule<Engine::InputModule>();  // it replays the script
    // The menu draws a backdrop, whose picture needs the renderer's loaders.
    application->AddModule<Engine::RenderModule>();
    application->AddModule<Engine::UI::UiModule>();
    // A failed start returns from Run before any frame is stepped, but the calling test itself
    // goes on.
    ASSERT_TRUE(application->Startup());
    Frames(frames);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) application->Step();
  }
  void StorePreferences(const std::string& json) const {
    std::ofstream(folder.path() / "preferences.json") << json;
  }
  void StoreSettings(const std::string& json) const {
    std::ofstream(folder.path() / "settings.json") << json;
  }
  // The start-up steps the log shows, in order.
  [[nodiscard]] Strings Steps() const {
    Strings steps;
    // The buffer hands its lines out oldest first, so the result keeps the order of events. The
    // line ending is cut off to allow comparison with plain strings.
    for (const auto& line : log->last_formatted()) {
      // The search does not stop at the first match, so a line holding two of these texts would be
      // listed twice. A text added here must not occur in a line that another one already finds.
      for (const char* step :
           {"loaded the scene", "LoadingScreen: ", "GameManager: loading scene", "GameManager: scene",
            "placeholder ready", "MainMenuSceneManager: ", "Analytics: "})
        if (line.find(step) != std::string::npos)
          steps.push_back(line.substr(0, line.find_last_not_of("\r\n") + 1));
    }
    return steps;
  }

  // The folder outlives each application in the test, which is what lets a second Run find the
  // files of the first.
  TempFolder folder;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> log;
  std::shared_ptr<spdlog::logger> previous;
  std::unique_ptr<Engine::Application> application;
};

TEST_F(Startup, FirstLaunchGoesFromTheStartSceneIntoTheTutorialMatch) {
  Run(120);
  const Strings expectedStart = {"SceneManager: loaded the scene \"Init\"", "LoadingScreen: shown",
                                 "GameManager: loading scene \"NormalTutorial\"",
                                 "SceneManager: loaded the scene \"NormalTutorial\""};
  Strings steps = Steps();
  // The first launch's character is drawn at random.
  std::erase_if(steps, [](const std::string& step) { return step.starts_with("Analytics: Game:GameStart"); });
  // This guards the iterator arithmetic below, which would run past the end of a shorter list.
  // Only the first four steps are compared, so later ones may follow.
  ASSERT_GE(steps.size(), expectedStart.size());
  EXPECT_EQ(Strings(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(expectedStart.size())),
            expectedStart);
  // The ready line is searched for anywhere, since its place among the later steps is not part of
  // the check.
  EXPECT_NE(std::find(steps.begin(), steps.end(), "GameManager: scene \"NormalTutorial\" ready"),
            steps.end());
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "NormalTutorial")
      << "the tutorial is the match itself";
  ASSERT_TRUE(GameManager::isInitialized());
  // The time check's launch time is saved on the way to the tutorial; the character check moved nothing: the
  // default character is owned.
  const Engine::DataFolder data(folder.path());
  // A second Preferences object loads from disk, so the check sees what was really saved and not
  // the running game's memory.
  Engine::Preferences stored{data};
  stored.Load();
  // The fallback of -1 tells a key that was never stored from a stored 0.
  EXPECT_EQ(stored.GetInt(Game::GameDatas::PlayerPrefKey::Character, -1),
            Game::GameDatas::PlayerPrefDatas{}.character);
}

// The menu waits for the player however long it takes: Return presses Play, which has the focus, and the
// match loads a second later; the back key asks first, and yes leaves the game.
TEST_F(Startup, TheMenuWaitsForThePlayButtonAndBackAsksBeforeLeavingTheGame) {
  StorePreferences(R"({"TutorialDone": 1, "jbjhbk93085blhb36kb364764": 0})");
  // No time reading (a refused endpoint), so no daily reward comes before the match.
  StoreSettings(R"({"timeEndpoint": "http://127.0.0.1:9"})");
  // The key press is set for frame 301, one past the 300 frames stepped here, so the first check
  // sees a menu nobody has touched.
  Run(300, {}, R"({"events": [{"frame": 301, "key": "Return", "down": true}]})");
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "MainMenu") << "five seconds, still waiting";
  // At sixty frames a second, 330 frames is about half a second after the press, and the menu must
  // still be there. The 40 frames after that lead to 370, past the one second wait that ends near
  // frame 361.
  Frames(30);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "MainMenu") << "the match waits a second";
  Frames(40);
  const Strings steps = Steps();
  const Strings expectedStart = {"SceneManager: loaded the scene \"Init\"",
                                 "LoadingScreen: shown",
                                 "GameManager: loading scene \"MainMenu\"",
                                 "SceneManager: loaded the scene \"MainMenu\"",
                                 "MainMenuSceneManager: menu open on MainPanel",
                                 "GameManager: scene \"MainMenu\" ready",
                                 "LoadingScreen: hidden",
                                 "LoadingScreen: shown",
                                 "Analytics: Game:GameStart:Character:0",
                                 "GameManager: loading scene \"Normal\""};
  ASSERT_GE(steps.size(), expectedStart.size());
  EXPECT_EQ(Strings(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(expectedStart.size())),
            expectedStart);
  // The event is looked for in the file too, because the log line alone does not prove that it was
  // stored.
  const auto analytics = Engine::DataFolder(folder.path()).Read("analytics.jsonl");
  ASSERT_TRUE(analytics);
  EXPECT_NE(analytics->find("\"Game:GameStart:Character:0\""), std::string::npos);

  // The old application is destroyed before Run builds another; assigning over it would have both
  // alive for a moment.
  application.reset();
  log->last_formatted();
  Run(10, {},
      R"({"events": [{"frame": 10, "key": "Escape", "down": true}, {"frame": 11, "key": "Escape", "down": false},
                              {"frame": 14, "key": "RightArrow", "down": true}, {"frame": 15, "key": "RightArrow", "down": false},
                              {"frame": 18, "key": "Return", "down": true}]})");
  // Fourteen frames in, the Escape of frame 10 has opened the question but the Return of frame 18
  // has not come. The next six frames reach 20, by which time the arrow has moved the focus and
  // Return has answered yes.
  Frames(4);
  EXPECT_FALSE(application->quitRequested()) << "back on the menu's root only asks";
  Frames(6);
  EXPECT_TRUE(application->quitRequested());
  EXPECT_EQ(application->exitCode(), 0);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "MainMenu");
}

// The first play of a UTC day (the device clock's, on a fresh install) takes the daily reward instead: the
// popup shows the streak, the coins and the time to midnight, and the match waits for the next press.
TEST_F(Startup, TheDaysFirstPlayOpensTheDailyRewardAndTheNextOnePlays) {
  StorePreferences(R"({"TutorialDone": 1, "jbjhbk93085blhb36kb364764": 0})");
  // The first Return, at frame 121, opens the reward, Escape at 200 closes it, and the second
  // Return, at 240, starts the match. The frame counts below stop between these events: at 160
  // with the popup open, at 230 with it closed, and at 310, after the match's one second wait.
  Run(120, {},
      R"({"events": [{"frame": 121, "key": "Return", "down": true}, {"frame": 122, "key": "Return", "down": false},
                     {"frame": 200, "key": "Escape", "down": true}, {"frame": 201, "key": "Escape", "down": false},
                     {"frame": 240, "key": "Return", "down": true}, {"frame": 241, "key": "Return", "down": false}]})");
  // The reward has to be pending before the first press, or that press would start the match and
  // the checks below would have no popup to look at.
  ASSERT_TRUE(GameManager::havePendingDailyReward);
  Frames(40);
  auto* menu = Game::UI::MainMenuSceneManager::current();
  ASSERT_TRUE(menu);
  auto* popup = menu->UI()->GetPopup<Game::UI::DailyRewardPopup>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->gameObject().activeInHierarchy());
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "MainMenu");
  // Opening the reward uses it up, which is why the next press plays.
  EXPECT_FALSE(GameManager::havePendingDailyReward);
  const auto& game = GameManager::config().game;
  // The player starts without coins, so the total equals the reward itself, and a reward given
  // twice would show as double.
  EXPECT_EQ(GameManager::datas().softCurrency(), game.dailyRewardSoftCurrencyAmount);
  EXPECT_EQ(popup->m_consecutiveDaysValue->text(), "0");
  EXPECT_EQ(popup->m_softCurrencyAmount->text(), std::to_string(game.dailyRewardSoftCurrencyAmount));
  EXPECT_FALSE(popup->m_hardCurrencyRewardGameObject->activeSelf()) << "no diamonds before a streak of 5";
  const std::string countdown = popup->m_nextRewardCountdownValue->text();
  // The text was set at some earlier moment, so the count may have dropped by one second since.
  // With 99 left now, a text for 99 or for 100 is accepted.
  const std::int32_t left = GameManager::nextDailyRewardCountdown();
  EXPECT_TRUE(countdown == Game::UI::DailyRewardPopup::FormatCountdown(left) ||
              countdown == Game::UI::DailyRewardPopup::FormatCountdown(left + 1))
      << countdown << " for " << left << " s";
  // The time to the next UTC midnight is above zero and at most a full day of 86400 seconds.
  EXPECT_GT(left, 0);
  EXPECT_LE(left, 86400);

  Frames(70);  // back closes the popup, then Return plays
  // The popup is checked at frame 230, while the menu it belongs to is still the active scene.
  // After the match has loaded the pointer must not be used.
  EXPECT_FALSE(popup->gameObject().activeInHierarchy());
  Frames(80);
  EXPECT_EQ(GameManager::datas().softCurrency(), game.dailyRewardSoftCurrencyAmount) << "one reward a day";
  const Strings steps = Steps();
  EXPECT_NE(std::find(steps.begin(), steps.end(), "GameManager: loading scene \"Normal\""), steps.end());
}

// The settings' copy of the progress: export, play on, import (after its question) and the game starts over
// with the exported coins; an export folder whose save is damaged imports nothing.
TEST_F(Startup, SettingsExportAndImportRestoreTheProgress) {
  // The real save file is used because this test looks at files on disk. The lambda asks for the
  // persistent folder only when it is called, by which time Run has pointed it at the temporary
  // one.
  GameManager::SetSaveFileFactory(
      [] { return std::make_unique<Game::CloudDatasFile>(Engine::DataFolder::Persistent()); });
  StorePreferences(R"({"TutorialDone": 1, "jbjhbk93085blhb36kb364764": 0})");
  StoreSettings(R"({"timeEndpoint": "http://127.0.0.1:9"})");  // no daily reward in between
  Run(60);
  auto* menu = Game::UI::MainMenuSceneManager::current();
  ASSERT_TRUE(menu);
  menu->OpenSettings();
  Frames(5);
  auto* settings = menu->UI()->GetPanel<Game::UI::SettingsPanel>();
  ASSERT_TRUE(settings);
  // The coins are changed but not saved here, so the export has to carry the current progress and
  // not just the last save.
  GameManager::datas().setSoftCurrency(1234);
  settings->m_exportProgressButton->onClick.Raise();
  EXPECT_EQ(settings->m_progressTransferText->text(), "Progress exported");
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "export" / "Quillmoor.sav"));

  // The value 5 is saved too, so the import has to win over both the progress in memory and the
  // file on disk.
  GameManager::datas().setSoftCurrency(5);
  GameManager::SaveGameDatas();
  settings->m_importProgressButton->onClick.Raise();
  auto* question = menu->UI()->GetPopup<Game::UI::ImportConfirmationPopup>();
  ASSERT_TRUE(question);
  EXPECT_TRUE(question->gameObject().activeInHierarchy());
  EXPECT_EQ(GameManager::datas().softCurrency(), 5) << "nothing before the answer";
  question->onConfirm.Raise();
  // The imported coins are in place as soon as the answer is given, before a frame is stepped. The
  // frames that follow let the game go through its start scene again.
  EXPECT_EQ(GameManager::datas().softCurrency(), 1234);
  Frames(60);
  const Strings steps = Steps();
  // One load comes from Run and the other from the restart after the import.
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "SceneManager: loaded the scene \"Init\""), 2)
      << "started over";
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "MainMenu");
  EXPECT_EQ(GameManager::datas().softCurrency(), 1234);

  // A damaged copy: nothing changes, and the settings say so.
  const std::string damaged = "not a save";
  std::ofstream(folder.path() / "export" / "Quillmoor.sav") << damaged;
  // The restart loaded the menu anew, so the menu and settings pointers from before it are stale
  // and have to be fetched again.
  menu = Game::UI::MainMenuSceneManager::current();
  ASSERT_TRUE(menu);
  menu->OpenSettings();
  Frames(5);
  settings = menu->UI()->GetPanel<Game::UI::SettingsPanel>();
  // 77 differs from both 5 and 1234, so a wrong total would show which earlier state had come
  // back.
  GameManager::datas().setSoftCurrency(77);
  GameManager::SaveGameDatas();
  settings->m_importProgressButton->onClick.Raise();
  menu->UI()->GetPopup<Game::UI::ImportConfirmationPopup>()->onConfirm.Raise();
  EXPECT_EQ(settings->m_progressTransferText->text(), "No usable export found");
  EXPECT_EQ(GameManager::datas().softCurrency(), 77);
  // A new CloudDatasFile reads the save from disk, which shows that the refused import left the
  // stored progress alone as well.
  EXPECT_EQ(Game::CloudDatasFile(Engine::DataFolder::Persistent()).LoadDatas()->softCurrency, 77);
}

// The menu shows the stored arena with its name and the picture the build drew from its map; a step of
// the carousel stores the next one at once, wrapping around.
TEST_F(Startup, TheMenuShowsTheStoredArenaAndStoresTheOneChosen) {
  StorePreferences(R"({"TutorialDone": 1, "1dquos082hv4em170izwfl0": 1})");
  Run(20);
  const auto selectors = Engine::FindObjectsOfType<Game::UI::ArenaSelector>();
  // The count is asserted first because front() on an empty list is undefined.
  ASSERT_EQ(selectors.size(), 1u);
  Game::UI::ArenaSelector& selector = *selectors.front();
  // Each call checks the selector, the stored map, the name and the picture together, so a step
  // that updates only some of them fails. The assertion inside leaves just the lambda, and it
  // guards the sprite that the following line dereferences.
  const auto shows = [&](const char* name, Game::Types::MapId map) {
    EXPECT_EQ(selector.current(), map);
    EXPECT_EQ(GameManager::datas().map(), static_cast<std::int32_t>(map));
    EXPECT_EQ(selector.m_nameText->text(), name);
    EXPECT_TRUE(Engine::AssetDatabase::Get().Exists(Game::UI::ArenaSelector::PreviewPath(map)));
    ASSERT_NE(selector.m_previewImage->sprite(), nullptr);
    EXPECT_EQ(selector.m_previewImage->sprite()->assetPath(), Game::UI::ArenaSelector::PreviewPath(map));
  };
  shows("The Keep", Game::Types::MapId::ArenaB);
  // From ArenaB, Next wraps round to ArenaA and Previous wraps back. Two more Next calls end on
  // ArenaB again, so the carousel is a cycle of two.
  selector.Next();
  shows("The Meadow", Game::Types::MapId::ArenaA);
  selector.Previous();
  shows("The Keep", Game::Types::MapId::ArenaB);
  selector.Next();
  selector.Next();
  shows("The Keep", Game::Types::MapId::ArenaB);
}

TEST_F(Startup, ReloadLeavesTheFirstRootAsTheOnlyOne) {
  Run(5);
  // The pointer is taken before the reload, to tell whether the first object survived or an equal
  // one took its place.
  GameManager* first = GameManager::singleton();
  // With the tutorial marked as done, the reload leads to the menu; a fresh folder would lead to
  // the tutorial match.
  GameManager::datas().setTutorialDone(true);
  GameManager::ReloadGame();
  Frames(5);
  const auto roots = Engine::FindObjectsOfType<GameManager>();
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0], first);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "MainMenu");
}

// The scene asked for is not the one the player ends up in: the game is initialised through the
// start scene, and the stored TutorialDone then sends it to the menu.
TEST_F(Startup, ALaterSceneOpenedFirstLeadsBackThroughTheStartScene) {
  StorePreferences(R"({"TutorialDone": 1})");
  Run(5, "NormalTutorial");
  ASSERT_TRUE(GameManager::isInitialized());
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "MainMenu");
}

TEST_F(Startup, QuitSavesChangedSettingsAndEndsWithCodeZero) {
  Run(5);
  GameManager::datas().setFixedSticks(true);
  GameManager::Quit();
  // Step returns false once quitting has been requested, which is how the caller's loop learns to
  // stop.
  EXPECT_FALSE(application->Step());
  EXPECT_EQ(application->exitCode(), 0);
  // The settings are read back from disk; nothing in this test saves them explicitly, so the value
  // 1 can only come from quitting.
  Engine::DataFolder data{folder.path()};
  Engine::Preferences stored{data};
  stored.Load();
  EXPECT_EQ(stored.GetInt(Game::GameDatas::PlayerPrefKey::FixedSticks), 1);
}

TEST_F(Startup, GoingOutOfSightSavesChangedSettingsOnceAndComingBackDoesNot) {
  Run(5);
  // Each call loads the file afresh, so it reports what has been saved at that moment and not what
  // the game holds.
  const auto storedFixedSticks = [this] {
    Engine::DataFolder data{folder.path()};
    Engine::Preferences stored{data};
    stored.Load();
    return stored.GetInt(Game::GameDatas::PlayerPrefKey::FixedSticks);
  };
  GameManager::datas().setFixedSticks(true);
  application->NotifyPause(true);
  EXPECT_EQ(storedFixedSticks(), 1);
  // Only a change of state is reported: a second hide, and the return, write nothing.
  GameManager::datas().setFixedSticks(false);
  application->NotifyPause(true);
  application->NotifyPause(false);
  // The file still says 1 although the setting in memory is already off. The hide that follows is
  // a real change of state again, and it writes the 0.
  EXPECT_EQ(storedFixedSticks(), 1);
  application->NotifyPause(true);
  EXPECT_EQ(storedFixedSticks(), 0);
}

TEST(CultureDefault, DeviceLanguageFindsTheFirstCultureNamingIt) {
  const auto french = GameManager::GetCultureDefault("French");
  ASSERT_TRUE(french);
  EXPECT_TRUE(french->id().starts_with("fr")) << french->id();
  // U+202F is the narrow no-break space that French puts between groups of three digits, so
  // finding it shows that the culture's own format is used and not a default one.
  EXPECT_NE(french->FormatN0(1234567).find("\u202F"), std::string::npos);
  const auto english = GameManager::GetCultureDefault("English");
  ASSERT_TRUE(english);
  EXPECT_TRUE(english->id().starts_with("en")) << english->id();
  // An unknown or empty language gives no culture at all, so the caller has to choose the
  // fallback.
  EXPECT_FALSE(GameManager::GetCultureDefault("Klingon"));
  EXPECT_FALSE(GameManager::GetCultureDefault(""));
}

// settings.json as the player may have edited it: each switch of the wrong kind keeps its default alone.
TEST(SettingsFile, EachSwitchIsReadOrKeepsItsDefault) {
  using Switches = Game::GameManager::Switches;
  // An expected nullopt means that the whole text is refused, as for an array at the top level or
  // JSON that is cut short. A wrong kind inside a proper object is no error and leaves that switch
  // at its default.
  const struct {
    const char* text;
    std::optional<Switches> expected;
  } cases[] = {
      {R"({})", Switches{}},
      {R"({"remoteSettings": "r.json", "timeEndpoint": "https://t", "analytics": false})",
       Switches{"r.json", "https://t", false}},
      {R"({"remoteSettings": 3, "timeEndpoint": null, "analytics": "no"})", Switches{}},
      {R"(["analytics", false])", std::nullopt},
      {R"({"analytics": )", std::nullopt},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto switches = Game::GameManager::ParseSettings(c.text, &error);
    // Once both sides agree on having a value, the expected one can be dereferenced below.
    ASSERT_EQ(switches.has_value(), c.expected.has_value()) << c.text;
    if (!switches) {
      // A refused file has to come with a message, and there are no switches left to compare.
      EXPECT_FALSE(error.empty()) << c.text;
      continue;
    }
    EXPECT_EQ(switches->remoteSettings, c.expected->remoteSettings) << c.text;
    EXPECT_EQ(switches->timeEndpoint, c.expected->timeEndpoint) << c.text;
    EXPECT_EQ(switches->analytics, c.expected->analytics) << c.text;
  }
}

}  // namespace
}  // namespace GameCoreTest
