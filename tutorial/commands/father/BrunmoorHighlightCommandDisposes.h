#pragma once
// The support lesson's spotlight: a hole around the support tip that closes in, then one
// around the tutorial's do-button, which appears over the action button; its release is what
// the lesson waits for. The do-button is "ControlUI/ButtonDo" under the tutorial's hidden
// entity "TutorialUIControl".
#include <memory>

#include "engine/core/Event.h"
#include "tutorial/commands/guide/CommandDisposeBase.h"

namespace hw {

class GameObject;
class Sequence;

// The tutorial's do-button, or none.
GameObject* FindTutorialDoButton(const CommandLookup& lookup);

class EnableBrunmoorHighlightCommandDispose : public CommandDisposeBase<CommandType::EnableBrunmoorHighlight> {
 public:
  static constexpr int kTipRadius = 275;
  static constexpr float kTipSeconds = 0.8f;
  static constexpr float kTipHoldSeconds = 3;
  static constexpr int kDoButtonStartRadius = 600;
  static constexpr int kDoButtonRadius = 200;
  static constexpr float kDoButtonSeconds = 0.5f;

  ~EnableBrunmoorHighlightCommandDispose() override;
  void Excute(const ICommand& command) override;

 private:
  std::shared_ptr<Sequence> sequence_;
};

class DisableBrunmoorHighlightCommandDisopse : public CommandDisposeBase<CommandType::DisableBrunmoorHighlight> {
 public:
  void Excute(const ICommand& command) override;
};

class WaitClickTutorialDoBtnCommandDisopse : public CommandDisposeBase<CommandType::WaitClickTutorialDoBtn> {
 public:
  void Excute(const ICommand& command) override;

 private:
  ScopedConnection released_;
};

}  // namespace hw
