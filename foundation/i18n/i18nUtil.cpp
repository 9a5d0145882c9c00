/*
 * Forwards to one bound package, which it does not own. Binding null unbinds it: lookups then
 * return the key and setting a token does nothing.
 */
#include "foundation/i18n/i18nUtil.h"

#include "engine/i18n/Localization.h"

namespace hw {
namespace {
Localization* boundPackage = nullptr;
}

void i18nUtil::Bind(Localization* package) { boundPackage = package; }

Localization* i18nUtil::package() { return boundPackage; }

std::string i18nUtil::GetText(std::string_view key) {
  return boundPackage ? boundPackage->GetText(key) : std::string(key);
}

void i18nUtil::SetTextToken(std::string_view key, std::string value) {
  if (boundPackage) boundPackage->SetToken(key, std::move(value));
}

}  // namespace hw
