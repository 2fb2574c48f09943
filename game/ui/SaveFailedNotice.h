#pragma once
// Game::UI::SaveFailedNotice: the banner that tells the player their progress could not be saved (a full
// disk, a read-only data folder, something else in the save file's place). One for the whole run, kept
// across scene loads and drawn above every scene and the loading screen; it shows when the player data
// raise GameDatas::onSaveFailed (once per run of failing saves) and hides itself after m_showSeconds of
// real time, so a paused or frozen match does not keep it up. The progress itself stays in memory and the
// next save point tries again; this only says so.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"

namespace Game::UI {

class SaveFailedNotice : public Engine::Behaviour {
 public:
  float m_showSeconds = 6.0f;

  static void Describe(Engine::TypeBuilder<SaveFailedNotice>& type);

  [[nodiscard]] static SaveFailedNotice* singleton();
  [[nodiscard]] bool shown() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Show();
  Engine::Routine HideLater();

  static inline Engine::Ref<SaveFailedNotice> singleton_;
  Engine::Subscription saveFailed_;
};

}  // namespace Game::UI
