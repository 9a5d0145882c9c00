#include "run/hud/PlayStateHUD.h"

#include "engine/di/Container.h"
#include "run/hud/ComboUI.h"
#include "run/stats/GameDataMgr.h"

namespace hw {

void PlayStateHUD::InitDP(Container& container) { data_ = HandleOf(container.TryResolve<GameDataMgr>()); }

void PlayStateHUD::Start() {
  if (!comboUI)
    if (auto* ui = GetComponent<ComboUI>()) comboUI = ui->GetHandle<ComboUI>();
  GameDataMgr* data = data_.Get();
  if (!data) return;
  combo_ = data->onChangeComboEvent.Subscribe([this](int combo) {
    if (ComboUI* ui = comboUI.Get()) ui->refreshCombo(combo, false);
  });
  if (ComboUI* ui = comboUI.Get()) ui->refreshCombo(data->gameData().combo, true);
}

}  // namespace hw
