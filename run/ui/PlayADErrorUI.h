#pragma once
// The overlay shown while any rewarded ad plays. It turns into an error note when the ad
// has not finished after 5 s of game time, or at once when more than 5 s of real time
// passed between two frames (the app was suspended behind the ad); its confirm button then
// ends the placement as failed.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/util/BaseBehaviour.h"

namespace hw {

class Button;
class IADServer;
class ITimer;
struct ADCloseMsg;
enum class ADPlacementEnum;

class PlayADErrorUI : public BaseBehaviour {
 public:
  // Editor values.
  Handle<GameObject> showNode;
  Handle<GameObject> loadingAnimationImage;
  Handle<GameObject> playingTxt;
  Handle<GameObject> playErrorTxt;
  Handle<Button> confirmBtn;
  float playingDuration = 5;

  void InitDP(Container& container) override;
  void SetAdServer(std::shared_ptr<IADServer> adServer);
  // Real seconds since start-up; the engine's real clock unless a test sets its own.
  std::function<double()> realClock;

  void OnClickConfirmBtnCB();
  bool errorShown() const;

 protected:
  void OnCreated() override;
  void OnDestroy() override;

 private:
  void OnADPlayEventCB(ADPlacementEnum placement);
  void OnADFinishedEventCB(const ADCloseMsg& msg);
  void tickUpdateCB();
  void SwitchToPlayErrorStatus();
  void CancelTimer();
  double Now() const;

  std::shared_ptr<IADServer> adServer_;
  std::shared_ptr<ITimer> tickTimer_;
  double errorTimerUpdateLastTime_ = 0;
  ScopedConnection play_;
  ScopedConnection finished_;
};

}  // namespace hw
