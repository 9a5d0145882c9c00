#pragma once
// Every screen, HUD panel and popup: shown while its object is active, hidden while it is
// not. Show and Hide run the optional action (uiAnim) and return how long it animates, so a
// caller can chain work after it. OnHide runs at once; an animated hide only delays the
// deactivation, and a Show during that delay cancels it (else a reopened screen vanishes).
#include <memory>

#include "engine/core/Handle.h"
#include "foundation/util/BaseBehaviour.h"

namespace hw {

class BaseUIAction;
class ITimer;

class BaseUI : public BaseBehaviour {
 public:
  // Editor value; absent means the screen is shown and hidden at once.
  Handle<BaseUIAction> uiAnim;

  float Show(bool shutAnim);
  float Hide(bool shutAnim);
  bool hidePending() const;

 protected:
  virtual void OnShow(bool) {}
  virtual void OnHide(bool) {}
  void OnDestroy() override;

 private:
  void CancelPendingHide();
  std::shared_ptr<ITimer> hideTimer_;
};

}  // namespace hw
