/*
 * Shows the touch controls at their places and lets the player move, resize, mirror or reset them.
 * layout_ is the working copy: OnEnable loads it, MoveTo and Resize edit it, Refresh lays the
 * widgets out from it and Store saves it. Pointer drags arrive from the handles, while a key move
 * starts in Choose, runs in Update and ends in Finish, which saves. grabbed_ and mode_ must change
 * together, so that a control is grabbed exactly while the mode is not None.
 */
#include "game/ui/TouchLayoutPanel.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/input/InputSettings.h"
#include "game/presentation/SoundsManager.h"
#include "game/ui/AUIManager.h"
#include "game/ui/BuiltPanel.h"
#include "game/ui/PushButton.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/TouchLayoutHandle.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(TouchLayoutPanel, AUIPanel);

namespace {
using Input::TouchLayout;
constexpr int kSortingOrder = 35;      // above the options screen, below the remapping screen
constexpr float kFocusMargin = 0.12f;  // of the control's size, all round

// What each control looks like, at its match size in canvas units (the sticks' ring and knob as the match
// scene draws them, the HUD's pause button).
struct Look {
  const char* name;
  const char* term;
  const char* sprite;
  const char* inner;
  glm::vec2 size;
  glm::vec2 innerSize;
};
Look LookOf(TouchLayout::Element element) {
  switch (element) {
    case TouchLayout::Element::MoveStick:
      return {"MoveStick",
              "TOUCH_LAYOUT_MOVE",
              "sprites/ui/sticks/move_base.svg",
              "sprites/ui/sticks/move_knob.svg",
              {220.0f, 220.0f},
              {100.0f, 100.0f}};
    case TouchLayout::Element::ShootStick:
      return {"ShootStick",
              "TOUCH_LAYOUT_AIM",
              "sprites/ui/sticks/aim_base.svg",
              "sprites/ui/sticks/aim_knob.svg",
              {220.0f, 220.0f},
              {100.0f, 100.0f}};
    case TouchLayout::Element::PauseButton:
      break;
  }
  // The pause button's look stands after the switch so that every path returns a value.
  return {"PauseButton",
          "TOUCH_LAYOUT_PAUSE",
          "sprites/ui/buttons/button_round.svg",
          "sprites/ui/icons/pause.svg",
          {72.0f, 72.0f},
          {44.0f, 44.0f}};
}
// Finds a child by the name Build gave it, so names must match in both places. A missing child
// gives null, and Refresh skips that part.
Engine::UI::RectTransform* Part(const Engine::UI::RectTransform& control, std::string_view name) {
  Engine::Transform* part = control.transform().Find(name);
  return part ? part->gameObject().GetComponent<Engine::UI::RectTransform>() : nullptr;
}
Engine::UI::Image& AddImage(Engine::GameObject& object, const char* sprite, bool taps) {
  auto* image = object.AddComponent<Engine::UI::Image>();
  image->setSprite(Widgets::LoadSprite(sprite));
  image->setPreserveAspect(true);
  // True for the face and the grip, which the player presses; false for the ring and the inner
  // image, so that they do not take presses meant for the face.
  image->setRaycastTarget(taps);
  return *image;
}
}  // namespace

TouchLayoutPanel& TouchLayoutPanel::Open(AUIManager& manager) {
  return OpenBuiltPanel<TouchLayoutPanel>(manager, "TouchLayoutPanel", kSortingOrder,
                                          [](auto& panel) { panel.Build(); });
}

void TouchLayoutPanel::Build() {
  Engine::GameObject& root = gameObject();
  area_ = root.GetComponent<Engine::UI::RectTransform>();
  // The controls first: the screen opens with the movement stick selected.
  for (const TouchLayout::Element element : TouchLayout::kElements) {
    const Look look = LookOf(element);
    Engine::UI::RectTransform& box = ScreenBuilder::Box(root, look.name, {.size = look.size});
    Engine::GameObject& object = box.gameObject();
    // Around the control: the focus ring, a little larger than it.
    Engine::UI::RectTransform& ring = ScreenBuilder::Box(object, "Focus", {});
    // Anchors beyond 0 and 1 with no extra size keep the ring in proportion when Refresh resizes
    // the control: at 220 units the margin is 26.4 on each side, making the ring 272.8 across.
    ring.setAnchors(glm::vec2(-kFocusMargin), glm::vec2(1.0f + kFocusMargin));
    ring.setSizeDelta({0.0f, 0.0f});
    Engine::UI::Image& focus = AddImage(ring.gameObject(), "sprites/ui/icons/focus_ring.svg", false);
    Engine::UI::Image& face = AddImage(object, look.sprite, true);
    AddImage(ScreenBuilder::Box(object, "Inner", {.size = look.innerSize}).gameObject(), look.inner, false);
    ScreenBuilder::Label(object, "Name", {.size = {260.0f, 30.0f}}, look.term, true, 22.0f)
        .setAlignment(Engine::UI::TextAnchor::MiddleCenter);
    Engine::GameObject& grip = ScreenBuilder::Box(object, "Grip", {.size = {40.0f, 40.0f}}).gameObject();
    AddImage(grip, "sprites/ui/icons/resize.svg", true);
    auto* handle = object.AddComponent<TouchLayoutHandle>();
    handle->setTargetGraphic(&face);
    handle->colors().highlightedColor = {0.85f, 0.85f, 0.85f, 1.0f};
    handle->Configure(*this, element, grip, focus);
    // Stored under the element's numeric value, which handle() uses to look it up, so the enum
    // values must stay within the array.
    handles_[static_cast<std::size_t>(element)] = handle;
  }
  ScreenBuilder::Label(root, "Title",
                       {.anchor = {0.5f, 1.0f}, .position = {0.0f, -20.0f}, .size = {700.0f, 56.0f}},
                       "TOUCH_LAYOUT_TITLE", true, 40.0f)
      .setAlignment(Engine::UI::TextAnchor::MiddleCenter);
  hint_ = &ScreenBuilder::Label(root, "Hint",
                                {.anchor = {0.5f, 1.0f}, .position = {0.0f, -84.0f}, .size = {900.0f, 64.0f}},
                                "", false, 22.0f);
  hint_->setAlignment(Engine::UI::TextAnchor::MiddleCenter);
  hint_->setWrap(true);
  mirror_ = &ScreenBuilder::Button(
      root, "Mirror", {.anchor = {0.5f, 1.0f}, .position = {-290.0f, -160.0f}, .size = {270.0f, 48.0f}},
      "TOUCH_LAYOUT_MIRROR", true);
  clicks_.push_back(mirror_->onClick.Subscribe([this] { Mirror(); }));
  reset_ = &ScreenBuilder::Button(
      root, "Reset", {.anchor = {0.5f, 1.0f}, .position = {0.0f, -160.0f}, .size = {270.0f, 48.0f}},
      "CONTROLS_RESET", true);
  clicks_.push_back(reset_->onClick.Subscribe([this] { ResetToDefaults(); }));
  m_backButton = &ScreenBuilder::Button(
      root, "Back", {.anchor = {0.5f, 1.0f}, .position = {290.0f, -160.0f}, .size = {270.0f, 48.0f}}, "BACK",
      true);
  AUIPanel::Awake();  // the back button was made after the panel woke
}

void TouchLayoutPanel::OnEnable() {
  // Read again each time the panel is enabled, so a stick size or handedness changed while it was
  // hidden takes effect.
  layout_ = TouchLayout::Current();
  const Input::InputSettings settings = Input::InputSettings::Current();
  leftHanded_ = settings.leftHanded;
  stickSize_ = settings.stickSize;
  grabbed_.reset();
  mode_ = Mode::None;
  Refresh();
}

void TouchLayoutPanel::OnDisable() {
  // Hiding the screen during a key move keeps and saves what was moved so far.
  Finish();
}

TouchLayoutHandle* TouchLayoutPanel::handle(Element element) const {
  return handles_[static_cast<std::size_t>(element)].get();
}

// --- Placing ----------------------------------------------------------------------------------------------

glm::vec2 TouchLayoutPanel::ToFraction(glm::vec2 pixels) const {
  const Engine::UI::RectTransform* area = area_.get();
  const Engine::UI::Canvas* canvas = area ? area->canvas() : nullptr;
  // With no canvas to measure against, the middle of the screen stands in.
  if (!area || !canvas) return {0.5f, 0.5f};
  const Engine::UI::UiRect& box = area->rect();
  const glm::vec2 local = area->CanvasToLocalPoint(pixels / canvas->scaleFactor());
  // In an area from -640 to 640, a local x of 320 gives (320 + 640) / 1280 = 0.75. The size is
  // held to at least 1 to avoid dividing by zero, and a point outside the area gives a fraction
  // outside 0 to 1.
  return (local - box.min) / glm::max(box.size(), glm::vec2(1.0f));
}

glm::vec2 TouchLayoutPanel::CentreInPixels(Element element) const {
  // Measured from the widget rather than from layout_, so it reflects the last Refresh; a missing
  // widget gives the origin.
  const TouchLayoutHandle* shown = handle(element);
  const auto* box = shown ? shown->gameObject().GetComponent<Engine::UI::RectTransform>() : nullptr;
  return box ? box->screenPosition() : glm::vec2(0.0f);
}

void TouchLayoutPanel::MoveTo(Element element, glm::vec2 pixels) {
  // Reading and writing with the same handedness makes the edit apply to the control as the player
  // sees it. The whole place is read first so that its size survives the move.
  TouchLayout::Place place = layout_.Shown(element, leftHanded_);
  place.centre = ToFraction(pixels);
  layout_.SetShown(element, place, leftHanded_);
  Refresh();
}

void TouchLayoutPanel::Resize(Element element, float size) {
  TouchLayout::Place place = layout_.Shown(element, leftHanded_);
  place.size = size;
  layout_.SetShown(element, place, leftHanded_);
  Refresh();
}

void TouchLayoutPanel::Store() const {
  // MoveTo and Resize change only the copy in memory. Saving waits for the end of a drag or key
  // move, or for a reset, so that it does not happen on every frame of a movement.
  layout_.Save();
}

// Each control at its place as shown and at its match size: the sticks also follow the stick size setting.
void TouchLayoutPanel::Refresh() {
  for (const Element element : TouchLayout::kElements) {
    TouchLayoutHandle* shown = handle(element);
    auto* box = shown ? shown->gameObject().GetComponent<Engine::UI::RectTransform>() : nullptr;
    // A handle that is missing or not yet built is passed over.
    if (!box) continue;
    const TouchLayout::Place place = layout_.Shown(element, leftHanded_);
    // A stick with a place size of 1.2 and a stick size setting of 1.5 is scaled by 1.8, so its
    // 220 units become 396; the pause button follows its place size alone.
    const float scale = place.size * (element == Element::PauseButton ? 1.0f : stickSize_);
    // Both anchors on the centre fraction, with no offset, keep the control at the same relative
    // place when the area changes shape.
    box->setAnchors(place.centre, place.centre);
    box->setAnchoredPosition({0.0f, 0.0f});
    box->setSizeDelta(LookOf(element).size * scale);
    if (auto* inner = Part(*box, "Inner")) inner->setSizeDelta(LookOf(element).innerSize * scale);
    // The name and the grip go on the side towards the screen's middle, so neither leaves the screen.
    const glm::vec2 inward{place.centre.x > 0.5f ? 0.0f : 1.0f, place.centre.y > 0.5f ? 0.0f : 1.0f};
    if (auto* name = Part(*box, "Name")) {
      name->setAnchors({0.5f, inward.y}, {0.5f, inward.y});
      // The pivot is the edge opposite to the anchor, which puts the name outside the control: in
      // the lower half of the screen its bottom edge is tied to the control's top, in the upper
      // half its top edge to the control's bottom.
      name->setPivot({0.5f, 1.0f - inward.y});
      // For a stick at scale 1 this is 220 * 0.12 + 4 = 30.4 units.
      const float clear = LookOf(element).size.y * scale * kFocusMargin + 4.0f;  // clear of the focus ring
      name->setAnchoredPosition({0.0f, inward.y > 0.5f ? clear : -clear});
    }
    if (auto* grip = Part(*box, "Grip")) {
      // A control at (0.8, 0.2) has inward (0, 1), so its grip is centred on the upper left
      // corner.
      grip->setAnchors(inward, inward);
      grip->setPivot({0.5f, 0.5f});
    }
  }
  ShowHint();
}

// --- Keys and pads ----------------------------------------------------------------------------------------

void TouchLayoutPanel::Choose(Element element) {
  Audio::SoundsManager::PlayToggleSound();
  // Repeated presses take one control through moving, resizing and done. Choosing another control
  // first finishes and saves the one in hand; with nothing grabbed the comparison is also unequal,
  // so the first press starts here.
  if (grabbed_ != element) {
    Finish();
    grabbed_ = element;
    mode_ = Mode::Moving;
    if (TouchLayoutHandle* chosen = handle(element)) chosen->SetGrabbed(true);
  } else if (mode_ == Mode::Moving) {
    mode_ = Mode::Resizing;
  } else {
    Finish();
  }
  ShowHint();
}

void TouchLayoutPanel::Finish() {
  // Callers need not check for a grab first, and without one nothing is saved.
  if (!grabbed_) return;
  // Comes before the reset, which empties the value read here.
  if (TouchLayoutHandle* chosen = handle(*grabbed_)) chosen->SetGrabbed(false);
  grabbed_.reset();
  mode_ = Mode::None;
  Store();
  ShowHint();
}

void TouchLayoutPanel::Update() {
  if (!grabbed_ || mode_ == Mode::None) return;
  using Engine::KeyCode;
  const auto held = [](KeyCode key) { return Engine::Input::GetKey(key) ? 1.0f : 0.0f; };
  glm::vec2 push{Engine::Input::GetAxisRaw("Horizontal"), Engine::Input::GetAxisRaw("Vertical")};
  push += glm::vec2(held(KeyCode::JoystickDpadRight) - held(KeyCode::JoystickDpadLeft),
                    held(KeyCode::JoystickDpadUp) - held(KeyCode::JoystickDpadDown));
  // Holding right and up gives (1, 1), cut to about (0.71, 0.71), so a diagonal is no faster than
  // a straight push, nor is a stick and D-pad held together. A lightly tilted stick stays below 1
  // and moves slowly.
  if (glm::length(push) > 1.0f) push = glm::normalize(push);
  if (push == glm::vec2(0.0f)) return;
  // Real time: the screen may be open over a match whose clock is slowed or stopped.
  const float delta = Engine::Time::unscaledDeltaTime();
  const Element element = *grabbed_;
  if (mode_ == Mode::Resizing) {
    // Right and up enlarge, left and down shrink. A full push right and up sums to about 1.41,
    // while right and down cancel out.
    Resize(element, layout_.place(element).size + (push.x + push.y) * kResizeSpeed * delta);
    return;
  }
  const Engine::UI::RectTransform* area = area_.get();
  const Engine::UI::Canvas* canvas = area ? area->canvas() : nullptr;
  const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.0f;
  // The speed is in canvas units per second. MoveTo expects pixels, so the step is multiplied by
  // the scale factor, which ToFraction divides out again; the pace across the layout is thus the
  // same at any resolution.
  MoveTo(element, CentreInPixels(element) + push * kMoveSpeed * pixelsPerUnit * delta);
}

bool TouchLayoutPanel::OnBackAction() {
  if (grabbed_) {
    // The back key finishes the key move; the screen stays.
    const Element element = *grabbed_;
    // The element was copied beforehand because this empties grabbed_.
    Finish();
    if (TouchLayoutHandle* selected = handle(element)) selected->Select();
    return false;
  }
  return AUIPanel::OnBackAction();
}

// --- Buttons ----------------------------------------------------------------------------------------------

void TouchLayoutPanel::Mirror() {
  // A key move is ended and saved under the old handedness before the sides change.
  Finish();
  // Only the flag changes; layout_ stays as it is, and Refresh shows it for the other hand.
  leftHanded_ = !leftHanded_;
  // Without a game manager the change still shows here but is not stored.
  if (GameManager::isInitialized()) {
    Engine::Preferences& store = GameManager::preferences();
    store.SetInt(Input::InputSettings::kLeftHandedKey, leftHanded_ ? 1 : 0);
    (void)store.Save();  // a failed write is logged by the store
  }
  Refresh();
}

void TouchLayoutPanel::ResetToDefaults() {
  // Ending the key move first matters, because Finish saves the layout as moved; the defaults then
  // replace it and are saved over it. Handedness and stick size are kept outside layout_ and stay
  // as they are.
  Finish();
  layout_ = TouchLayout::Defaults();
  Store();
  Refresh();
}

void TouchLayoutPanel::ShowHint() {
  // The hint follows mode_, so Choose and Finish call this after they have changed it.
  const char* term = mode_ == Mode::Moving     ? "TOUCH_LAYOUT_MOVING"
                     : mode_ == Mode::Resizing ? "TOUCH_LAYOUT_RESIZING"
                                               : "TOUCH_LAYOUT_HINT";
  Widgets::SetText(hint_, Widgets::Translate(term));
}

}  // namespace Game::UI
