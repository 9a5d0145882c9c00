#pragma once
// Silences the game while an ad plays: muted from the play event until the finish, whatever
// the placement and whether it was watched. Lives for the process.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Deps.h"
#include "foundation/audio/AudioMgr.h"
#include "foundation/contracts/IADServer.h"

namespace hw {

class ADServerSideEffect {
 public:
  using Inject = Deps<IADServer, AudioMgr>;
  ADServerSideEffect(std::shared_ptr<IADServer> adServer, std::shared_ptr<AudioMgr> audioMgr);

 private:
  std::shared_ptr<IADServer> adServer_;
  Handle<AudioMgr> audioMgr_;
  ScopedConnection play_;
  ScopedConnection finished_;
};

}  // namespace hw
