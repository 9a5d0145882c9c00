#pragma once
// Whether the network was reachable at the last check; the ad offers read it.
namespace hw {

class INetConnectStatus {
 public:
  virtual ~INetConnectStatus() = default;
  virtual bool canConnect() const = 0;
  // Starts a check; the result arrives with the status's change event.
  virtual void CheckNetStatus() = 0;
};

}  // namespace hw
