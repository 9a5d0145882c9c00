/*
 * Checks that CSV tables registered with a Localization turn into texts that can be looked up by
 * key. Each case builds a source around an in-memory table, registers it, and then reads results
 * through GetText or looks at the loaded entries directly. The first source type takes several
 * languages from one table and recycles entries through a static pool, while the second holds a
 * single language and loads or unloads by a cache policy. Source, languages and policy are set
 * before RegisterSource, since registering may load the table at once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/i18n/Localization.h"
#include "foundation/i18n/LanguageCsvSource.h"
#include "foundation/i18n/LanguageSetCsvSource.h"
#include "foundation/i18n/i18nUtil.h"

namespace hw {
namespace {

// Registration is left to the caller, so a test can still hold or change the source before
// anything is loaded.
std::shared_ptr<LanguageSetCsvSource> SetSource(Localization& pkg, std::string text) {
  auto s = std::make_shared<LanguageSetCsvSource>(pkg, "set");
  s->Source = std::move(text);
  s->LanguageList = {"ChineseSimplified", "English"};
  return s;
}

TEST(LanguageSetCsvSource, LoadsRowsDropsBlankNamesAndTheUpperDuplicateWins) {
  Localization pkg;
  auto s = SetSource(pkg,
                     "Name, ChineseSimplified ,#Note,English\n"
                     "ui/tip/netbad,网络不好,x,Bad network\n"
                     "  ,空,x,blank\n"
                     "ui/two,第一行\\n第二行,x,one\\ntwo\n"
                     "ui/tip/netbad,后一行,x,later row\n");
  pkg.RegisterSource("set", s);
  ASSERT_EQ(s->EntriesDict.size(), 2u);
  // Of four data rows three remain: the blank name is dropped, but both netbad rows stay in the
  // list. The upper one wins only in what GetText returns.
  EXPECT_EQ(s->EntriesDict[0].Entries.size(), 3u);
  EXPECT_EQ(pkg.GetText("ui/tip/netbad"), "网络不好");
  EXPECT_EQ(pkg.GetText("ui/two"), "第一行\n第二行");
  pkg.SetCurrentLanguage("English");
  EXPECT_EQ(pkg.GetText("ui/tip/netbad"), "Bad network");
  EXPECT_EQ(pkg.GetText("ui/missing"), "ui/missing");
  EXPECT_EQ(pkg.FindTranslation("ui/two")->SourceFor("English"), "set");
}

TEST(LanguageSetCsvSource, ClearHandsEntriesToThePoolAndTheReloadReusesThem) {
  Localization pkg;
  auto s = SetSource(pkg, "Name,ChineseSimplified,English\na,甲,A\nb,乙,B\n");
  pkg.RegisterSource("set", s);
  // Ownership moves to the pool on Clear, so this raw pointer serves only as an address to compare
  // and is not dereferenced.
  const LanguageEntry* first = s->EntriesDict[0].Entries[0].get();
  // The pool is static and may still hold entries from earlier tests, so sizes are compared with
  // this starting value.
  std::size_t pooled = LanguageSetCsvSource::entryPool.size();
  int rebuilds = pkg.rebuildCount();
  // The rebuild that Clear asks for loads the table again while the game runs.
  s->Clear();
  EXPECT_GT(pkg.rebuildCount(), rebuilds);
  // Two rows in two languages make four entries: Clear hands in four and the reload takes four
  // out, which leaves the size as it was.
  EXPECT_EQ(LanguageSetCsvSource::entryPool.size(), pooled);
  bool reused = false;
  for (auto& lang : s->EntriesDict)
    for (auto& e : lang.Entries) reused = reused || e.get() == first;
  EXPECT_TRUE(reused);
  EXPECT_EQ(pkg.GetText("a"), "甲");

  // Outside the running game nothing reloads: the texts fall back to their keys.
  pkg.SetGameRunning(false);
  s->Clear();
  EXPECT_TRUE(s->EntriesDict.empty());
  EXPECT_EQ(LanguageSetCsvSource::entryPool.size(), pooled + 4);
  EXPECT_EQ(pkg.GetText("a"), "a");
}

TEST(LanguageSetCsvSource, ALanguageWithoutAColumnStaysUntranslated) {
  Localization pkg;
  auto s = SetSource(pkg, "Name,ChineseSimplified\na,甲\n");
  pkg.RegisterSource("set", s);
  EXPECT_EQ(pkg.GetText("a"), "甲");
  pkg.SetCurrentLanguage("English");
  // Switching makes the former language the secondary one, so that is replaced too before the
  // missing English text is looked up.
  pkg.SetSecondaryLanguage("");
  EXPECT_EQ(pkg.GetText("a"), "a");
}

TEST(LanguageCsvSource, CachePolicyDecidesWhenTheTableStaysLoaded) {
  struct Case {
    CacheType cache;
    bool loadedAsPrimary, loadedAsSecondary, loadedAsNeither;
  };
  const Case cases[] = {
      {CacheType::LoadImmediately, true, true, true},
      {CacheType::LazyLoad, true, true, true},  // never unloads once loaded
      {CacheType::LazyLoadAndUnload, true, true, false},
      {CacheType::LazyLoadAndUnloadPrimaryOnly, true, false, false},
  };
  for (const auto& c : cases) {
    Localization pkg;
    auto s = std::make_shared<LanguageCsvSource>(pkg, "en");
    s->Source = "Name,Text\nui/a,one\n";
    s->Language = "English";
    s->Cache = c.cache;
    pkg.SetCurrentLanguage("English");
    pkg.RegisterSource("en", s);
    // The table has one valid row, so a non-empty entry list means loaded.
    EXPECT_EQ(!s->entries().empty(), c.loadedAsPrimary) << static_cast<int>(c.cache);
    pkg.SetCurrentLanguage("ChineseSimplified");  // English is now the secondary language
    EXPECT_EQ(!s->entries().empty(), c.loadedAsSecondary) << static_cast<int>(c.cache);
    // English is now neither primary nor secondary, which is the only step where LazyLoadAndUnload
    // lets go of its table.
    pkg.SetSecondaryLanguage("Japanese");
    EXPECT_EQ(!s->entries().empty(), c.loadedAsNeither) << static_cast<int>(c.cache);
  }
}

TEST(LanguageCsvSource, ReadsNameAndTextThroughTheRecordMapping) {
  Localization pkg;
  auto s = std::make_shared<LanguageCsvSource>(pkg, "en");
  // The quotes keep the comma inside one field, and the backslash and n arrive as two characters
  // that loading turns into a line break.
  s->Source = "Name,Text\nui/a,\"one, two\\nthree\"\n ,dropped\n";
  s->Language = "English";
  pkg.SetCurrentLanguage("English");
  pkg.RegisterSource("en", s);
  ASSERT_EQ(s->entries().size(), 1u);
  EXPECT_EQ(pkg.GetText("ui/a"), "one, two\nthree");
}

TEST(i18nUtil, TokensAndTheKeyFallback) {
  Localization pkg;
  i18nUtil::Bind(&pkg);
  pkg.RegisterSource("set", SetSource(pkg, "Name,ChineseSimplified,English\nui/meter,{METER}米,{METER} m\n"));
  i18nUtil::SetTextToken("METER", "7");
  EXPECT_EQ(i18nUtil::GetText("ui/meter"), "7米");
  EXPECT_EQ(i18nUtil::GetText("ui/tip/unknown"), "ui/tip/unknown");
  // The binding is global and pkg is local, so it must be undone before the test returns; unbound
  // lookups give back the key.
  i18nUtil::Bind(nullptr);
  EXPECT_EQ(i18nUtil::GetText("ui/meter"), "ui/meter");
}

}  // namespace
}  // namespace hw
