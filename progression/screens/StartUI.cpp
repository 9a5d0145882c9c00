/*
 * Shows the saved record and the coin sum, and starts the level once the start button has finished
 * closing. Presses from the long-press area or the Space key are passed to StartButton, whose
 * close-complete event leads to OnCloseComplete and from there to StartLevel. started_ marks the
 * screen as used: it stops the key polling and blocks a second start.
 */
#include "progression/screens/StartUI.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/i18nUtil.h"
#include "foundation/store/LocalStore.h"
#include "foundation/ui/ILongPress.h"
#include "foundation/ui/StartButton.h"
#include "run/coin/CoinManager.h"
#include "run/level/LevelControl.h"
#include "run/ui/UIControl.h"
#include "run/world/GameWorld.h"

namespace hw {

void StartUI::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<LevelControl>()), HandleOf(container.TryResolve<UIControl>()),
                   HandleOf(container.TryResolve<GameWorld>()));
  // A manager already set by scene data takes precedence over the container's.
  if (!coinManager) coinManager = HandleOf(container.TryResolve<CoinManager>());
}

void StartUI::SetCollaborators(Handle<LevelControl> levelCtl, Handle<UIControl> uiCtl, Handle<GameWorld> game) {
  levelCtl_ = std::move(levelCtl);
  uiCtl_ = std::move(uiCtl);
  game_ = std::move(game);
}

void StartUI::OnCreated() {
  StartButton* b = startBtn.Get();
  if (!b) return;
  closeComplete_ = b->onCloseCompleteEvent.Subscribe([this] { OnCloseComplete(); });
  if (ILongPress* lp = b->longPress.Get()) {
    up_ = lp->onUpEvent.Subscribe([this] { PressUp(); });
    down_ = lp->onDownEvent.Subscribe([this] { PressDown(); });
  }
}

void StartUI::Start() {
  BaseUI::Start();
  RefreshTexts();
  // Any road scene can open a day; a later level of the run has no start
  // screen.
  GameWorld* game = game_.Get();
  if (game && game->state() != GameStateEnum::StartMenu) {
    // Set as well as hiding, so that Space is ignored and a late close event cannot start the
    // level again.
    started_ = true;
    Hide(true);
  }
}

void StartUI::OnShow(bool) { RefreshTexts(); }

void StartUI::RefreshTexts() {
  // The token is set before the text below, so that a text using it shows the current record, or 0
  // when none is saved.
  i18nUtil::SetTextToken("METER_RECORD", std::to_string(LocalStore::GetInt(kRecordKey, 0)));
  if (GameObject* g = highestWalkRecord.Get())
    if (auto* t = g->GetComponent<Text>()) t->SetText("ui/meterRecord");
  if (CoinManager* coins = coinManager.Get())
    if (GameObject* g = bottleCapNum.Get())
      if (auto* t = g->GetComponent<Text>()) t->SetText(std::to_string(coins->getSumCoin()));
}

void StartUI::Update() {
  const Input* input = engine().GetService<Input>();
  if (!input || started_) return;
  // Release is handled before press, so if both fall in one frame the button ends up pressed.
  if (input->GetKeyUp("Space")) PressUp();
  if (input->GetKeyDown("Space")) PressDown();
}

void StartUI::PressDown() {
  if (StartButton* b = startBtn.Get()) b->PressDown();
  if (UIControl* ui = uiCtl_.Get()) ui->playClickBtnCommonAudio();
}

void StartUI::PressUp() {
  if (StartButton* b = startBtn.Get()) b->PressUp();
}

void StartUI::OnCloseComplete() {
  // The first close only: a second release during the hide would start the
  // level twice.
  if (started_) return;
  started_ = true;
  Hide(false);
  if (LevelControl* level = levelCtl_.Get()) level->StartLevel();
}

}  // namespace hw
