/*
 * Checks that text and image widgets follow the Localization belonging to their engine. The
 * fixture registers one two-language table, and the tests then change language, tokens or the
 * widget's active state and read what the widget shows. Changes reach active widgets without a
 * further call on the widget itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/i18n/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "foundation/i18n/LanguageSetCsvSource.h"
#include "foundation/i18n/LocalizedImageEx.h"
#include "foundation/i18n/LocalizedTextEx.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

class LocalizedWidgets : public EngineFixture {
 protected:
  Localization* pkg = nullptr;
  void SetUp() override {
    // The widgets are given no Localization by hand, so the table has to go into the one tied to
    // this engine.
    pkg = &Localization::Of(engine);
    auto s = std::make_shared<LanguageSetCsvSource>(*pkg, "set");
    s->Source =
        "Name,ChineseSimplified,English\n"
        "ui/tip/netbad,网络不给力,Bad network\n"
        "ui/meter,{METER}米,{METER} m\n"
        "pic/logo,logo_cn,logo_en\n";
    s->LanguageList = {"ChineseSimplified", "English"};
    pkg->RegisterSource("set", s);
  }
  LocalizedTextEx* MakeText() { return engine.CreateGameObject("text")->AddComponent<LocalizedTextEx>(); }
};

TEST_F(LocalizedWidgets, TextSetToAKeyShowsItsTranslationAndFollowsTheLanguage) {
  auto* t = MakeText();
  t->SetText("ui/tip/netbad");
  EXPECT_EQ(t->showText(), "网络不给力");
  EXPECT_EQ(t->TranslationName(), "ui/tip/netbad");
  pkg->SetCurrentLanguage("English");
  EXPECT_EQ(t->showText(), "Bad network");
}

TEST_F(LocalizedWidgets, AKeyWithoutTranslationShowsTheKey) {
  auto* t = MakeText();
  t->SetText("ui/not/there");
  EXPECT_EQ(t->showText(), "ui/not/there");
  t->SetShowText("direct");
  EXPECT_EQ(t->showText(), "direct");
}

TEST_F(LocalizedWidgets, TokenChangesRefreshTheWidgetUntilItIsDisabled) {
  pkg->SetToken("METER", "3");
  auto* t = MakeText();
  t->SetText("ui/meter");
  EXPECT_EQ(t->showText(), "3米");
  // The widget records which tokens its text uses; this set is emptied when it is disabled.
  EXPECT_EQ(t->tokens.count("METER"), 1u);
  pkg->SetToken("METER", "4");
  EXPECT_EQ(t->showText(), "4米");

  t->gameObject().SetActive(false);
  EXPECT_TRUE(t->tokens.empty());
  pkg->SetToken("METER", "5");
  // A disabled widget keeps its last text, so 5 shows up only once it is active again.
  EXPECT_EQ(t->showText(), "4米");
  t->gameObject().SetActive(true);
  EXPECT_EQ(t->showText(), "5米");
}

TEST_F(LocalizedWidgets, ATokenCreatedLaterStillReachesTheText) {
  auto* t = MakeText();
  t->SetText("ui/meter");
  // A token without a value stays in the text with its braces, and the widget still reacts when
  // the token is first set.
  EXPECT_EQ(t->showText(), "{METER}米");
  pkg->SetToken("METER", "9");
  EXPECT_EQ(t->showText(), "9米");
}

TEST_F(LocalizedWidgets, ImageTakesTheTranslatedPictureAndItsNativeSize) {
  GameObject* canvas = engine.CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  // The two pictures get different sizes, so a size left over from the previous language would be
  // noticed.
  UiSystem::Of(engine).SetSpriteInfoProvider([](std::string_view name, SpriteInfo& out) {
    out.pixelSize = name == "logo_en" ? Vec2{200, 80} : Vec2{120, 120};
    return true;
  });
  GameObject* g = engine.CreateGameObject("logo", &canvas->transform());
  // The object is inactive while the component is added, so the key is already in place when
  // activation triggers the first lookup.
  g->SetActive(false);
  auto* img = g->AddComponent<LocalizedImageEx>();
  img->translationName = "pic/logo";
  g->SetActive(true);
  EXPECT_EQ(img->sprite, "logo_cn");
  EXPECT_EQ(img->rectTransform().sizeDelta, (Vec2{120, 120}));
  pkg->SetCurrentLanguage("English");
  EXPECT_EQ(img->sprite, "logo_en");
  EXPECT_EQ(img->rectTransform().sizeDelta, (Vec2{200, 80}));
}

}  // namespace
}  // namespace hw::test
