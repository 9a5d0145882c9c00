#pragma once
// A text widget that shows the current language's translation of its translation name, with
// tokens filled in, and follows language and token changes. Setting its text sets the key:
// without a translation the key itself (the fallback text) shows.
#include <set>
#include <string>

#include "engine/core/Event.h"
#include "engine/i18n/ILocalizationHandler.h"
#include "engine/ui/Text.h"

namespace hw {

class Localization;
class Translation;

class LocalizedTextEx : public Text, public ILocalizationHandler {
 public:
  std::string translationName;
  std::string fallbackText;
  std::set<std::string> tokens;

  const std::string& TranslationName() const { return translationName; }
  void SetTranslationName(std::string name);

  // Sets the key (and the fallback) unless it is the current key.
  void SetText(std::string value) override;
  const std::string& showText() const { return Text::text(); }
  void SetShowText(std::string value) { Text::SetText(std::move(value)); }

  void Register(const std::string& token);
  void Unregister(const std::string& token);
  void UnregisterAll();
  void UpdateLocalization() override;
  void UpdateTranslation(const Translation* translation);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Localization* package() const;
  ScopedConnection changed_;
};

}  // namespace hw
