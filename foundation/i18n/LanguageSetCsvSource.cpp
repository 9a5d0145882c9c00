/*
 * Turns the text of a CSV table into one list of entries per language and writes those entries
 * into the package's translations. Compile loads the text itself when no entries are held and the
 * game is running; otherwise LoadFromSource has to come first. Entry objects go back to a pool
 * shared by all sources on a reload or a clear, and the next load draws on it. A load that finds
 * data and a clear that drops some both ask the package for a rebuild.
 */
#include "foundation/i18n/LanguageSetCsvSource.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "foundation/i18n/LocalizationCsv.h"

namespace hw {
namespace {

// An empty name counts as blank too, because all_of is true for an empty range.
bool IsBlankName(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

std::vector<std::shared_ptr<LanguageEntry>> LanguageSetCsvSource::entryPool;

LanguageSetCsvSource::LanguageSetCsvSource(Localization& package, std::string name)
    : package_(&package), name_(std::move(name)) {}

void LanguageSetCsvSource::ReturnEntries() {
  for (auto& lang : EntriesDict) {
    for (auto& e : lang.Entries) entryPool.push_back(std::move(e));
    // The moves above leave null pointers behind, and Compile dereferences each entry, so the list
    // is emptied at once.
    lang.Entries.clear();
  }
  EntriesDict.clear();
}

void LanguageSetCsvSource::LoadFromSource() {
  // Without text or languages the entries already held stay as they are.
  if (!Source || LanguageList.empty()) return;
  ReturnEntries();

  std::vector<std::string> columns{"Name"};
  columns.insert(columns.end(), LanguageList.begin(), LanguageList.end());
  auto table = LocalizationCsv::ConverCSV(*Source, columns);
  if (table.empty() || table[0].empty()) {
    log::Debug("[LanguageSetCsvSource].[LoadFromSource]: source ", name_, " holds no data");
    return;
  }
  const auto& names = table[0];
  for (std::size_t l = 0; l < LanguageList.size(); ++l) {
    // Column 0 holds the names, so language l reads list l + 1: with two languages the table has
    // three lists and the second language reads table[2].
    const auto& texts = table[l + 1];
    EntriesDict.push_back({LanguageList[l], {}});
    auto& list = EntriesDict.back().Entries;
    if (texts.size() != names.size()) {
      // The table lacks this language's column: leave the language untranslated.
      log::Warn("[LanguageSetCsvSource].[LoadFromSource]: no column for language ", LanguageList[l], " in ", name_);
      continue;
    }
    for (std::size_t r = 0; r < names.size(); ++r) {
      if (IsBlankName(names[r])) continue;
      std::shared_ptr<LanguageEntry> entry;
      if (!entryPool.empty()) {
        entry = std::move(entryPool.back());
        entryPool.pop_back();
      } else {
        entry = std::make_shared<LanguageEntry>();
      }
      // A pooled entry still carries its former row, so both fields must be overwritten.
      entry->Name = names[r];
      entry->Text = LocalizationCsv::Unescape(texts[r]);
      list.push_back(std::move(entry));
    }
  }
  package_->RequestRebuild();
}

void LanguageSetCsvSource::Compile(Localization& package, const std::string& primaryLanguage,
                                   const std::string& secondaryLanguage) {
  // Once entries are held, the rebuild that LoadFromSource requests does not parse the text again.
  if (EntriesDict.empty() && package.gameRunning()) LoadFromSource();
  for (auto& lang : EntriesDict) {
    // From the last row up, so that the first of two rows with one name wins.
    for (auto it = lang.Entries.rbegin(); it != lang.Entries.rend(); ++it) {
      const LanguageEntry& e = **it;
      Translation& t = package.AddTranslation(e.Name);
      t.AddSource(lang.language, name_);
      // The primary mark makes the outcome independent of language order: a secondary row that
      // comes later leaves the text alone, and one that came earlier is overwritten.
      if (lang.language == primaryLanguage) {
        t.SetText(e.Text);
        t.SetPrimary(true);
      } else if (lang.language == secondaryLanguage && !t.isPrimary()) {
        t.SetText(e.Text);
      }
    }
  }
}

// Source and LanguageList are kept, so a later Compile in a running game loads the entries again.
void LanguageSetCsvSource::Clear() {
  if (EntriesDict.empty()) return;
  ReturnEntries();
  package_->RequestRebuild();
}

}  // namespace hw
