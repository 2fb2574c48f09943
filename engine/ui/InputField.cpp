/*
 * Edits one line of text held as UTF-8 in m_text, while the caret and selection anchor count code
 * points in its decoded form. Typed text and deleting keys go through Replace, and text set by
 * code goes through setText; both update the shown component before raising onValueChanged.
 * Editing starts by click, submit or a direct call, and ends on a second submit, cancel,
 * deselection or disabling, which raises the end-edit events once.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

ENGINE_REGISTER_TYPE(InputField, Selectable);

namespace {
// One line: line breaks, tabs and other control characters are dropped.
std::u32string Clean(std::u32string_view text) {
  std::u32string kept;
  for (const char32_t c : text)
    if (c >= 0x20 && c != 0x7F) kept.push_back(c);
  return kept;
}
}  // namespace

// Cleans and trims the text, then puts the caret at its end even when the text is unchanged.
// Unchanged text raises no event, so a listener that sets the same value again does not loop.
// onEditedByUser is left to Replace.
void InputField::setText(std::string_view text) {
  std::u32string clean = Clean(TextLayout::DecodeUtf8(text));
  if (m_characterLimit > 0 && clean.size() > static_cast<std::size_t>(m_characterLimit))
    clean.resize(static_cast<std::size_t>(m_characterLimit));
  std::string encoded = TextLayout::EncodeUtf8(clean);
  caret_ = anchor_ = static_cast<int>(clean.size());
  if (encoded == m_text) return;
  m_text = std::move(encoded);
  ShowText();
  onValueChanged.Raise(m_text);
}

// Zero or less means no limit. Existing text that is too long is cut at once, which raises
// onValueChanged.
void InputField::setCharacterLimit(int limit) {
  m_characterLimit = std::max(limit, 0);
  setText(std::string(m_text));
}

void InputField::setTextComponent(Text* text) {
  m_textComponent = text;
  if (text && !text->GetComponent<InputFieldCaret>()) text->gameObject().AddComponent<InputFieldCaret>();
  ShowText();
}

void InputField::ActivateInputField() {
  if (editing_ || !IsInteractable()) return;
  // Set before the selection changes, so a nested call made during selection returns at the guard
  // above.
  editing_ = true;
  caret_ = anchor_ = static_cast<int>(TextLayout::DecodeUtf8(m_text).size());
  lastEdit_ = Time::unscaledTime();
  if (UiSystem::Get().eventSystem().selected() != &gameObject())
    UiSystem::Get().eventSystem().SetSelected(&gameObject());
  ShowText();
}

void InputField::DeactivateInputField() {
  if (!editing_) return;
  // Cleared before the events, so a listener that deselects or disables the field cannot raise
  // them a second time.
  editing_ = false;
  anchor_ = caret_;
  ShowText();
  onEndEdit.Raise(m_text);
  for (const EventBinding& binding : m_onEndEdit) binding.Invoke();
}

void InputField::InsertText(std::string_view utf8) {
  if (!editing_) return;
  std::u32string typed = Clean(TextLayout::DecodeUtf8(utf8));
  if (m_characterLimit > 0) {
    const int length = static_cast<int>(TextLayout::DecodeUtf8(m_text).size());
    // The selection is about to be replaced, so its length counts as free: limit 10, length 9 and
    // 3 selected leave room for 4.
    const int room = m_characterLimit - (length - (selectionEnd() - selectionStart()));
    typed.resize(static_cast<std::size_t>(std::clamp(room, 0, static_cast<int>(typed.size()))));
  }
  // Empty input still goes on when there is a selection, which it deletes.
  if (typed.empty() && selectionStart() == selectionEnd()) return;
  Replace(selectionStart(), selectionEnd(), typed);
}

void InputField::ProcessKey(EditKey key, bool extendSelection) {
  if (!editing_) return;
  const int length = static_cast<int>(TextLayout::DecodeUtf8(m_text).size());
  const bool hasSelection = selectionStart() != selectionEnd();
  switch (key) {
    case EditKey::Backspace:
      if (hasSelection)
        Replace(selectionStart(), selectionEnd(), {});
      else if (caret_ > 0)
        Replace(caret_ - 1, caret_, {});
      break;
    case EditKey::Delete:
      if (hasSelection)
        Replace(selectionStart(), selectionEnd(), {});
      else if (caret_ < length)
        Replace(caret_, caret_ + 1, {});
      break;
    case EditKey::Left:
      // Without extending, an arrow collapses the selection to the edge on its side: with anchor 2
      // and caret 5, Left goes to 2, not 4.
      MoveCaret(hasSelection && !extendSelection ? selectionStart() : caret_ - 1, extendSelection);
      break;
    case EditKey::Right:
      MoveCaret(hasSelection && !extendSelection ? selectionEnd() : caret_ + 1, extendSelection);
      break;
    case EditKey::Home:
      MoveCaret(0, extendSelection);
      break;
    case EditKey::End:
      MoveCaret(length, extendSelection);
      break;
    case EditKey::SelectAll:
      anchor_ = 0;
      caret_ = length;
      break;
  }
  lastEdit_ = Time::unscaledTime();
}

// Needs 0 <= from <= to <= length in code points, and does not check the character limit, so
// callers trim first. Text and caret are settled before the events, which are raised even if the
// new text equals the old.
void InputField::Replace(int from, int to, std::u32string_view with) {
  std::u32string text = TextLayout::DecodeUtf8(m_text);
  text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), with);
  m_text = TextLayout::EncodeUtf8(text);
  caret_ = anchor_ = from + static_cast<int>(with.size());
  lastEdit_ = Time::unscaledTime();
  ShowText();
  onValueChanged.Raise(m_text);
  onEditedByUser.Raise();
}

// Clamping lets callers pass one step beyond either end. Leaving the anchor in place is what
// extends the selection.
void InputField::MoveCaret(int to, bool extendSelection) {
  const int length = static_cast<int>(TextLayout::DecodeUtf8(m_text).size());
  caret_ = std::clamp(to, 0, length);
  if (!extendSelection) anchor_ = caret_;
}

bool InputField::caretVisible() const {
  if (!editing_) return false;
  const double since = Time::unscaledTime() - lastEdit_;
  // Shown for the first half of each second since the last edit or key: 1.2 s gives 0.2, visible;
  // 1.7 s gives 0.7, hidden.
  return std::fmod(since, 1.0) < 0.5;
}

void InputField::ShowText() {
  if (Text* shown = m_textComponent.get()) shown->setText(m_text);
  if (Graphic* placeholder = m_placeholder.get()) placeholder->setEnabled(m_text.empty() && !editing_);
}

bool InputField::Handles(UiEventKind kind) const {
  switch (kind) {
    case UiEventKind::PointerClick:
    case UiEventKind::Submit:
    case UiEventKind::Cancel:
    case UiEventKind::Move:
      return true;
    default:
      return Selectable::Handles(kind);
  }
}

void InputField::OnPointerClick(PointerEventData& /*pointer*/) {
  ActivateInputField();
}

void InputField::OnSubmit() {
  if (editing_)
    DeactivateInputField();
  else
    ActivateInputField();
}

void InputField::OnCancel() {
  DeactivateInputField();
}

void InputField::OnDeselect() {
  DeactivateInputField();  // focus loss ends the edit
  Selectable::OnDeselect();
}

bool InputField::OnMove(MoveDirection /*direction*/) {
  // Claims moves during an edit so that they do not carry the selection away.
  return editing_;
}

void InputField::Awake() {
  if (Text* shown = m_textComponent.get()) setTextComponent(shown);
  // Passes the initial text through the same cleaning and limit as later text; an event follows
  // only if that alters it.
  setText(std::string(m_text));
}

void InputField::Update() {
  Selectable::Update();
  // Repeated each frame, so text written straight to the shown component is overwritten by m_text.
  ShowText();
}

void InputField::OnDisable() {
  // Ends the edit before the base class handles the disabling, so a field disabled while being
  // edited still raises its end-edit events.
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace Engine::UI
