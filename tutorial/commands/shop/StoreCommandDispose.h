#pragma once
// The menu screens' commands: unlock an equipment row, lock a scrolling list, and wait for a
// purchase, for an item worn and for an upgrade. The stores outlive the level scene, so each
// wait holds its subscription itself and drops it with the level.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "tutorial/director/ICommandDispose.h"

namespace hw {

class ChildStatus;
class Engine;
class IEquipStore;
class IUpgradeStore;

class UnlockEquipCommandDispose : public ICommandDispose {
 public:
  explicit UnlockEquipCommandDispose(std::shared_ptr<IEquipStore> store) : store_(std::move(store)) {}
  CommandType commandType() const override { return CommandType::UnlockEquip; }
  bool complete() const override { return true; }
  void Excute(const ICommand& command) override;

 private:
  std::shared_ptr<IEquipStore> store_;
};

// Locks or frees the player's dragging of the recycling list on the named object (or the
// first one under it).
class LockLoopListCommandDispose : public ICommandDispose {
 public:
  explicit LockLoopListCommandDispose(Engine* engine) : engine_(engine) {}
  CommandType commandType() const override { return CommandType::LockLoopList; }
  bool complete() const override { return true; }
  void Excute(const ICommand& command) override;

 private:
  Engine* engine_;
};

class WaitBuyEquipGoodsCommandDispose : public ICommandDispose {
 public:
  explicit WaitBuyEquipGoodsCommandDispose(std::shared_ptr<IEquipStore> store) : store_(std::move(store)) {}
  CommandType commandType() const override { return CommandType::WaitBuyEquipGoods; }
  bool complete() const override { return complete_; }
  void Excute(const ICommand& command) override;

 private:
  std::shared_ptr<IEquipStore> store_;
  ScopedConnection buy_;
  bool complete_ = true;
};

// Completes when a slot's worn item next changes to an item.
class WaitUseEquipCommandDispose : public ICommandDispose {
 public:
  explicit WaitUseEquipCommandDispose(Handle<ChildStatus> status) : status_(status) {}
  CommandType commandType() const override { return CommandType::WaitUseEquip; }
  bool complete() const override { return complete_; }
  void Excute(const ICommand& command) override;

 private:
  Handle<ChildStatus> status_;
  ScopedConnection equip_;
  bool complete_ = true;
};

class WaitUpgradeItemCommandDispose : public ICommandDispose {
 public:
  explicit WaitUpgradeItemCommandDispose(std::shared_ptr<IUpgradeStore> store) : store_(std::move(store)) {}
  CommandType commandType() const override { return CommandType::WaitUpgradeItem; }
  bool complete() const override { return complete_; }
  void Excute(const ICommand& command) override;

 private:
  std::shared_ptr<IUpgradeStore> store_;
  ScopedConnection upgrade_;
  bool complete_ = true;
};

}  // namespace hw
