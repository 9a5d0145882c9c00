/*
 * Checks how texts are looked up, filled with tokens and rebuilt, and who is told about a change.
 * Small sources feed rows into the Localization when it compiles them, and the tests then read
 * texts and count notices, handler updates and rebuilds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/i18n/Localization.h"

namespace hw {
namespace {

// Registers fixed rows: (language, name, text).
class FixedSource : public ITranslationSource {
 public:
  std::vector<std::vector<std::string>> rows;
  int compiles = 0;
  void Compile(Localization& p, const std::string& primary, const std::string& secondary) override {
    ++compiles;
    for (auto& r : rows) {
      Translation& t = p.AddTranslation(r[1]);
      t.AddSource(r[0], "fixed");
      // A text in the primary language overwrites whatever is there and marks the entry, so the
      // result does not depend on the order of the rows.
      if (r[0] == primary) {
        t.SetText(r[2]);
        t.SetPrimary(true);
      } else if (r[0] == secondary && !t.isPrimary()) {
        // Reached only while no primary text is in place, so the secondary language fills gaps and
        // never replaces.
        t.SetText(r[2]);
      }
    }
  }
  void LoadFromSource() override {}
  void Clear() override {}
};

class Handler : public ILocalizationHandler {
 public:
  int updates = 0;
  void UpdateLocalization() override { ++updates; }
};

TEST(Localization, LookupFollowsTheLanguageWithSecondaryFallbackAndKeyFallback) {
  Localization pkg;
  auto src = std::make_shared<FixedSource>();
  src->rows = {{"ChineseSimplified", "ui/a", "甲"}, {"English", "ui/a", "A"}, {"English", "ui/b", "B"}};
  pkg.RegisterSource("fixed", src);
  // No language has been set, so this also fixes the defaults: ChineseSimplified first, English
  // second.
  EXPECT_EQ(pkg.GetText("ui/a"), "甲");
  EXPECT_EQ(pkg.GetText("ui/b"), "B");  // the secondary language fills a gap
  // A name without any text comes back as itself.
  EXPECT_EQ(pkg.GetText("ui/none"), "ui/none");

  int notices = 0;
  auto c = pkg.onLocalizationChanged().Subscribe([&] { ++notices; });
  pkg.SetCurrentLanguage("English");
  EXPECT_EQ(pkg.GetText("ui/a"), "A");
  EXPECT_EQ(notices, 1);
  pkg.SetCurrentLanguage("English");  // unchanged: no rebuild
  EXPECT_EQ(notices, 1);
  c.Disconnect();
}

TEST(Localization, TokensFillTextsAndRefreshTheirHandlers) {
  Localization pkg;
  auto src = std::make_shared<FixedSource>();
  src->rows = {{"ChineseSimplified", "ui/meter", "{METER}米 {UNKNOWN}"}};
  pkg.RegisterSource("fixed", src);
  // A token with no value stays in the text as written, braces included.
  EXPECT_EQ(pkg.GetText("ui/meter"), "{METER}米 {UNKNOWN}");

  int notices = 0;
  auto c = pkg.onLocalizationChanged().Subscribe([&] { ++notices; });
  pkg.SetToken("METER", "12");
  EXPECT_EQ(notices, 1);  // a new token tells everyone once
  EXPECT_EQ(pkg.GetText("ui/meter"), "12米 {UNKNOWN}");

  auto handler = std::make_shared<Handler>();
  pkg.FindToken("METER")->Register(Handle<ILocalizationHandler>(std::shared_ptr<ILocalizationHandler>(handler)));
  pkg.SetToken("METER", "13");
  pkg.SetToken("METER", "13");  // same value: nobody is bothered
  // Two calls but one update, because the second sets the value it already has.
  EXPECT_EQ(handler->updates, 1);
  // Still 1 from the token's creation: changing an existing token reaches its own handlers, not
  // the general subscribers.
  EXPECT_EQ(notices, 1);
  pkg.FindToken("METER")->Unregister(handler.get());
  pkg.SetToken("METER", "14");
  EXPECT_EQ(handler->updates, 1);
  c.Disconnect();
}

// Loads itself on its first compile and asks for a rebuild, as the CSV sources do.
class LazySource : public ITranslationSource {
 public:
  explicit LazySource(Localization& p) : pkg(p) {}
  Localization& pkg;
  bool loaded = false;
  void Compile(Localization& p, const std::string&, const std::string&) override {
    if (!loaded) LoadFromSource();
    p.AddTranslation("k").SetText("v");
  }
  void LoadFromSource() override {
    // Set before the rebuild is requested, so the next compile skips loading; otherwise each
    // compile would ask for another.
    loaded = true;
    pkg.RequestRebuild();
  }
  void Clear() override {}
};

TEST(Localization, ARebuildRequestedWhileCompilingRunsAfterwardsOnce) {
  Localization pkg;
  int notices = 0;
  auto c = pkg.onLocalizationChanged().Subscribe([&] { ++notices; });
  pkg.RegisterSource("lazy", std::make_shared<LazySource>(pkg));
  EXPECT_EQ(pkg.GetText("k"), "v");
  // The first compile loads and requests a rebuild, the second finds the source loaded and
  // requests none, so it ends at 2.
  EXPECT_EQ(pkg.rebuildCount(), 2);
  // Two rebuilds, one notice: listeners hear only of the finished result.
  EXPECT_EQ(notices, 1);
  c.Disconnect();
}

}  // namespace
}  // namespace hw
