/*
 * Drives the UI event system with made-up pointers and keys and checks which widget hears what,
 * and in which order. Tests that use pointers build widgets on a canvas, run Layout() so that the
 * boxes have their places, and then send events by pointer id. The routing tests read a shared
 * text log filled by Probe components; the widget tests subscribe to the events of real buttons,
 * toggles and sliders. Boxes are placed by their centre, so {100, 100} with size {200, 200} covers
 * 0 to 200 on both axes.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace UiTest {
namespace {

// Logs every pointer event it gets as "name:Kind#pointer".
class Probe : public Behaviour, public UiEventHandler {
 public:
  explicit Probe(std::vector<std::string>* log) : log_(log) {}
  // Move is declined, so the log holds pointer events only and key navigation leaves no trace in
  // it.
  [[nodiscard]] bool Handles(UiEventKind kind) const override { return kind != UiEventKind::Move; }
  void OnPointerDown(PointerEventData& p) override { Note("Down", p); }
  void OnPointerUp(PointerEventData& p) override { Note("Up", p); }
  void OnPointerClick(PointerEventData& p) override { Note("Click", p); }
  void OnBeginDrag(PointerEventData& p) override { Note("BeginDrag", p); }
  void OnDrag(PointerEventData& p) override { Note("Drag", p); }
  void OnEndDrag(PointerEventData& p) override { Note("EndDrag", p); }
  void OnPointerEnter(PointerEventData& p) override { Note("Enter", p); }
  void OnPointerExit(PointerEventData& p) override { Note("Exit", p); }

 private:
  void Note(const char* kind, const PointerEventData& p) {
    log_->push_back(gameObject().name() + ":" + kind + "#" + std::to_string(p.pointerId));
  }
  // Borrowed from the test, which has to keep the log alive for as long as events can still reach
  // this probe.
  std::vector<std::string>* log_;
};

class EventRouting : public UiFixture {
 protected:
  // The image makes the object something a pointer can hit, and the probe beside it receives the
  // events. Without a parent given, Target() chooses where the object goes.
  Probe* Probed(const std::string& name, glm::vec2 position, glm::vec2 size, GameObject* parent = nullptr) {
    UI::Image* image = Target(name, position, size, parent);
    return image->gameObject().AddComponent<Probe>(&log);
  }
  EventSystem& events() { return UiSystem::Get().eventSystem(); }
  std::vector<std::string> log;
};

using ::testing::ElementsAre;

TEST_F(EventRouting, TopmostTargetWinsAndBlockingGroupsLetPointersThrough) {
  Probed("Back", {100, 100}, {200, 200});
  Probe* front = Probed("Front", {150, 150}, {100, 100});
  Layout();
  // (200, 200) is the top right corner of both boxes, so an edge counts as inside, and "Front",
  // added later, wins. (20, 20) is covered by "Back" alone.
  EXPECT_EQ(&events().Raycast({200, 200})->gameObject(), &front->gameObject());
  EXPECT_EQ(events().Raycast({20, 20})->gameObject().name(), "Back");

  // The group takes the front object out of hit testing without hiding it, so the same point now
  // reaches the box behind.
  front->gameObject().AddComponent<CanvasGroup>()->setBlocksRaycasts(false);
  Layout();
  EXPECT_EQ(events().Raycast({200, 200})->gameObject().name(), "Back");

  front->gameObject().GetComponent<UI::Image>()->setRaycastTarget(false);
  canvasObject->GetComponent<GraphicRaycaster>()->setEnabled(false);  // the whole canvas stops listening
  // "Back" still lies under this point. Switching the raycaster off works at once, with no
  // Layout() in between.
  EXPECT_EQ(events().Raycast({20, 20}), nullptr);
}

TEST_F(EventRouting, AHigherCanvasIsHitFirst) {
  Probed("Low", {100, 100}, {200, 200});
  GameObject* overlay = GameObject::Create("Overlay");
  overlay->AddComponent<RectTransform>();
  // "Low" covers 0 to 200 and "High" 75 to 125, so (110, 110) lies in both and the sorting order
  // decides.
  overlay->AddComponent<Canvas>()->setSortingOrder(5);
  overlay->AddComponent<GraphicRaycaster>();
  Probed("High", {100, 100}, {50, 50}, overlay);
  Layout();
  EXPECT_EQ(events().Raycast({110, 110})->gameObject().name(), "High");
}

TEST_F(EventRouting, ClickNeedsPressAndReleaseOnTheSameTarget) {
  Probed("A", {100, 100}, {100, 100});
  Probed("B", {400, 100}, {100, 100});
  Layout();
  events().PointerDown(3, {100, 100});
  events().PointerUp(3, {102, 101});
  // A finger has no hover before it lands, so the press itself brings the Enter, and lifting it
  // ends with an Exit. The small shift between press and release does not spoil the click.
  EXPECT_THAT(log, ElementsAre("A:Enter#3", "A:Down#3", "A:Up#3", "A:Click#3", "A:Exit#3"));
}

TEST_F(EventRouting, AFingerThatLeavesItsTargetKeepsItsCaptureButDoesNotClick) {
  Probed("Stick", {100, 100}, {100, 100});
  Probed("Other", {400, 100}, {100, 100});
  Layout();
  events().PointerDown(1, {100, 100});
  events().PointerMove(1, {104, 100});  // under the drag threshold: no drag yet
  events().PointerMove(1, {400, 100});  // far away, over another target
  events().PointerUp(1, {400, 100});
  // Enter and Exit follow the finger, while Up and the drag events stay with the pressed widget.
  // On the long move the hover changes come before BeginDrag. "Other" sees the finger pass but
  // gets no Up, and as the release is not over "Stick" there is no Click.
  EXPECT_THAT(
      log, ElementsAre("Stick:Enter#1", "Stick:Down#1", "Stick:Exit#1", "Other:Enter#1", "Stick:BeginDrag#1",
                       "Stick:Drag#1", "Stick:Up#1", "Stick:EndDrag#1", "Other:Exit#1"));
}

TEST_F(EventRouting, TwoFingersOnTwoTargetsAreRoutedApart) {
  Probed("MoveStick", {200, 200}, {200, 200});
  Probed("ShootStick", {1000, 200}, {200, 200});
  Layout();
  events().PointerDown(1, {200, 200});
  events().PointerDown(2, {1000, 200});
  events().PointerMove(1, {230, 200});
  events().PointerMove(2, {1000, 240});
  EXPECT_EQ(events().pressedPointerCount(), 2u);
  // The fingers lift in the opposite order to their landing, so state kept for the latest pointer
  // only would mix them up.
  events().PointerUp(2, {1000, 240});
  events().PointerUp(1, {230, 200});
  // A drag does not cancel the click: both fingers are released over the widget they pressed, so
  // Click is sent after Up and before EndDrag.
  const std::vector<std::string> expected = {
      "MoveStick:Enter#1",     "MoveStick:Down#1",   "ShootStick:Enter#2",     "ShootStick:Down#2",
      "MoveStick:BeginDrag#1", "MoveStick:Drag#1",   "ShootStick:BeginDrag#2", "ShootStick:Drag#2",
      "ShootStick:Up#2",       "ShootStick:Click#2", "ShootStick:EndDrag#2",   "ShootStick:Exit#2",
      "MoveStick:Up#1",        "MoveStick:Click#1",  "MoveStick:EndDrag#1",    "MoveStick:Exit#1"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(events().pressedPointerCount(), 0u);
}

TEST_F(EventRouting, DragThresholdSeparatesTapsFromDrags) {
  Probed("Pad", {300, 300}, {300, 300});
  Layout();
  // The pointer travels 20 units in both rounds. That is a drag for a threshold of 5 and still a
  // tap for 50.
  for (const float threshold : {5.0f, 50.0f}) {
    // Without this the BeginDrag of the first round would be found again in the second.
    log.clear();
    events().setDragThreshold(threshold);
    events().PointerDown(4, {300, 300});
    events().PointerMove(4, {320, 300});
    events().PointerUp(4, {320, 300});
    const bool dragged = std::find(log.begin(), log.end(), "Pad:BeginDrag#4") != log.end();
    EXPECT_EQ(dragged, threshold < 20.0f) << threshold;
  }
}

TEST_F(EventRouting, DestroyedWidgetsGetNoFurtherEvents) {
  Probe* probe = Probed("Doomed", {100, 100}, {100, 100});
  Layout();
  events().PointerDown(1, {100, 100});
  // The object goes away while the finger is down, so the event system must drop its capture
  // rather than call into it. After EndFrame() a new press at the same spot finds nothing either.
  Destroy(&probe->gameObject());
  events().PointerMove(1, {200, 100});
  events().PointerUp(1, {200, 100});
  World::Get().EndFrame();
  events().PointerDown(1, {100, 100});
  EXPECT_THAT(log, ElementsAre("Doomed:Enter#1", "Doomed:Down#1"));
}

TEST_F(EventRouting, ButtonClicksOnlyWhileInteractableAndRaisesStateChanges) {
  UI::Image* image = Target("Buy", {100, 100}, {100, 50});
  auto* button = image->gameObject().AddComponent<Button>();
  button->setTargetGraphic(image);
  int clicks = 0;
  std::vector<SelectionState> states;
  // The callbacks hold references to the locals above. These are declared first and therefore
  // destroyed after the subscriptions.
  Subscription onClick = button->onClick.Subscribe([&] { ++clicks; });
  Subscription onState = button->onStateChanged.Subscribe([&](SelectionState s) {
    states.push_back(s);
    // When Pressed is announced the image must already have the pressed colour, so the tint
    // changes before the subscribers are told.
    EXPECT_EQ(image->tint(), s == SelectionState::Pressed ? button->colors().pressedColor : image->tint());
  });
  Layout();
  events().PointerDown(0, {100, 100});
  events().PointerUp(0, {100, 100});
  EXPECT_EQ(clicks, 1);
  // The press brings an Enter first, so the button is highlighted before it is pressed.
  EXPECT_EQ(states.front(), SelectionState::Highlighted);
  EXPECT_NE(std::find(states.begin(), states.end(), SelectionState::Pressed), states.end());

  canvasObject->AddComponent<CanvasGroup>()->setInteractable(false);
  // The group sits on the canvas, above the button, and the button takes up its new state in
  // Update(). After that neither a tap nor Submit() may raise the click count.
  button->Update();
  EXPECT_EQ(button->currentState(), SelectionState::Disabled);
  EXPECT_EQ(image->tint(), button->colors().disabledColor);
  events().PointerDown(0, {100, 100});
  events().PointerUp(0, {100, 100});
  events().Submit();
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventRouting, ArrowKeysMoveFocusToTheNearestSelectableThatWay) {
  // A 2 x 2 grid of buttons and one disabled button to the far right.
  auto makeButton = [&](const std::string& name, glm::vec2 at) {
    return Target(name, at, {80, 40})->gameObject().AddComponent<Button>();
  };
  Button* topLeft = makeButton("TopLeft", {100, 400});
  Button* topRight = makeButton("TopRight", {300, 400});
  Button* bottomLeft = makeButton("BottomLeft", {100, 200});
  // Ten units higher than its neighbour, so the two are not exactly level, yet Left from here must
  // still reach "BottomLeft".
  Button* bottomRight = makeButton("BottomRight", {300, 210});
  makeButton("Disabled", {500, 400})->setInteractable(false);
  Layout();
  int submitted = 0;
  Subscription s = bottomRight->onClick.Subscribe([&] { ++submitted; });
  // This first key only gives focus; it does not also move down from there.
  events().Navigate(MoveDirection::Down);  // nothing selected: focus starts at the first
  EXPECT_EQ(events().selected(), &topLeft->gameObject());
  struct Step {
    MoveDirection move;
    Button* expected;
  };
  // Each step starts where the one before ended, so the order matters. A move with no enabled
  // button that way leaves the focus where it is, as the second Right and the second Left show.
  // The walk ends on "BottomRight", which the Submit() below relies on.
  const Step steps[] = {
      {MoveDirection::Right, topRight},   {MoveDirection::Right, topRight},  // disabled is skipped
      {MoveDirection::Down, bottomRight}, {MoveDirection::Left, bottomLeft},
      {MoveDirection::Left, bottomLeft},  {MoveDirection::Up, topLeft},
      {MoveDirection::Right, topRight},   {MoveDirection::Down, bottomRight}};
  for (const Step& step : steps) {
    events().Navigate(step.move);
    EXPECT_EQ(events().selected(), &step.expected->gameObject()) << static_cast<int>(step.move);
  }
  EXPECT_EQ(bottomRight->currentState(), SelectionState::Selected);
  events().Submit();
  EXPECT_EQ(submitted, 1);
  int backs = 0;
  Subscription b = events().onCancel.Subscribe([&] { ++backs; });
  events().Cancel();
  EXPECT_EQ(backs, 1);
}

TEST_F(EventRouting, AFocusScopeKeepsKeysAndPadInsideItAndSelectsItsFirstControl) {
  Button* under = Target("PanelButton", {100, 300}, {80, 40})->gameObject().AddComponent<Button>();
  UI::Image* popup = Target("Popup", {300, 100}, {400, 400});
  Button* yes =
      Target("Yes", {350, 150}, {80, 40}, &popup->gameObject())->gameObject().AddComponent<Button>();
  Button* no = Target("No", {550, 150}, {80, 40}, &popup->gameObject())->gameObject().AddComponent<Button>();
  Layout();
  int panelPresses = 0;
  Subscription s = under->onClick.Subscribe([&] { ++panelPresses; });

  // The scope limits keys to the popup's children. The second argument says whether keys may
  // select at all: true picks the first control right away, false leaves nothing selected.
  events().SetFocusScope(&popup->gameObject(), true);
  EXPECT_EQ(events().selected(), &yes->gameObject()) << "opening selects the first control";
  for (MoveDirection move : {MoveDirection::Left, MoveDirection::Up, MoveDirection::Left}) {
    events().Navigate(move);  // the panel's button lies that way, outside the popup
    EXPECT_NE(events().selected(), &under->gameObject());
  }
  events().Navigate(MoveDirection::Right);
  EXPECT_EQ(events().selected(), &no->gameObject());
  // SetSelected() itself does not refuse an object outside the scope. Submit() has to check, and
  // the next move starts again at the scope's first control instead of going on from the stale
  // one.
  events().SetSelected(&under->gameObject());  // a stale selection outside the scope is never pressed
  events().Submit();
  EXPECT_EQ(panelPresses, 0);
  events().Navigate(MoveDirection::Down);
  EXPECT_EQ(events().selected(), &yes->gameObject()) << "a move from outside comes back to the first";

  events().SetFocusScope(nullptr, false);  // a HUD: keys and a press select and submit nothing
  EXPECT_EQ(events().selected(), nullptr);
  events().Navigate(MoveDirection::Right);
  EXPECT_EQ(events().selected(), nullptr);
  // (140, 320) is the top right corner of the panel's button and lies above the popup, which ends
  // at y = 300. The button's centre would not do, because (100, 300) is also the popup's corner.
  events().PointerDown(0, {140, 320});
  events().PointerUp(0, {140, 320});
  EXPECT_EQ(panelPresses, 1) << "a tap still clicks";
  EXPECT_EQ(events().selected(), nullptr);
  events().Submit();
  EXPECT_EQ(panelPresses, 1);

  // With no scope object the whole screen takes part again, and the first control there is the
  // panel's button.
  events().SetFocusScope(nullptr, true);
  EXPECT_EQ(events().selected(), &under->gameObject());
}

TEST_F(EventRouting, ToggleShowsItsOnOffAndDisabledObjects) {
  auto* toggle = Target("Toggle", {100, 100}, {80, 40})->gameObject().AddComponent<Toggle>();
  GameObject* on = GameObject::Create("On", &toggle->transform());
  GameObject* off = GameObject::Create("Off", &toggle->transform());
  GameObject* disabled = GameObject::Create("Disabled", &toggle->transform());
  toggle->setStateObjects(off, on, disabled);
  // Joins the names of all visible objects, so two shown at once would give "onoff" and fail the
  // comparison.
  const auto shown = [&] {
    return std::string(on->activeSelf() ? "on" : "") + (off->activeSelf() ? "off" : "") +
           (disabled->activeSelf() ? "disabled" : "");
  };
  toggle->setIsOn(true);
  EXPECT_EQ(shown(), "on");
  toggle->setIsOn(false);
  EXPECT_EQ(shown(), "off");
  toggle->setInteractable(false);
  EXPECT_EQ(shown(), "disabled");
  // While disabled the new value is stored but not shown; it appears once the toggle is
  // interactable again.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(shown(), "disabled");
  toggle->setInteractable(true);
  EXPECT_EQ(shown(), "on");
}

TEST_F(EventRouting, SliderMapsPointerAndKeysIntoItsRange) {
  RectTransform* box = Box("Volume", {0, 0}, {300, 100}, {200, 20});  // x 200 .. 400
  box->gameObject().AddComponent<UI::Image>();
  auto* slider = box->gameObject().AddComponent<Slider>();
  Layout();
  std::vector<float> changes;
  Subscription s = slider->onValueChanged.Subscribe([&](float v) { changes.push_back(v); });
  int byUser = 0;  // what a control sound answers: the player's moves, never the code's
  Subscription u = slider->onChangedByUser.Subscribe([&] { ++byUser; });
  struct Case {
    float min, max;
    bool whole;
    SliderDirection direction;
    float pointerX;
    float expected;
  };
  // Over the box from 200 to 400, x = 250 is a quarter of the way: 0.25, or 0.75 from the other
  // side. x = 350 gives 10 + 0.75 × 10 = 17.5, and x = 330 gives 0.65 × 4 = 2.6.
  const Case cases[] = {
      {0, 1, false, SliderDirection::LeftToRight, 250, 0.25f},
      {0, 1, false, SliderDirection::RightToLeft, 250, 0.75f},
      {10, 20, false, SliderDirection::LeftToRight, 350, 17.5f},
      {0, 4, true, SliderDirection::LeftToRight, 330, 3.0f},    // 2.6 rounds
      {0, 1, false, SliderDirection::LeftToRight, 1000, 1.0f},  // clamped
  };
  for (const Case& c : cases) {
    // The value carries over from the case before, and a new range pulls it inside: 0.75 becomes
    // 10 for the range 10 to 20, and 3 becomes 1 for the last case.
    slider->SetRange(c.min, c.max);
    slider->setWholeNumbers(c.whole);
    slider->setDirection(c.direction);
    events().PointerDown(0, {c.pointerX, 100});
    events().PointerUp(0, {c.pointerX, 100});
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.pointerX;
  }
  EXPECT_EQ(byUser, 4);  // not the ranges' clamps; nor the last press, which found it at 1 already
  slider->SetRange(0, 1);
  // Has to be off before the value is set, as whole numbers would not allow 0.5.
  slider->setWholeNumbers(false);
  slider->setValue(0.5f);
  events().SetSelected(&slider->gameObject());
  events().Navigate(MoveDirection::Right);
  // One key press moves the value by a tenth of the range.
  EXPECT_FLOAT_EQ(slider->value(), 0.6f);
  EXPECT_EQ(events().selected(), &slider->gameObject());  // the slider used the key
  EXPECT_EQ(byUser, 5);
  changes.clear();
  // Setting the value it already has raises no event, and neither does the silent setter.
  slider->setValue(0.6f);
  slider->SetValueWithoutNotify(0.1f);
  EXPECT_TRUE(changes.empty());
  slider->setValue(0.9f);  // a change from code
  EXPECT_EQ(byUser, 5);
}

TEST_F(EventRouting, ToggleGroupKeepsOneOn) {
  auto* group = canvasObject->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    auto* toggle =
        Target("Tab" + std::to_string(i), {100.0f + 150.0f * static_cast<float>(i), 100}, {100, 40})
            ->gameObject()
            .AddComponent<Toggle>();
    toggle->setGroup(group);
    toggles.push_back(toggle);
  }
  // Given its full size before the callbacks take references to it. Each callback copies i,
  // because the loop variable is gone by the time a toggle is pressed.
  std::vector<int> presses(toggles.size(), 0);
  std::vector<Subscription> pressed;
  for (std::size_t i = 0; i < toggles.size(); ++i)
    pressed.push_back(toggles[i]->onPressed.Subscribe([&presses, i] { ++presses[i]; }));
  toggles[0]->setIsOn(true);
  Layout();
  // The tabs are centred at x = 100, 250 and 400, so this presses the middle one, and the group
  // switches the first one off.
  events().PointerDown(0, {250, 100});
  events().PointerUp(0, {250, 100});
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  events().PointerDown(0, {250, 100});  // clicking the one that is on cannot switch it off
  events().PointerUp(0, {250, 100});
  EXPECT_TRUE(toggles[1]->isOn());
  group->setAllowSwitchOff(true);
  events().Submit();  // the press selected it; Enter flips it
  EXPECT_FALSE(group->AnyTogglesOn());
  // Every press of the player counts, the one that changed nothing too; the code's and the group's do not.
  EXPECT_THAT(presses, ElementsAre(0, 3, 0));
}

}  // namespace
}  // namespace UiTest
