#pragma once
// The popup that judges a support: a nice or a perfect effect (their Chinese versions while
// the language is Chinese), shown for 2 s; a normal support shows nothing.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/types/GameTypes.h"
#include "foundation/ui/BaseUI.h"

namespace hw {

class IChildSupportEvents;
class SupportEffectStateControl;

class SupportJudgeUI : public BaseUI {
 public:
  static constexpr float kShowSeconds = 2;
  static constexpr const char* kEndPlay = "endPlay";

  Handle<SupportEffectStateControl> nice;
  Handle<SupportEffectStateControl> perfect;
  Handle<SupportEffectStateControl> nice_cn;
  Handle<SupportEffectStateControl> perfect_cn;

  void InitDP(Container& container) override;
  void SetChild(Handle<IChildSupportEvents> child) { child_ = std::move(child); }

  void playSupportDegree(SupportDegree degree);
  void playNice();
  void playPerfect();
  void endPlay();

 protected:
  void Awake() override;
  void OnCreated() override;

 private:
  void Play(const Handle<SupportEffectStateControl>& effect, const Handle<SupportEffectStateControl>& effectCn);
  Handle<IChildSupportEvents> child_;
  ScopedConnection support_;
};

}  // namespace hw
