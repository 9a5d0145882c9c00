#pragma once
// The day banner at a run's start: the day's tip in two texts (the text and its shadow),
// destroyed 3 s later; a day without a tip shows no banner.
#include "engine/core/Handle.h"
#include "foundation/ui/BaseUI.h"

namespace hw {

class DayLevelMgr;
class Text;

class DayUI : public BaseUI {
 public:
  static constexpr float kShowSeconds = 3;
  static constexpr const char* kDestroySelf = "DestroySelf";

  Handle<Text> textDay;
  Handle<Text> textDayBlack;

  void InitDP(Container& container) override;
  void SetDayLevelMgr(Handle<DayLevelMgr> mgr) { dayMgr_ = std::move(mgr); }

 protected:
  void Awake() override;
  void OnCreated() override;
  void OnShow(bool shutAnim) override;

 private:
  void showDayText();
  Handle<DayLevelMgr> dayMgr_;
};

}  // namespace hw
