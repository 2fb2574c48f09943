// The panel and popup manager: the back stack as sequences of opens, popups and backs, the missing-entry
// errors, the back key reaching Back once per press, and keyboard focus kept inside the active popup.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/AConfirmPopup.h"
#include "game/ui/AUIManager.h"
#include "game/ui/ProcessingPopup.h"
#include "game/ui/PushButton.h"

namespace UiFrameworkTest {

using namespace Game::UI;

class MenuPanel : public AUIPanel {};
class StorePanel : public AUIPanel {};
// Setting m_refuseBack makes the panel answer false without calling the base, so a test can switch
// refusal on in the middle of a sequence.
class OptionsPanel : public AUIPanel {
 public:
  bool m_refuseBack = false;
  bool OnBackAction() override { return !m_refuseBack && AUIPanel::OnBackAction(); }
};
class NoticePopup : public AClosablePopup {};
class BuyPopup : public AConfirmPopup {};
// Counts the calls of the root hook, so a test can tell a back that reached the root from one that
// was swallowed earlier.
class TestUIManager : public AUIManager {
 public:
  int leftRoot = 0;

 protected:
  void OnLeaveRootPanel() override { ++leftRoot; }
};
// The back stack and the logged errors are compared by type name, so the class names registered
// here appear literally in the expected strings below.
ENGINE_REGISTER_TYPE(MenuPanel, AUIPanel);
ENGINE_REGISTER_TYPE(StorePanel, AUIPanel);
ENGINE_REGISTER_TYPE(OptionsPanel, AUIPanel);
ENGINE_REGISTER_TYPE(NoticePopup, AClosablePopup);
ENGINE_REGISTER_TYPE(BuyPopup, AConfirmPopup);
ENGINE_REGISTER_TYPE(TestUIManager, AUIManager);

class AUIManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // World, UI system and input are singletons that outlive a single test, so they are reset here
    // as well as in TearDown; a held key or a selected control would otherwise carry over.
    Engine::World::Get().Reset();
    Engine::UI::UiSystem::Get().Reset();
    Engine::InputState::Get().Reset();
    Engine::World::Get().setActiveScene(&Engine::World::Get().CreateScene("ui", 0));
    canvas_ = Engine::GameObject::Create("Canvas");
    canvas_->AddComponent<Engine::UI::RectTransform>();
    canvas_->AddComponent<Engine::UI::Canvas>();
    Engine::GameObject* object = Engine::GameObject::Create("UIManager");
    // The object is inactive while the manager's lists are filled. Activating it at the end of
    // SetUp lets the manager register complete lists; activated earlier, it would start with empty
    // ones.
    object->SetActive(false);
    manager_ = object->AddComponent<TestUIManager>();
    menu_ = Add<MenuPanel>("Menu");
    shop_ = Add<StorePanel>("Shop");
    settings_ = Add<OptionsPanel>("Settings");
    // The null entries, here and in the popup list, stand between real ones, so registration and
    // lookup by type have to step over them.
    manager_->m_panels = {menu_, nullptr, shop_, settings_};
    notice_ = Add<NoticePopup>("Notice");
    buy_ = Add<BuyPopup>("Buy");
    busy_ = Add<ProcessingPopup>("Busy");
    manager_->m_popups = {notice_, buy_, nullptr, busy_};
    object->SetActive(true);
  }
  void TearDown() override {
    Engine::World::Get().Reset();
    Engine::UI::UiSystem::Get().Reset();
    Engine::InputState::Get().Reset();
  }

  // Builds a child of the canvas with its RectTransform in place before T is added, and returns
  // the component. The name given is the object's name, which Shown, Current and Popup report.
  template <typename T>
  T* Add(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &canvas_->transform());
    object->AddComponent<Engine::UI::RectTransform>();
    return object->AddComponent<T>();
  }
  // One frame of input with the back key held (or not), then the manager's frame step.
  void Frame(bool backHeld) {
    Engine::InputState& input = Engine::InputState::Get();
    // The new input frame starts before the key changes, so the press belongs to the frame that
    // the manager's Update then reads.
    input.BeginFrame();
    // The key is set only when its state changes. A second Frame(true) therefore feeds no new key
    // event, which is how a held key is played.
    if (backHeld != input.held(Engine::KeyCode::Escape)) input.SetKey(Engine::KeyCode::Escape, backHeld);
    input.UpdateAxes(0.016f);
    manager_->Update();
  }
  // The release frame matters: without it the next PressBack would find the key still held and
  // would not count as a press.
  void PressBack() {
    Frame(true);
    Frame(false);
  }
  // "Menu", "Menu Shop" ...: the shown panels in registration order.
  [[nodiscard]] std::string Shown() const {
    std::string shown;
    for (const AUIPanel* panel :
         {static_cast<AUIPanel*>(menu_), static_cast<AUIPanel*>(shop_), static_cast<AUIPanel*>(settings_)})
      if (panel->gameObject().activeSelf()) shown += (shown.empty() ? "" : " ") + panel->gameObject().name();
    return shown;
  }
  // Lists the stack from the oldest entry to the one that back returns to next. Entries are types
  // rather than panel objects, so the names differ from those of Current: the object "Shop"
  // appears here as "StorePanel".
  [[nodiscard]] std::string Stack() const {
    std::string names;
    for (const auto* type : manager_->previousPanels()) names += (names.empty() ? "" : " ") + type->name;
    return names;
  }
  // A dash stands for no panel, so an expected value in the table is never confused with an empty
  // name.
  [[nodiscard]] std::string Current() const {
    return manager_->currentPanel() ? manager_->currentPanel()->gameObject().name() : "-";
  }
  [[nodiscard]] std::string Popup() const {
    return manager_->activePopup() ? manager_->activePopup()->gameObject().name() : "-";
  }

  // Set afresh by SetUp for each test. Nothing here deletes these objects, and the pointers must
  // not be used after the World is reset.
  Engine::GameObject* canvas_ = nullptr;
  TestUIManager* manager_ = nullptr;
  MenuPanel* menu_ = nullptr;
  StorePanel* shop_ = nullptr;
  OptionsPanel* settings_ = nullptr;
  NoticePopup* notice_ = nullptr;
  BuyPopup* buy_ = nullptr;
  ProcessingPopup* busy_ = nullptr;
};

TEST_F(AUIManagerTest, RegistrationHidesEveryPanelAndPopupAndSkipsEmptyEntries) {
  EXPECT_EQ(Shown(), "");
  for (const AUIPopup* popup :
       {static_cast<AUIPopup*>(notice_), static_cast<AUIPopup*>(buy_), static_cast<AUIPopup*>(busy_)}) {
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->UIManager(), manager_);
  }
  EXPECT_EQ(menu_->UIManager(), manager_);
  // StorePanel comes after the null entry in the list, so finding it shows that the lookup does
  // not stop there.
  EXPECT_EQ(manager_->GetPanel<StorePanel>(), shop_);
  EXPECT_EQ(manager_->GetPopup<BuyPopup>(), buy_);
  // Registering opens nothing: there is no current panel until OpenPanel is called.
  EXPECT_EQ(Current(), "-");
}

TEST_F(AUIManagerTest, BackStackFollowsOpensPopupsAndBacks) {
  // The state expected after the action. current, shown and popup hold object names, stack holds
  // type names, and leftRoot is the running total rather than the change made by the step.
  struct Step {
    const char* action;
    const char* current;
    const char* stack;
    const char* shown;
    const char* popup;
    int leftRoot;
  };
  // The rows form one sequence, each starting from the state the row before left, so inserting or
  // moving one changes what the later rows must expect. For example, opening Settings additively
  // over Shop pushes StorePanel but keeps Shop visible; the back after the popup's pops StorePanel
  // and hides Settings.
  const Step steps[] = {
      {"back", "-", "", "", "-", 0},  // no current panel: nothing at all
      {"open Menu", "Menu", "", "Menu", "-", 0},
      {"open Shop", "Shop", "MenuPanel", "Shop", "-", 0},
      {"open Shop", "Shop", "MenuPanel StorePanel", "Shop", "-",
       0},  // the current one again: back returns to it
      {"back", "Shop", "MenuPanel", "Shop", "-", 0},
      {"open Settings additive", "Settings", "MenuPanel StorePanel", "Shop Settings", "-", 0},
      {"popup Notice", "Settings", "MenuPanel StorePanel", "Shop Settings", "Notice", 0},
      {"back", "Settings", "MenuPanel StorePanel", "Shop Settings", "-", 0},  // only the popup closes
      {"back", "Shop", "MenuPanel", "Shop", "-", 0},
      {"popup Busy hide", "Shop", "MenuPanel", "", "Busy", 0},
      {"back", "Shop", "MenuPanel", "", "Busy", 0},                // the busy indicator stays
      {"popup Notice", "Shop", "MenuPanel", "Shop", "Notice", 0},  // replaces it; the panel comes back
      {"back", "Shop", "MenuPanel", "Shop", "-", 0},
      {"back", "Menu", "", "Menu", "-", 0},
      {"back", "Menu", "", "Menu", "-", 1},  // the root: the scene's manager decides
      {"open Settings", "Settings", "MenuPanel", "Settings", "-", 1},
      {"root", "Settings", "", "Settings", "-", 1},
      {"refuse", "Settings", "", "Settings", "-", 1},
      {"back", "Settings", "", "Settings", "-", 1},  // a refusing root panel stays, nothing popped
      {"open Menu", "Menu", "OptionsPanel", "Menu", "-", 1},
      {"hide all", "Menu", "", "", "-", 1},
  };
  for (const Step& step : steps) {
    const std::string action = step.action;
    // Back goes through the key and the manager's Update, not a direct call, so the table covers
    // the input path as well.
    if (action == "back") PressBack();
    if (action.starts_with("open ")) {
      // The suffix selects the additive flag, while the find calls below pick the panel by its
      // object name. Each action must therefore contain just one of the three names.
      const bool additive = action.ends_with(" additive");
      if (action.find("Menu") != std::string::npos) manager_->OpenPanel<MenuPanel>(additive);
      if (action.find("Shop") != std::string::npos) manager_->OpenPanel<StorePanel>(additive);
      if (action.find("Settings") != std::string::npos) manager_->OpenPanel<OptionsPanel>(additive);
    }
    if (action.starts_with("popup ")) {
      // With the hide flag the panels disappear while the popup is up, yet the current panel and
      // the stack stay as they were.
      const bool hide = action.ends_with(" hide");
      if (action.find("Notice") != std::string::npos) manager_->OpenPopup<NoticePopup>(hide);
      if (action.find("Busy") != std::string::npos) manager_->OpenPopup<ProcessingPopup>(hide);
    }
    // Making the current panel the root empties the stack beneath it, so the next back has nothing
    // to return to.
    if (action == "root") manager_->SetCurrentPanelAsRoot();
    if (action == "refuse") settings_->m_refuseBack = true;
    // Hiding all panels also empties the stack, but the current panel is still remembered: the
    // last row expects Menu as current with nothing shown.
    if (action == "hide all") manager_->HideAllPanel();
    // Names the failing action in the output; the trace ends with the loop pass.
    SCOPED_TRACE(action);
    EXPECT_EQ(Current(), step.current);
    EXPECT_EQ(Stack(), step.stack);
    EXPECT_EQ(Shown(), step.shown);
    EXPECT_EQ(Popup(), step.popup);
    EXPECT_EQ(manager_->leftRoot, step.leftRoot);
  }
  // The root is still the panel chosen by the "root" step, although Menu was opened over it and
  // everything was hidden since.
  EXPECT_EQ(manager_->rootPanel(), settings_);
}

TEST_F(AUIManagerTest, MissingPanelsAndPopupsAreLoggedWithTheManagerAndTypeNames) {
  // Keeps the last eight messages in memory, enough for the four expected and for a few unexpected
  // ones, which would then fail the comparison.
  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
  // Only the message text is formatted, without time or level, so the lines can be compared
  // exactly.
  sink->set_pattern("%v");
  // The default logger is global to the process and is put back below. Only EXPECT checks stand in
  // between; an ASSERT that failed there would return early and leave the capture logger
  // installed.
  const auto previous = spdlog::default_logger();
  spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
  manager_->m_panels = {menu_};
  manager_->m_popups = {};
  Engine::GameObject* object = Engine::GameObject::Create("Other");
  // As in SetUp, the second manager is filled while inactive. It gets the menu panel and no
  // popups, so each of the four lookups below has nothing to find.
  object->SetActive(false);
  auto* other = object->AddComponent<TestUIManager>();
  other->m_panels = {menu_};
  object->SetActive(true);
  // A successful open first, so the later checks can show that a failed one leaves the current
  // panel and the stack alone. It must log nothing, or the captured list would be longer.
  other->OpenPanel<MenuPanel>();
  EXPECT_EQ(other->OpenPanel<StorePanel>(), nullptr);
  EXPECT_EQ(other->GetPanel<OptionsPanel>(), nullptr);
  EXPECT_EQ(other->OpenPopup<NoticePopup>(), nullptr);
  EXPECT_EQ(other->GetPopup<ProcessingPopup>(), nullptr);
  spdlog::set_default_logger(previous);
  std::vector<std::string> lines = sink->last_formatted();
  // The formatter ends each message with the platform's line ending, one or two characters, which
  // is stripped before comparing.
  for (std::string& line : lines)
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  // One line per failed call, in call order. Each starts with the manager's type name, not with
  // its object name "Other".
  EXPECT_EQ(lines, (std::vector<std::string>{"TestUIManager - Do not have panel StorePanel",
                                             "TestUIManager - Do not have panel OptionsPanel",
                                             "TestUIManager - Do not have popup NoticePopup",
                                             "TestUIManager - Do not have popup ProcessingPopup"}));
  EXPECT_EQ(other->currentPanel(), menu_);  // nothing changed
  EXPECT_TRUE(other->previousPanels().empty());
  EXPECT_EQ(other->activePopup(), nullptr);
}

TEST_F(AUIManagerTest, PopupEventsAndConfirmationRunInTheirOrder) {
  manager_->OpenPanel<MenuPanel>();
  std::vector<std::string> log;
  std::vector<Engine::Subscription> keep;
  // Opened with the hide flag, so the menu is out of sight until the popup closes; the Shown check
  // below confirms that it returns.
  AConfirmPopup* buy = manager_->OpenPopup<BuyPopup>(true);
  keep.push_back(buy->onConfirm.Subscribe([&] { log.push_back("confirm"); }));
  keep.push_back(buy->onDecline.Subscribe([&] { log.push_back("decline"); }));
  keep.push_back(buy->onClosed.Subscribe([&] { log.push_back("closed"); }));
  keep.push_back(buy->onPopupClosed.Subscribe([&](AUIPopup*) { log.push_back("popupClosed"); }));
  buy->OnAcceptButtonPressed();
  EXPECT_EQ(Popup(), "Buy") << "accepting does not close";
  PressBack();  // back closes it, which declines
  // The confirmation from the accept button does not suppress the decline: closing by back sends
  // decline, then closed, then popupClosed. A listener on both events therefore hears both here.
  EXPECT_EQ(log, (std::vector<std::string>{"confirm", "decline", "closed", "popupClosed"}));
  EXPECT_EQ(Shown(), "Menu");
  // The subscriptions are still held in keep, so the zero counts come from the closing itself,
  // which drops the listeners of these three events. A popup opened again needs new ones.
  EXPECT_EQ(
      buy->onConfirm.subscriberCount() + buy->onDecline.subscriberCount() + buy->onClosed.subscriberCount(),
      0u);

  // Opening the next popup closes the one before it, and that one's closing leaves the new one active.
  manager_->OpenPopup<NoticePopup>(false);
  manager_->OpenPopup<BuyPopup>(false);
  EXPECT_FALSE(notice_->gameObject().activeSelf());
  EXPECT_EQ(Popup(), "Buy");
  manager_->CloseActivePopup(false);
  EXPECT_EQ(Popup(), "-");
  manager_->OpenPopup<ProcessingPopup>(false);
  // Without the force flag the busy popup stays open, just as it does for the back key; passing
  // true below is what closes it.
  manager_->CloseActivePopup(false);
  EXPECT_EQ(Popup(), "Busy");
  manager_->CloseActivePopup(true);
  EXPECT_EQ(Popup(), "-");
  EXPECT_FALSE(busy_->gameObject().activeSelf());
}

TEST_F(AUIManagerTest, TheBackKeyActsOncePerPressAndNotWhenATextFieldTookIt) {
  // Three opens leave MenuPanel and StorePanel on the stack, enough for two backs to show, with
  // Menu as the root.
  manager_->OpenPanel<MenuPanel>();
  manager_->OpenPanel<StorePanel>();
  manager_->OpenPanel<OptionsPanel>();
  Frame(true);
  EXPECT_EQ(Current(), "Shop");
  Frame(true);  // still held: not a new press
  EXPECT_EQ(Current(), "Shop");
  Frame(false);
  PressBack();
  EXPECT_EQ(Current(), "Menu");

  // A press that cancelled a text field's editing this frame goes nowhere else.
  Engine::UI::UiSystem::Get().eventSystem().Cancel();
  PressBack();
  EXPECT_EQ(Current(), "Menu");
  // This is the telling check: Menu is the root, so it would stay current even if the press had
  // got through, but the counter would then be 1.
  EXPECT_EQ(manager_->leftRoot, 0);
}

TEST_F(AUIManagerTest, FocusStaysInsideTheActivePopupAndStartsOnItsFirstControl) {
  Engine::UI::EventSystem& events = Engine::UI::UiSystem::Get().eventSystem();
  auto* menuButton = Add<PushButton>("MenuButton");
  // Add places a control directly under the canvas; moving it under the panel is what makes it one
  // of that panel's controls.
  menuButton->transform().SetParent(&menu_->transform());
  auto* yes = Add<PushButton>("Yes");
  yes->transform().SetParent(&buy_->transform());
  auto* no = Add<PushButton>("No");
  no->transform().SetParent(&buy_->transform());
  manager_->OpenPanel<MenuPanel>();
  // Opening a panel selects its control straight away, with no navigation needed first.
  EXPECT_EQ(events.selected(), &menuButton->gameObject());
  manager_->OpenPopup<BuyPopup>(false);
  EXPECT_EQ(events.selected(), &yes->gameObject());
  // The scope is the popup's own object, so only controls beneath it can take the focus.
  EXPECT_EQ(events.focusScope(), &buy_->gameObject());
  int menuPresses = 0;
  Engine::Subscription pressed = menuButton->onClick.Subscribe([&] { ++menuPresses; });
  events.Navigate(Engine::UI::MoveDirection::Up);
  events.Navigate(Engine::UI::MoveDirection::Left);
  // Only leaving the popup is ruled out. Which of its two buttons ends up selected depends on
  // their layout and is not checked.
  EXPECT_NE(events.selected(), &menuButton->gameObject());
  // Submit presses the selected control. A menu count still at zero shows that the press did not
  // reach the panel behind the popup.
  events.Submit();
  EXPECT_EQ(menuPresses, 0);
  manager_->CloseActivePopup(false);
  EXPECT_EQ(events.selected(), &menuButton->gameObject()) << "focus goes back to the panel";

  menu_->m_keyboardNavigation = false;  // a HUD: nothing selected, the pad's A presses nothing
  // The flag takes effect when the panel is opened, so Menu is opened again even though it is
  // already current.
  manager_->OpenPanel<MenuPanel>();
  EXPECT_EQ(events.selected(), nullptr);
  events.Submit();
  EXPECT_EQ(menuPresses, 0);
}

}  // namespace UiFrameworkTest
