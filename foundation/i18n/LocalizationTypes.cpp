/*
 * Connects the localised widgets and the game's language table to the engine. One function
 * describes which document fields fill which widget members; the other reads the table's text and
 * hands the package a source for it. The text is not parsed here, which is left to the source's
 * own load.
 */
#include "foundation/i18n/LocalizationTypes.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/i18n/Localization.h"
#include "foundation/i18n/LanguageSetCsvSource.h"
#include "foundation/i18n/LocalizedImageEx.h"
#include "foundation/i18n/LocalizedTextEx.h"

namespace hw {

void RegisterLocalizationTypes() {
  auto& r = ComponentRegistry::Instance();
  // The casts are needed for inherited members: a pointer to one has the base class's type, and
  // the cast turns it into a pointer to a member of the widget.
  r.Register<LocalizedTextEx>("LocalizedTextEx")
      .Custom("text",
              [](LocalizedTextEx& t, const nlohmann::json& j) {
                // Goes through SetShowText because SetText would take the value as a translation
                // name and replace the fallback. Values that are not strings are ignored.
                if (j.is_string()) t.SetShowText(j.get<std::string>());
              })
      .Field("translationName", &LocalizedTextEx::translationName)
      .Field("fallbackText", &LocalizedTextEx::fallbackText)
      .Field("fontSize", &LocalizedTextEx::fontSize)
      .Field("alignment", &LocalizedTextEx::alignment)
      .Field("lineSpacing", &LocalizedTextEx::lineSpacing)
      .Field("color", static_cast<Color LocalizedTextEx::*>(&LocalizedTextEx::color))
      .Field("raycastTarget", static_cast<bool LocalizedTextEx::*>(&LocalizedTextEx::raycastTarget));
  r.Register<LocalizedImageEx>("LocalizedImageEx")
      .Field("translationName", &LocalizedImageEx::translationName)
      .Field("sprite", static_cast<std::string LocalizedImageEx::*>(&LocalizedImageEx::sprite))
      .Field("color", static_cast<Color LocalizedImageEx::*>(&LocalizedImageEx::color))
      .Field("raycastTarget", static_cast<bool LocalizedImageEx::*>(&LocalizedImageEx::raycastTarget));
}

bool RegisterGameLanguageTables(Localization& package, const std::string& assetsRoot) {
  Resources res(assetsRoot);
  auto text = res.LoadText("i18n/Localization.csv");
  if (!text) {
    log::Warn("[LocalizationTypes].[RegisterGameLanguageTables]: no i18n/Localization.csv under ", assetsRoot);
    return false;
  }
  auto source = std::make_shared<LanguageSetCsvSource>(package, "LanguageSet");
  // Text and languages are set before registration, since LoadFromSource does nothing while either
  // is absent. The language names must match the table's header names with their blanks removed.
  source->Source = std::move(*text);
  source->LanguageList = {std::string(Localization::kChineseSimplified), std::string(Localization::kEnglish)};
  package.RegisterSource("LanguageSet", source);
  return true;
}

}  // namespace hw
