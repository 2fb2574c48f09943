#pragma once
// Engine::UI::InputField: one line of text typed by the player (the nickname field). A click, or
// Enter / A while it has focus, starts editing; while editing, typed text (SDL text input, fed by
// UiModule) replaces the selection at the caret, and the editing keys move the caret, extend the
// selection or delete. Editing ends on Enter, on the back key and when focus moves away; onEndEdit is
// raised then (with the final text), followed by the m_onEndEdit calls of scene data.
// Invariants: the text never holds a line break or control character and never exceeds
// m_characterLimit codepoints (0: no limit); caret and selection anchor are codepoint indices in
// 0..length. The shown Text (m_textComponent) mirrors the text every frame; m_placeholder shows only
// while the text is empty and not being edited. An InputFieldCaret added beside the Text draws the
// caret and the selection.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EventBinding.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

enum class EditKey : std::uint8_t { Backspace, Delete, Left, Right, Home, End, SelectAll };

class InputField : public Selectable {
 public:
  [[nodiscard]] const std::string& text() const { return m_text; }
  // Replaces the text (cleaned and cut to the limit); the caret goes to its end.
  void setText(std::string_view text);
  [[nodiscard]] int characterLimit() const { return m_characterLimit; }
  void setCharacterLimit(int limit);
  void setTextComponent(Text* text);
  void setPlaceholder(Graphic* placeholder) { m_placeholder = placeholder; }

  [[nodiscard]] bool isFocused() const { return editing_; }
  void ActivateInputField();
  void DeactivateInputField();

  [[nodiscard]] int caretPosition() const { return caret_; }
  // Start and end (exclusive) of the selection; equal when nothing is selected.
  [[nodiscard]] int selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  [[nodiscard]] int selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  // Both do nothing unless editing.
  void InsertText(std::string_view utf8);
  void ProcessKey(EditKey key, bool extendSelection);
  // The caret is shown (blinking at 2 Hz from the last edit).
  [[nodiscard]] bool caretVisible() const;

  Event<const std::string&> onValueChanged;
  // Raised only by the player's own typing and deleting, never by setText, so a field filled from code is
  // quiet.
  Event<> onEditedByUser;
  Event<const std::string&> onEndEdit;

  [[nodiscard]] bool Handles(UiEventKind kind) const override;
  void OnPointerClick(PointerEventData& pointer) override;
  void OnSubmit() override;
  void OnCancel() override;
  void OnDeselect() override;
  bool OnMove(MoveDirection direction) override;
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<InputField>& type) {
    type.field("m_text", &InputField::m_text)
        .field("m_characterLimit", &InputField::m_characterLimit)
        .field("m_textComponent", &InputField::m_textComponent)
        .field("m_placeholder", &InputField::m_placeholder)
        .field("m_caretColor", &InputField::m_caretColor)
        .field("m_selectionColor", &InputField::m_selectionColor)
        .field("m_onEndEdit", &InputField::m_onEndEdit);
  }

  [[nodiscard]] Color caretColor() const { return m_caretColor; }
  [[nodiscard]] Color selectionColor() const { return m_selectionColor; }

 private:
  void Replace(int from, int to, std::u32string_view with);
  void MoveCaret(int to, bool extendSelection);
  void ShowText();

  std::string m_text;
  int m_characterLimit = 0;
  Ref<Text> m_textComponent;
  Ref<Graphic> m_placeholder;
  Color m_caretColor{0.16f, 0.11f, 0.10f, 1.0f};
  Color m_selectionColor{0.34f, 0.71f, 0.91f, 0.45f};
  std::vector<EventBinding> m_onEndEdit;

  bool editing_ = false;
  int caret_ = 0;
  int anchor_ = 0;
  double lastEdit_ = 0.0;
};

}  // namespace Engine::UI
