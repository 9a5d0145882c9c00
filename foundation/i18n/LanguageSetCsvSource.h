#pragma once
// A translation source over one CSV table with a "Name" column and one column per language.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/i18n/ITranslationSource.h"
#include "foundation/i18n/LanguageEntry.h"

namespace hw {

class Localization;

class LanguageSetCsvSource : public ITranslationSource {
 public:
  struct LanguageEntries {
    std::string language;
    std::vector<std::shared_ptr<LanguageEntry>> Entries;
  };

  // name is the name the source is registered under; the package owns the source.
  LanguageSetCsvSource(Localization& package, std::string name);

  std::optional<std::string> Source;
  std::vector<std::string> LanguageList;
  std::vector<LanguageEntries> EntriesDict;
  // Entries handed back by a reload and reused by the next, for the whole process.
  static std::vector<std::shared_ptr<LanguageEntry>> entryPool;

  void Compile(Localization& package, const std::string& primaryLanguage,
               const std::string& secondaryLanguage) override;
  void LoadFromSource() override;
  void Clear() override;

  const std::string& name() const { return name_; }

 private:
  void ReturnEntries();

  Localization* package_;  // owner of this source, outlives it while registered
  std::string name_;
};

}  // namespace hw
