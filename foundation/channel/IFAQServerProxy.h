#pragma once
// Opens the channel's FAQ screen. Optional: the settings screen shows its FAQ button only
// when one is bound.
namespace hw {

class IFAQServerProxy {
 public:
  virtual ~IFAQServerProxy() = default;
  virtual void OpenFAQUI() = 0;
};

}  // namespace hw
