/*
 * Turns the child's support judgements into popups. The degree picks the nice or the perfect
 * effect and the current language picks its variant; the effect is then activated, triggered and
 * put on a named timer that hides it again.
 */
#include "run/hud/SupportJudgeUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/i18n/Localization.h"
#include "run/hud/IChildSupportEvents.h"
#include "run/hud/SupportEffectStateControl.h"

namespace hw {

void SupportJudgeUI::InitDP(Container& container) { child_ = HandleOf(container.TryResolve<IChildSupportEvents>()); }

void SupportJudgeUI::Awake() {
  RegisterHandler(kEndPlay, [this] { endPlay(); });
}

void SupportJudgeUI::OnCreated() {
  IChildSupportEvents* child = child_.Get();
  if (!child) return;
  support_ = child->onSupportDadEvent().Subscribe([this](SupportDegree d) { playSupportDegree(d); });
}

void SupportJudgeUI::playSupportDegree(SupportDegree degree) {
  if (degree == SupportDegree::Perfect)
    playPerfect();
  else if (degree == SupportDegree::Nice)
    playNice();
}

void SupportJudgeUI::playNice() { Play(nice, nice_cn); }

void SupportJudgeUI::playPerfect() { Play(perfect, perfect_cn); }

void SupportJudgeUI::Play(const Handle<SupportEffectStateControl>& effect,
                          const Handle<SupportEffectStateControl>& effectCn) {
  const bool chinese = Localization::Of(engine()).currentLanguage() == Localization::kChineseSimplified;
  SupportEffectStateControl* e = (chinese ? effectCn : effect).Get();
  if (!e) return;
  // endPlay leaves the object inactive, so it has to be active again before its animator gets the
  // trigger.
  e->gameObject().SetActive(true);
  e->Play();
  // A judgement soon after another keeps its full time on screen.
  CancelInvoke(kEndPlay);
  Invoke(kEndPlay, kShowSeconds);
}

void SupportJudgeUI::endPlay() {
  // One timer serves all four effects: a nice shown at 0 s and a perfect at 1 s both go at 3 s.
  for (auto* h : {&nice, &perfect, &nice_cn, &perfect_cn})
    if (SupportEffectStateControl* e = h->Get()) e->gameObject().SetActive(false);
}

}  // namespace hw
