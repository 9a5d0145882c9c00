#pragma once
// A command handler: serves one command type. An immediate handler completes inside Excute;
// a waiting one reports complete later (an event, a timer or a polled condition).
#include "tutorial/config/Commands.h"

namespace hw {

class ICommandDispose {
 public:
  virtual ~ICommandDispose() = default;
  virtual CommandType commandType() const = 0;
  virtual bool complete() const = 0;
  virtual void Excute(const ICommand& command) = 0;
};

}  // namespace hw
