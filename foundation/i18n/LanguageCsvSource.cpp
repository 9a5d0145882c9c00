/*
 * Feeds the CSV rows of one language into the Localization package when it compiles its sources.
 * Compile applies the cache policy, loads the rows if none are held, then adds their texts; a
 * primary text wins over a secondary one whichever source compiles first. LoadFromSource and Clear
 * request a rebuild when this language is the current one.
 */
#include "foundation/i18n/LanguageCsvSource.h"

#include <algorithm>

#include "engine/data/CsvTable.h"
#include "engine/i18n/Localization.h"
#include "foundation/i18n/LocalizationCsv.h"

namespace hw {

LanguageCsvSource::LanguageCsvSource(Localization& package, std::string name)
    : package_(&package), name_(std::move(name)) {}

void LanguageCsvSource::Compile(Localization& package, const std::string& primaryLanguage,
                                const std::string& secondaryLanguage) {
  bool isPrimary = Language == primaryLanguage;
  bool isSecondary = Language == secondaryLanguage;
  switch (Cache) {
    case CacheType::LazyLoadAndUnloadPrimaryOnly:
      if (!isPrimary) {
        Clear();
        return;
      }
      break;
    case CacheType::LazyLoadAndUnload:
      if (!isPrimary && !isSecondary) {
        Clear();
        return;
      }
      break;
    case CacheType::LazyLoad:
      if (!isPrimary && !isSecondary) return;
      break;
    case CacheType::LoadImmediately:
      break;
  }
  // Rows already held are reused, so a later compile does not parse them again.
  if (entries_.empty() && package.gameRunning()) LoadFromSource();
  // Going backwards lets the first of two rows with the same name win, because its text is written
  // last.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    Translation& t = package.AddTranslation(it->Name);
    t.AddSource(Language, name_);
    if (isPrimary) {
      t.SetText(it->Text);
      t.SetPrimary(true);
    } else if (isSecondary && !t.isPrimary()) {
      t.SetText(it->Text);
    }
  }
}

void LanguageCsvSource::LoadFromSource() {
  if (!Source || Language.empty()) return;
  entries_ = CsvTable::Parse(*Source).ToRecords<LanguageEntry>();
  // An empty name is dropped too, since all_of is true for an empty range.
  std::erase_if(entries_, [](const LanguageEntry& e) {
    return std::all_of(e.Name.begin(), e.Name.end(),
                       [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
  });
  for (auto& e : entries_) e.Text = LocalizationCsv::Unescape(e.Text);
  if (Language == package_->currentLanguage()) package_->RequestRebuild();
}

void LanguageCsvSource::Clear() {
  entries_.clear();
  if (Language == package_->currentLanguage()) package_->RequestRebuild();
}

}  // namespace hw
