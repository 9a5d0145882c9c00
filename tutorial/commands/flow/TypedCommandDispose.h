#pragma once
// The shared shape of a command handler: one command type, its record type and the
// completion flag. An immediate handler leaves the flag true; a waiting one clears it in Run
// and sets it again from its timer or subscription, both owned by the handler, so neither
// outlives it (the handler dies with its level scene).
#include <memory>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Binder.h"
#include "engine/di/Container.h"
#include "tutorial/director/ICommandDispose.h"

namespace hw {

template <class Record, CommandType Type = Record::kType>
class TypedCommandDispose : public ICommandDispose {
 public:
  static constexpr CommandType kCommandType = Type;
  CommandType commandType() const override { return Type; }
  bool complete() const override { return complete_; }
  void Excute(const ICommand& command) final {
    complete_ = true;
    if (const auto* record = dynamic_cast<const Record*>(&command)) {
      Run(*record);
      return;
    }
    log::Warn("[CommandDispose] [", EnumName(Type), "]: command of type ", EnumName(command.commandType()),
              " handed to the wrong handler");
  }

 protected:
  virtual void Run(const Record& command) = 0;
  bool complete_ = true;
};

// A record's optional text as the warnings print it.
inline std::string TextOf(const std::optional<std::string>& text) { return text.value_or(""); }

// The component of type T for a handler: the context's binding, else the scene's own object
// (a scene that binds few, as tests build them).
template <class T>
Handle<T> FindCollaborator(Container& container) {
  if (auto made = container.TryResolve<T>()) return HandleOf(made);
  if (Engine* engine = container.engine())
    if (T* found = engine->FindObjectOfType<T>(true)) return found->template GetHandle<T>();
  return {};
}

// Binds Dispose as a transient handler when its type is among `bound`; make(container, engine)
// builds it with its collaborators.
template <class Dispose, class Make>
void BindCommandDispose(Container& container, const std::set<CommandType>& bound, Make make) {
  if (!bound.contains(Dispose::kCommandType)) return;
  container.Bind<ICommandDispose>()
      .template To<Dispose>()
      .FromMethod([make](Container& owner) -> std::shared_ptr<Dispose> {
        Engine* engine = owner.engine();
        return engine ? make(owner, *engine) : nullptr;
      })
      .AsTransient();
}

}  // namespace hw
