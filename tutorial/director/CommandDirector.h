#pragma once
// The command director of a level scene: hands each command of the played array to the
// handler of its type and goes on when the handler reports completion. Immediate commands
// run within one frame; a waiting one is looked at again once per frame.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "tutorial/director/ICommandDirector.h"
#include "tutorial/director/ICommandDispose.h"

namespace hw {

class CommandDirector : public Component, public ICommandDirector {
 public:
  void InitDP(Container& container) override;
  // Fills the map by each handler's type; a second handler of one type is a binding error.
  void InitDP(const std::vector<std::shared_ptr<ICommandDispose>>& allCommandDispose);

  void Play(CommandList commandArr) override;

  bool playing() const { return playing_; }
  const std::map<CommandType, std::shared_ptr<ICommandDispose>>& commandDisposeMap() const {
    return commandDisposeMap_;
  }

 protected:
  void Update() override;

 private:
  void PlayHandle();

  std::map<CommandType, std::shared_ptr<ICommandDispose>> commandDisposeMap_;
  CommandList commandArr_;
  std::size_t index_ = 0;
  ICommandDispose* waiting_ = nullptr;
  bool playing_ = false;
  // Bumped by each Play, so a step knows a handler or a listener replaced its array.
  unsigned generation_ = 0;
};

}  // namespace hw
