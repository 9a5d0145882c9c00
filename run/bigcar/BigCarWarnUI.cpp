/*
 * Polls the event manager at each update and turns the next car's begin time into showing or
 * hiding one of two nodes. hasShowWarn remembers that a warning is up, so OnShow runs once per
 * warning rather than on each frame.
 */
#include "run/bigcar/BigCarWarnUI.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "run/event/GameEventMgr.h"

namespace hw {

void BigCarWarnUI::InitDP(Container& container) { events_ = HandleOf(container.TryResolve<GameEventMgr>()); }

void BigCarWarnUI::Update() {
  const GameEventMgr* events = events_.Get();
  if (!events) return;
  // Without a config, a default-built record supplies the warning time.
  const float warnTime = events->config ? events->config->bigCarWarnTime : GameEventConfig{}.bigCarWarnTime;
  Step(events->nextBigCarEvent(), events->Now(), warnTime);
}

void BigCarWarnUI::Step(const std::optional<OccurCarEvent>& next, double now, float warnTime) {
  if (!next) {
    OnHide();
    return;
  }
  // A car due at 30 with a warning time of 3 is warned of from 27; if the next car then becomes
  // one due at 50, its 47 is still ahead and the arrow goes.
  const double warnAt = next->beginTime - warnTime;
  if (!hasShowWarn && now >= warnAt)
    OnShow(next->vectorEvent);
  else if (hasShowWarn && warnAt > now)
    // A later car took this one's place: the flag goes too, or that car gets no warning.
    OnHide();
}

void BigCarWarnUI::OnShow(VectorEvent side) {
  hasShowWarn = true;
  // A side other than Behind lights the right node.
  const bool behind = side == VectorEvent::Behind;
  if (GameObject* g = leftNode.Get()) g->SetActive(behind);
  if (GameObject* g = rightNode.Get()) g->SetActive(!behind);
}

void BigCarWarnUI::OnHide() {
  hasShowWarn = false;
  if (GameObject* g = leftNode.Get()) g->SetActive(false);
  if (GameObject* g = rightNode.Get()) g->SetActive(false);
}

}  // namespace hw
