#pragma once
// A translation source over a CSV table of one language, with the columns "Name" and "Text",
// read through the engine's CSV record mapping; the cache policy says when it loads and drops.
#include <optional>
#include <string>
#include <vector>

#include "engine/i18n/ITranslationSource.h"
#include "foundation/i18n/LanguageEntry.h"

namespace hw {

class Localization;

enum class CacheType { LoadImmediately = 0, LazyLoad = 1, LazyLoadAndUnload = 2, LazyLoadAndUnloadPrimaryOnly = 3 };

class LanguageCsvSource : public ITranslationSource {
 public:
  LanguageCsvSource(Localization& package, std::string name);

  std::optional<std::string> Source;
  std::string Language;
  CacheType Cache = CacheType::LoadImmediately;

  const std::vector<LanguageEntry>& entries() const { return entries_; }

  void Compile(Localization& package, const std::string& primaryLanguage,
               const std::string& secondaryLanguage) override;
  void LoadFromSource() override;
  void Clear() override;

 private:
  Localization* package_;  // owner of this source, outlives it while registered
  std::string name_;
  std::vector<LanguageEntry> entries_;
};

}  // namespace hw
