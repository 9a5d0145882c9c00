#pragma once
#include <string>

namespace hw {

class Localization;

// Registers the localised widgets for scene and template documents.
void RegisterLocalizationTypes();

// Registers the game's table assets/i18n/Localization.csv (Name, ChineseSimplified, English)
// as the source "LanguageSet"; false when the table cannot be read.
bool RegisterGameLanguageTables(Localization& package, const std::string& assetsRoot);

}  // namespace hw
