#pragma once
// A tutorial kind: names its class, says whether it starts by itself and whether it belongs
// to a running level, and prepares the level for its tutorial.
#include <string>

namespace hw {

class ISpecificTutorial {
 public:
  virtual ~ISpecificTutorial() = default;
  virtual std::string tutorialClass() const = 0;
  virtual bool autoStart() const = 0;
  virtual bool enableByLevel() const = 0;
  virtual void StartListen() {}
  virtual void CancelListen() {}
  virtual void Init(int recurIndex) = 0;
  virtual void CompleteGuid() = 0;
};

}  // namespace hw
