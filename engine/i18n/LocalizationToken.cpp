/*
 * Keeps one text value and tells the registered handlers when it changes. Handlers are held
 * through handles whose Get may give null; such entries are skipped during a refresh and swept out
 * by the next Register or Unregister.
 */
#include "engine/i18n/LocalizationToken.h"

#include <algorithm>

namespace hw {

void LocalizationToken::SetValue(std::string value) {
  // Setting the same value refreshes nobody. A new one is stored before the walk, so handlers
  // already read it.
  if (value == value_) return;
  value_ = std::move(value);
  // A handler may unregister itself while refreshing, so walk a copy.
  auto snapshot = handlers_;
  for (auto& h : snapshot)
    if (auto* handler = h.Get()) handler->UpdateLocalization();
}

void LocalizationToken::Register(Handle<ILocalizationHandler> handler) {
  auto* target = handler.Get();
  if (!target) return;
  std::erase_if(handlers_, [](const Handle<ILocalizationHandler>& h) { return !h.Get(); });
  for (auto& h : handlers_)
    if (h.Get() == target) return;
  handlers_.push_back(std::move(handler));
}

void LocalizationToken::Unregister(const ILocalizationHandler* handler) {
  std::erase_if(handlers_, [handler](const Handle<ILocalizationHandler>& h) {
    auto* p = h.Get();
    return !p || p == handler;
  });
}

std::size_t LocalizationToken::handlerCount() const {
  return static_cast<std::size_t>(
      std::count_if(handlers_.begin(), handlers_.end(), [](const Handle<ILocalizationHandler>& h) { return h.Get(); }));
}

}  // namespace hw
