/*
 * Shows the tutorial's message and hints and turns both taps and key presses into one event,
 * onClickNextHitbox. Start links the tap area's click to that event and the language change to a
 * redraw of the message. Update feeds keys through the tap area's own click, so listeners need not
 * tell the two apart. The stored term is the source for every redraw, and the displayed text is
 * never read back.
 */
#include "game/ui/match/NormalModeTutorialPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/PushButton.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(NormalModeTutorialPanel, Engine::Behaviour);

void NormalModeTutorialPanel::Describe(Engine::TypeBuilder<NormalModeTutorialPanel>& type) {
  type.field("m_nextHitbox", &NormalModeTutorialPanel::m_nextHitbox)
      .field("m_message", &NormalModeTutorialPanel::m_message)
      .field("m_moveTuto", &NormalModeTutorialPanel::m_moveTuto)
      .field("m_shootTuto", &NormalModeTutorialPanel::m_shootTuto)
      .field("m_bankTuto", &NormalModeTutorialPanel::m_bankTuto)
      .field("m_moveTutoWebgl", &NormalModeTutorialPanel::m_moveTutoWebgl);
}

void NormalModeTutorialPanel::Start() {
  if (m_nextHitbox) nextClicked_ = m_nextHitbox->onClick.Subscribe([this] { onClickNextHitbox.Raise(); });
  if (Engine::Localization* localization = Engine::UI::UiSystem::Get().localization())
    languageChanged_ = localization->onLanguageChanged.Subscribe([this] { ShowMessage(); });
}

void NormalModeTutorialPanel::Update() {
  // Keys count only while the tap area is visible, so hiding it through activateNextHitbox, or
  // hiding a parent, also stops them.
  if (!m_nextHitbox || !m_nextHitbox->gameObject().activeInHierarchy()) return;
  using Engine::Input;
  using Engine::InputDevice;
  // The fire key the prompt names (Space, or whatever it was remapped to) and the pad's; not the mouse
  // button, whose click already reaches the tap area.
  const Engine::AxisId fire = Input::FindAxis("Fire");
  const Engine::AxisId submit = Input::FindAxis("Submit");
  for (const Engine::AxisId axis : {fire, submit}) {
    for (const InputDevice device : {InputDevice::KeyboardMouse, InputDevice::Controller}) {
      const Engine::KeyCode key = Input::ButtonKey(axis, device);
      if (key != Engine::KeyCode::None && Input::GetKeyDown(key)) {
        m_nextHitbox->OnClick();
        // Ends after the first key found, so pressing fire and submit in the same frame, or
        // mapping both to one key, continues once rather than twice.
        return;
      }
    }
  }
}

void NormalModeTutorialPanel::OnDestroy() {
  // Both handlers capture this, so they must not outlive the panel.
  nextClicked_.Reset();
  languageChanged_.Reset();
}

void NormalModeTutorialPanel::setMessage(std::string term) {
  // Stored even when no message text is assigned, so message() still reports the term last set.
  term_ = std::move(term);
  ShowMessage();
}

void NormalModeTutorialPanel::ShowMessage() {
  if (!m_message) return;
  // An empty term would otherwise show as a missing translation.
  if (term_.empty()) {
    m_message->setText({});
    return;
  }
  const Engine::Localization* localization = Engine::UI::UiSystem::Get().localization();
  // Without a localization service the term itself is shown, in upper case too.
  m_message->setText(Engine::Culture::ToUpper(localization ? localization->Translate(term_) : term_));
}

namespace {
// Lets the three hint switches work when scene data leaves a hint unassigned.
void Show(const Engine::Ref<Engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}
}  // namespace

void NormalModeTutorialPanel::activateNextHitbox(bool value) {
  if (m_nextHitbox) m_nextHitbox->gameObject().SetActive(value);
}
void NormalModeTutorialPanel::activateMoveTuto(bool value) {
  Show(m_moveTuto, value);
}
void NormalModeTutorialPanel::activateShootTuto(bool value) {
  Show(m_shootTuto, value);
}
void NormalModeTutorialPanel::activateBankTuto(bool value) {
  Show(m_bankTuto, value);
}

}  // namespace Game::UI
