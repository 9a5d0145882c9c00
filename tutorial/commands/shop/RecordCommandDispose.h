#pragma once
// The tutorial data's own hold on the tutorial record: a resume point that survives an app
// restart, its removal, and a tutorial marked complete ahead of time.
#include <memory>

#include "tutorial/director/ICommandDispose.h"

namespace hw {

class ITutorialMgr;

class SaveRecurDataCommandDispose : public ICommandDispose {
 public:
  explicit SaveRecurDataCommandDispose(std::shared_ptr<ITutorialMgr> mgr) : mgr_(std::move(mgr)) {}
  CommandType commandType() const override { return CommandType::SaveRecurData; }
  bool complete() const override { return true; }
  void Excute(const ICommand& command) override;

 private:
  std::shared_ptr<ITutorialMgr> mgr_;
};

class CancelRecurDataCommandDispose : public ICommandDispose {
 public:
  explicit CancelRecurDataCommandDispose(std::shared_ptr<ITutorialMgr> mgr) : mgr_(std::move(mgr)) {}
  CommandType commandType() const override { return CommandType::CancelRecurData; }
  bool complete() const override { return true; }
  void Excute(const ICommand& command) override;

 private:
  std::shared_ptr<ITutorialMgr> mgr_;
};

// The named tutorial is saved complete (with its finish notice); the running one goes on.
class FinishTheTutorialAheadOfTimeCommandDispose : public ICommandDispose {
 public:
  explicit FinishTheTutorialAheadOfTimeCommandDispose(std::shared_ptr<ITutorialMgr> mgr) : mgr_(std::move(mgr)) {}
  CommandType commandType() const override { return CommandType::FinishTheTutorialAheadOfTime; }
  bool complete() const override { return true; }
  void Excute(const ICommand& command) override;

 private:
  std::shared_ptr<ITutorialMgr> mgr_;
};

}  // namespace hw
