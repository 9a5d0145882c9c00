#pragma once
// A named value filled into texts as {NAME}. Handlers showing a text that uses the token
// register here and are refreshed when the value changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/i18n/ILocalizationHandler.h"

namespace hw {

class LocalizationToken {
 public:
  explicit LocalizationToken(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  const std::string& value() const { return value_; }
  // Refreshes every registered handler when the value changes.
  void SetValue(std::string value);

  void Register(Handle<ILocalizationHandler> handler);
  void Unregister(const ILocalizationHandler* handler);
  std::size_t handlerCount() const;

 private:
  std::string name_;
  std::string value_;
  std::vector<Handle<ILocalizationHandler>> handlers_;
};

}  // namespace hw
