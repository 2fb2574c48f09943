// Scroll views, input fields, raw images, masks and localized texts, driven through the event system
// as pointers and keys would.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldLabel.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace UiTest {
namespace {

// A 200 x 200 viewport at the canvas's bottom-left with a 600-unit-tall content resting at its top
// (400 units of room to scroll).
class ScrollFixture : public UiFixture {
 protected:
  // The base SetUp must run first, since Target hangs the view under the canvas it creates. Target
  // centres a 200 x 200 box on (100, 100), so the view covers 0 to 200 on both axes, and its image
  // gives the pointer events something to hit.
  void SetUp() override {
    UiFixture::SetUp();
    view = Target("View", {100, 100}, {200, 200});
    view->gameObject().AddComponent<RectMask2D>();
    scroll = view->gameObject().AddComponent<ScrollRect>();
    GameObject* contentObject = GameObject::Create("Content", &view->transform());
    content = contentObject->AddComponent<RectTransform>();
    // Both anchors lie on the view's top edge and the pivot is the content's top centre, so a zero
    // offset lines the two tops up. The zero width delta makes the content as wide as the view.
    content->setAnchors({0, 1}, {1, 1});
    content->setPivot({0.5f, 1.0f});
    content->setSizeDelta({0, 600});
    scroll->setContent(content);
    Layout();
    // No application loop runs here, so the frame time is set by hand; 60 calls of LateUpdate then
    // stand for one second.
    Time::state().unscaledDeltaTime = 1.0f / 60.0f;
  }
  // Splits the path into equal moves, the last of which lands exactly on `to`, so the release adds
  // no movement of its own. The step count sets the distance per move: 80 units in 4 steps is 20
  // each.
  void Drag(glm::vec2 from, glm::vec2 to, int steps) {
    EventSystem& events = UiSystem::Get().eventSystem();
    events.PointerDown(1, from);
    for (int i = 1; i <= steps; ++i)
      events.PointerMove(1, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    events.PointerUp(1, to);
  }
  // Steps only the scroll view, not the whole world, so inertia, spring-back and focus following
  // advance just when a test asks for it.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scroll->LateUpdate();
  }
  // These point at objects made in SetUp, and the fixture deletes none of them itself. The type is
  // spelled UI::Image because Engine, also in scope, has an Image of its own.
  UI::Image* view = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollFixture, ClampedContentNeverLeavesItsBoundsAndFollowsTheFinger) {
  scroll->setMovementType(MovementType::Clamped);
  scroll->setInertia(false);
  Drag({100, 150}, {100, 40}, 3);  // pulling down from the top: nothing to show above
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);
  EXPECT_EQ(scroll->Overshoot(), glm::vec2(0.0f));
  // Content moves up with the finger and the normalized position falls from 1 at the top to 0 at
  // the bottom: 1 - 100 / 400 = 0.75.
  Drag({100, 20}, {100, 120}, 4);  // up by 100 of 400
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.75f, 1e-4f);
  // Only 300 units are left, so a pull of 700 must stop at the end. The finger finishes far above
  // the view, yet the drag still belongs to it.
  Drag({100, 0}, {100, 700}, 5);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-4f);
  EXPECT_EQ(scroll->Overshoot(), glm::vec2(0.0f));
}

TEST_F(ScrollFixture, ElasticPullResistsThenSpringsBack) {
  // The movement type stays at its default, which this test relies on being elastic. Inertia is
  // off so that only the spring moves the content after release.
  scroll->setInertia(false);
  Drag({100, 190}, {100, 10}, 6);  // 180 down past the top
  // Overshoot is negative when the content is pulled below the view's top, hence the sign change.
  const float pulled = -scroll->Overshoot().y;
  EXPECT_GT(pulled, 0.0f);
  EXPECT_LT(pulled, 180.0f);  // resisted
  Frames(60);
  EXPECT_NEAR(scroll->Overshoot().y, 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);
}

TEST_F(ScrollFixture, InertiaCarriesAFlingAndDies) {
  scroll->setMovementType(MovementType::Clamped);
  Drag({100, 10}, {100, 90}, 4);  // 20 units a frame
  const float released = scroll->normalizedPosition().y;
  Frames(5);
  const float coasted = scroll->normalizedPosition().y;
  // Inertia keeps the content going up, which lowers the normalized position.
  EXPECT_LT(coasted, released);  // still moving after the finger left
  Frames(600);
  // The comparison is exact: the speed has to reach zero, not just become small, within these ten
  // seconds of frames.
  EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
  const float rested = scroll->normalizedPosition().y;
  Frames(10);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, rested);
}

TEST_F(ScrollFixture, APressStopsTheFlingAndNormalizedPositionRoundTrips) {
  scroll->setMovementType(MovementType::Clamped);
  Drag({100, 10}, {100, 90}, 4);
  // No frame is stepped between the release and this press, so the press alone must account for
  // the zero velocity. It uses another pointer id than Drag does.
  UiSystem::Get().eventSystem().PointerDown(2, {100, 100});
  EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
  UiSystem::Get().eventSystem().PointerUp(2, {100, 100});
  scroll->setNormalizedPosition({0.0f, 0.25f});
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-4f);
}

TEST_F(ScrollFixture, MaskCutsQuadsAndHitsOutsideIt) {
  GameObject* rowObject = GameObject::Create("Row", &content->transform());
  auto* row = rowObject->AddComponent<RectTransform>();
  row->setAnchors({0, 1}, {1, 1});
  row->setPivot({0.5f, 1.0f});
  // The row spans 150 to 250 on the screen while the view ends at 200, so exactly its upper half
  // is cut.
  row->setAnchoredPosition({0, 50});  // sticks 50 above the view
  row->setSizeDelta({0, 100});
  rowObject->AddComponent<UI::Image>();
  Layout();
  UiSystem::Get().BuildMeshes();
  // The view's own image is in the mesh too; the row, its descendant, comes last. Corner 0 is the
  // bottom left and corner 2 the top right.
  const UiQuad& quad = canvas->mesh().quads().back();
  EXPECT_FLOAT_EQ(quad.corners[2].position.y, 200.0f);
  EXPECT_FLOAT_EQ(quad.corners[0].position.y, 150.0f);
  EXPECT_FLOAT_EQ(quad.corners[2].uv.y, 0.5f);  // the cut half of the uvs went with it
  // The point (100, 220) is inside the row's rectangle but above the mask, so it must hit nothing;
  // (100, 180) is inside both, and the row wins over the view behind it.
  EXPECT_EQ(UiSystem::Get().eventSystem().Raycast({100, 220}), nullptr);
  EXPECT_EQ(UiSystem::Get().eventSystem().Raycast({100, 180}), rowObject->GetComponent<UI::Image>());
}

// Keys and pads move the focus down a list longer than its view: the list follows, the least that shows the
// focused row, and a drag afterwards is not undone while the focus stays.
TEST_F(ScrollFixture, TheFocusedRowIsScrolledIntoViewOncePerFocusChange) {
  scroll->setMovementType(MovementType::Clamped);
  scroll->setInertia(false);
  std::vector<GameObject*> rows;
  for (int i = 0; i < 6; ++i) {  // rows of 100 from the content's top
    GameObject* rowObject = GameObject::Create("Row", &content->transform());
    auto* row = rowObject->AddComponent<RectTransform>();
    row->setAnchors({0, 1}, {1, 1});
    row->setPivot({0.5f, 1.0f});
    row->setAnchoredPosition({0, -100.0f * static_cast<float>(i)});
    row->setSizeDelta({0, 100});
    rows.push_back(rowObject);
  }
  Layout();
  EventSystem& events = UiSystem::Get().eventSystem();
  // Gives the row's top edge in the view's local space. ScreenBox returns screen pixels while the
  // conversion takes canvas points; the two agree because the canvas scale is 1 here.
  const auto rowTop = [&](int i) {
    return view->rectTransform()
        ->CanvasToLocalPoint(ScreenBox(*rows[i]->GetComponent<RectTransform>()).max)
        .y;
  };
  events.SetSelected(rows[1]);  // already in view: nothing moves
  Frames(1);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);
  events.SetSelected(rows[3]);  // below: its bottom comes to the view's bottom
  Frames(1);
  // Row 3 lies 300 to 400 below the content's top. Bringing its bottom to the bottom of a 200-unit
  // view takes a scroll of 200, so its top ends 100 above the view's bottom and the position is 1
  // - 200 / 400 = 0.5.
  EXPECT_NEAR(rowTop(3), view->rectTransform()->rect().min.y + 100.0f, 1e-3f);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4f);
  events.SetSelected(rows[0]);  // above: its top comes to the view's top
  Frames(1);
  EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-4f);
  Drag({100, 20}, {100, 220}, 4);  // the player scrolls away; the focus did not change
  Frames(2);
  // The drag moved 200 of 400 units and pushed row 0 out of view; two more frames must not bring
  // it back.
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4f);
}

class InputFieldFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    RectTransform* box = Target("Field", {300, 300}, {300, 60})->rectTransform();
    field = box->gameObject().AddComponent<InputField>();
    GameObject* textObject = GameObject::Create("Text", &box->transform());
    auto* rect = textObject->AddComponent<RectTransform>();
    // Full stretch with a zero size delta makes the text fill the field's box.
    rect->setAnchors({0, 0}, {1, 1});
    rect->setSizeDelta({0, 0});
    shown = textObject->AddComponent<Text>();
    field->setTextComponent(shown);
    endEdit = field->onEndEdit.Subscribe([this](const std::string& text) { ended.push_back(text); });
    Layout();
  }
  // Presses the centre of the field, which covers 150 to 450 across and 270 to 330 up.
  void Click() {
    UiSystem::Get().eventSystem().PointerDown(0, {300, 300});
    UiSystem::Get().eventSystem().PointerUp(0, {300, 300});
  }
  InputField* field = nullptr;
  Text* shown = nullptr;
  std::vector<std::string> ended;
  // Declared after `ended`, so it is destroyed before the vector its handler writes to.
  Subscription endEdit;
};

TEST_F(InputFieldFixture, TypingEditsAtTheCaretWithinTheLimitAndOneLine) {
  field->setCharacterLimit(6);
  field->InsertText("ignored");  // not editing yet
  EXPECT_EQ(field->text(), "");
  Click();
  ASSERT_TRUE(field->isFocused());
  // Without the newline and tab nine codepoints remain, of which "BéttyB" fits. The caret counts
  // codepoints, not bytes: it reads 6 although é takes two bytes in UTF-8.
  field->InsertText("Bé\ntty\tBoop");  // controls dropped, cut at six codepoints
  EXPECT_EQ(field->text(), "BéttyB");
  EXPECT_EQ(field->caretPosition(), 6);
  field->ProcessKey(EditKey::Home, false);
  field->ProcessKey(EditKey::Right, true);
  field->ProcessKey(EditKey::Right, true);  // "Bé" selected
  EXPECT_EQ(field->selectionStart(), 0);
  EXPECT_EQ(field->selectionEnd(), 2);
  // The field is already full, but the two selected codepoints are replaced, so both new letters
  // fit the limit.
  field->InsertText("Ma");
  EXPECT_EQ(field->text(), "MattyB");
  field->ProcessKey(EditKey::End, false);
  field->ProcessKey(EditKey::Backspace, false);
  field->ProcessKey(EditKey::Home, false);
  field->ProcessKey(EditKey::Delete, false);
  EXPECT_EQ(field->text(), "atty");
  // Typing and editing keys alone must not raise onEndEdit.
  EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldFixture, EnterAndFocusLossEndTheEditOnce) {
  Click();
  field->InsertText("Otter");
  UiSystem::Get().eventSystem().Submit();  // Enter
  EXPECT_FALSE(field->isFocused());
  ASSERT_EQ(ended, std::vector<std::string>{"Otter"});
  // Submit reaches the field again because ending the edit leaves it selected. The old text is
  // kept, so the "s" below is added to "Otter".
  UiSystem::Get().eventSystem().Submit();  // Enter again starts a new edit
  EXPECT_TRUE(field->isFocused());
  field->InsertText("s");
  UiSystem::Get().eventSystem().PointerDown(0, {1000, 700});  // a press elsewhere takes focus away
  UiSystem::Get().eventSystem().PointerUp(0, {1000, 700});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Otter", "Otters"}));
  EXPECT_EQ(shown->text(), "Otters");
}

TEST_F(UiFixture, RawImageMapsItsUvRectInsideTheTexture) {
  auto* raw = Box("Raw", {0, 0}, {50, 50}, {100, 100})->gameObject().AddComponent<RawImage>();
  // The rect is x, y, width and height, so the far corner is 0.25 + 2 = 2.25 and 0.5 + 1 = 1.5.
  raw->setUvRect({0.25f, 0.5f, 2.0f, 1.0f});
  Layout();
  UiSystem::Get().BuildMeshes();
  ASSERT_EQ(canvas->mesh().size(), 1u);
  const UiQuad& quad = canvas->mesh().quads()[0];
  EXPECT_EQ(quad.corners[0].uv, glm::vec2(0.25f, 0.5f));
  EXPECT_EQ(quad.corners[2].uv, glm::vec2(2.25f, 1.5f));  // past 1: the texture's wrap repeats it
}

TEST_F(UiFixture, LocalizedTextFollowsTheLanguageAndRaisesItsEvent) {
  Localization localization;
  ASSERT_TRUE(localization.LoadText("Key,English,French\nPlay,Play,Jouer\n", "terms"));
  ASSERT_TRUE(localization.SetCurrentLanguage("English"));
  UiSystem::Get().setLocalization(&localization);
  GameObject* object = &Box("Label", {0, 0}, {0, 0}, {100, 40})->gameObject();
  auto* text = object->AddComponent<Text>();
  auto* localized = object->AddComponent<LocalizedText>();
  int raised = 0;
  // Subscribed before the term is set, so the count of 2 is one for setTerm and one for the switch
  // to French.
  Subscription counting = localized->onLocalized.Subscribe([&] { ++raised; });
  localized->setTerm("Play");
  EXPECT_EQ(text->text(), "Play");
  ASSERT_TRUE(localization.SetCurrentLanguage("French"));
  EXPECT_EQ(text->text(), "Jouer");
  EXPECT_EQ(raised, 2);
  object->SetActive(false);  // a disabled label does not follow (nor raise)
  ASSERT_TRUE(localization.SetCurrentLanguage("English"));
  EXPECT_EQ(text->text(), "Jouer");
  EXPECT_EQ(raised, 2);
  // Enabling the label again must pick up the language change it missed while inactive.
  object->SetActive(true);
  EXPECT_EQ(text->text(), "Play");
}

TEST_F(UiFixture, WorldLabelSitsOverItsTargetUntilTheTargetIsGone) {
  Screen::setSize({1280, 720});
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  // The orthographic size is half the view height, so 8 units fill 720 pixels.
  camera->setOrthographicSize(4.0f);  // 90 pixels per unit on 720
  GameObject* target = GameObject::Create("Fighter");
  target->transform().setPosition({2.0f, -1.0f});
  RectTransform* label = Box("Overhead", {0, 0}, {0, 0}, {120, 40});
  auto* follow = label->gameObject().AddComponent<WorldLabel>();
  follow->setTarget(target);
  follow->setWorldOffset({0.0f, 1.0f});
  Layout();
  ASSERT_TRUE(follow->Follow());
  Layout();
  // The target plus its offset is (2, 0): 2 x 90 = 180 pixels right of the screen centre and level
  // with it. After the move it is (-1, 2), which gives 90 left and 180 up.
  EXPECT_NEAR(label->screenPosition().x, 640.0f + 180.0f, 0.01f);
  EXPECT_NEAR(label->screenPosition().y, 360.0f, 0.01f);
  target->transform().setPosition({-1.0f, 1.0f});
  ASSERT_TRUE(follow->Follow());
  Layout();
  EXPECT_NEAR(label->screenPosition().x, 640.0f - 90.0f, 0.01f);
  EXPECT_NEAR(label->screenPosition().y, 360.0f + 180.0f, 0.01f);
  Destroy(target);
  // Ends the frame in which Destroy was called, so that Follow is asked about a target that is
  // already gone.
  World::Get().EndFrame();
  EXPECT_FALSE(follow->Follow());  // stays where it was last
  EXPECT_NEAR(label->screenPosition().x, 640.0f - 90.0f, 0.01f);
}

}  // namespace
}  // namespace UiTest
