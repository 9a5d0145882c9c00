#pragma once
// The handlers that point at things: a pointing-hand prompt with a note, a rectangular
// spotlight mask over the interface (made, then moved), a wait for a button's click, and a
// darkening of the screen around one object.
#include <memory>

#include "tutorial/commands/guide/CommandDisposeBase.h"

namespace hw {

class GameObject;
class RectTransform;
class TutorialEnv;
class Tween;

// targetPos in the local space of anchoredParent, carried into parent's space as an anchored
// position for anchors at the parent's centre.
Vec2 CarryAnchoredPosition(const RectTransform& anchoredParent, const RectTransform& parent, Vec2 targetPos);

class CreateHandTutorialCommandDispose : public CommandDisposeBase<CommandType::CreateHandTutorial> {
 public:
  void Excute(const ICommand& command) override;
};

class CreateRectMaskCommandDispose : public CommandDisposeBase<CommandType::CreateRectMask> {
 public:
  static constexpr const char* kPrefab = "RectMask";
  void Excute(const ICommand& command) override;
  const std::optional<std::string>& prefab() const { return prefab_; }

 private:
  std::optional<std::string> prefab_;
};

class ChangeRectMaskCommandDispose : public CommandDisposeBase<CommandType::ChangeRectMask> {
 public:
  void Excute(const ICommand& command) override;
};

class WaitClickButtonCommandDispose : public CommandDisposeBase<CommandType::WaitClickButton> {
 public:
  void Excute(const ICommand& command) override;

 private:
  // The click listener stays on the button; it answers only while this token lives.
  std::shared_ptr<bool> listening_;
};

class EnableEntityHighlightCommandDispose : public CommandDisposeBase<CommandType::EnableEntityHighlight> {
 public:
  ~EnableEntityHighlightCommandDispose() override;
  void Excute(const ICommand& command) override;

 private:
  std::shared_ptr<Tween> tween_;
};

class DisableEntityHighlightCommandDispose : public CommandDisposeBase<CommandType::DisableEntityHighlight> {
 public:
  void Excute(const ICommand& command) override;
};

}  // namespace hw
