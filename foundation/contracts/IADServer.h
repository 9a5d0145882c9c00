#pragma once
// Rewarded video ads, reached by every subsystem through this one contract. Every PlayAD is
// followed by one onADFinishedEvent carrying the placement of the last PlayAD.
#include "engine/core/Event.h"
#include "foundation/contracts/ADCloseMsg.h"

namespace hw {

class IADServer {
 public:
  virtual ~IADServer() = default;

  // Declared for the contract; no implementation raises it.
  Event<ADPlacementEnum, bool> onADPlayableEvent;
  Event<const ADCloseMsg&> onADFinishedEvent;
  // Raised synchronously inside PlayAD, before anything is shown.
  Event<ADPlacementEnum> onADPlayEvent;

  virtual bool hasPlayingAD() const = 0;
  virtual void LoadAD(ADPlacementEnum placement) = 0;
  virtual void PlayAD(ADPlacementEnum placement) = 0;
  // Ends the current placement as failed.
  virtual void PlayADError() = 0;
  virtual bool GetPlayableByPlacement(ADPlacementEnum placement) = 0;
};

}  // namespace hw
