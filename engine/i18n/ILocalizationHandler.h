#pragma once
// Something shown on screen that depends on translations or tokens; tokens call it back
// when their value changes.
namespace hw {

class ILocalizationHandler {
 public:
  virtual ~ILocalizationHandler() = default;
  virtual void UpdateLocalization() = 0;
};

}  // namespace hw
