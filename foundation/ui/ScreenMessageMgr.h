#pragma once
// Short screen tips, and the back key: a first press shows the exit tip, a second within 2 s
// of game clock quits. The window runs on the game clock, so while the game is paused it
// stays open and the next press quits. The tip widget is the first object tagged
// "TextTips" carrying an ITextTips; until one exists tips show nothing, and it is looked up
// again at each use.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class ITextTips;

class ScreenMessageMgr : public Component {
 public:
  static constexpr const char* kNetworkTipKey = "ui/tip/netbad";
  static constexpr const char* kExitTipKey = "ui/tip/exitgme";
  static constexpr float kNetworkTipSeconds = 3.0f;
  static constexpr float kExitTipSeconds = 1.5f;
  static constexpr double kExitWindow = 2.0;

  bool IsTiming = false;
  // Game-clock time of the first back-key press; 0 when none.
  double CountDown = 0;

  void ShowNetworkTips();

 protected:
  void Update() override;

 private:
  void ShowTip(const char* key, float seconds);
  ITextTips* textTipsUI();

  Handle<Component> textTipsUI_;
};

}  // namespace hw
