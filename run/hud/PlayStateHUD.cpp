/*
 * Feeds the combo count from the run statistics to the ComboUI. The data handle must be set before
 * Start, which subscribes once and draws the first value.
 */
#include "run/hud/PlayStateHUD.h"

#include "engine/di/Container.h"
#include "run/hud/ComboUI.h"
#include "run/stats/GameDataMgr.h"

namespace hw {

void PlayStateHUD::InitDP(Container& container) { data_ = HandleOf(container.TryResolve<GameDataMgr>()); }

void PlayStateHUD::Start() {
  // A reference set by the document wins over the component on the same object.
  if (!comboUI)
    if (auto* ui = GetComponent<ComboUI>()) comboUI = ui->GetHandle<ComboUI>();
  GameDataMgr* data = data_.Get();
  if (!data) return;
  combo_ = data->onChangeComboEvent.Subscribe([this](int combo) {
    ComboUI* ui = comboUI.Get();
    if (!ui) return;
    // Only shows, never hides: a combo that falls back to 0 later is drawn as 0 on a visible
    // counter.
    if (combo > 0) ui->gameObject().SetActive(true);
    ui->refreshCombo(combo, false);
  });
  ComboUI* ui = comboUI.Get();
  if (!ui) return;
  const int combo = data->gameData().combo;
  ui->refreshCombo(combo, true);
  // A "0" at rest says nothing: the counter waits for the first kick.
  if (combo <= 0) ui->gameObject().SetActive(false);
}

}  // namespace hw
