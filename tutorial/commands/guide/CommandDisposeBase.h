#pragma once
// What every tutorial command handler shares: its one command type, its completion flag and
// its way to the level. The container makes each one and calls InitDP; tests attach an engine.
#include <optional>
#include <string>

#include "tutorial/commands/guide/CommandLookup.h"
#include "tutorial/director/ICommandDispose.h"

namespace hw {

template <CommandType Type>
class CommandDisposeBase : public ICommandDispose {
 public:
  static constexpr CommandType kType = Type;

  void InitDP(Container& container) { lookup_.Attach(container); }
  void Attach(Engine& engine) { lookup_.Attach(engine); }

  CommandType commandType() const override { return Type; }
  bool complete() const override { return complete_; }

 protected:
  // The command's own record; a record of another type reads as an empty one.
  template <class R>
  static const R& RecordOf(const ICommand& command) {
    static const R empty{};
    const auto* record = dynamic_cast<const R*>(&command);
    return record ? *record : empty;
  }
  static std::string Text(const std::optional<std::string>& text) { return text.value_or(""); }

  CommandLookup lookup_;
  bool complete_ = true;
};

}  // namespace hw
