#pragma once
// The start screen: the best distance, the banked caps and the big start button. A press and
// a release of the button (or of Space) play its release animation; at its end the screen
// hides and starts the level, once. A level that loads after the start menu (the run's later
// levels) hides it at once.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/store/ConstValue.h"
#include "foundation/ui/BaseUI.h"

namespace hw {

class CoinManager;
class GameWorld;
class LevelControl;
class StartButton;
class UIControl;

class StartUI : public BaseUI {
 public:
  static constexpr const char* kRecordKey = ConstValue::WALK_HIGHEST_RECORD;

  // Editor values.
  Handle<StartButton> startBtn;
  Handle<GameObject> highestWalkRecord;
  Handle<GameObject> bottleCapNum;
  Handle<CoinManager> coinManager;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<LevelControl> levelCtl, Handle<UIControl> uiCtl, Handle<GameWorld> game);
  bool started() const { return started_; }

 protected:
  void OnCreated() override;
  void Start() override;
  void Update() override;
  void OnShow(bool shutAnim) override;

 private:
  void PressDown();
  void PressUp();
  void OnCloseComplete();
  void RefreshTexts();

  Handle<LevelControl> levelCtl_;
  Handle<UIControl> uiCtl_;
  Handle<GameWorld> game_;
  ScopedConnection closeComplete_;
  ScopedConnection down_;
  ScopedConnection up_;
  bool started_ = false;
};

}  // namespace hw
