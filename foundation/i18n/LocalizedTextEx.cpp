/*
 * Resolves a translation name to shown text and keeps it current. Package changes and a new name
 * lead to UpdateLocalization, which looks up the translation; UpdateTranslation then picks its
 * text or the fallback and fills the tokens. Filling also registers the widget with those tokens,
 * and disabling undoes this.
 */
#include "foundation/i18n/LocalizedTextEx.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"

namespace hw {

Localization* LocalizedTextEx::package() const { return engine().GetService<Localization>(); }

void LocalizedTextEx::Awake() {
  Text::Awake();
  // Text set in the scene serves as the fallback unless one was given.
  if (fallbackText.empty()) fallbackText = Text::text();
}

void LocalizedTextEx::OnEnable() {
  if (auto* p = package()) changed_ = p->onLocalizationChanged().Subscribe([this] { UpdateLocalization(); });
  UpdateLocalization();
}

void LocalizedTextEx::OnDisable() {
  changed_.Disconnect();
  UnregisterAll();
}

void LocalizedTextEx::SetTranslationName(std::string name) {
  if (name == translationName) return;
  translationName = std::move(name);
  UpdateLocalization();
}

void LocalizedTextEx::SetText(std::string value) {
  if (value == translationName) return;
  // The fallback must be in place first, because SetTranslationName redraws at once.
  fallbackText = value;
  SetTranslationName(std::move(value));
}

void LocalizedTextEx::UpdateLocalization() {
  auto* p = package();
  UpdateTranslation(p ? p->FindTranslation(translationName) : nullptr);
}

void LocalizedTextEx::UpdateTranslation(const Translation* translation) {
  auto* p = package();
  const std::string& source = translation && translation->hasText() ? translation->text() : fallbackText;
  if (!p) {
    SetShowText(source);
    return;
  }
  SetShowText(p->FillTokens(source, [this](LocalizationToken& t) { Register(t.name()); }));
}

void LocalizedTextEx::Register(const std::string& token) {
  auto* p = package();
  auto* t = p ? p->FindToken(token) : nullptr;
  if (!t) return;
  // The set holds a repeated token once and is what UnregisterAll later walks.
  tokens.insert(token);
  t->Register(GetHandle<ILocalizationHandler>());
}

void LocalizedTextEx::Unregister(const std::string& token) {
  if (auto* p = package())
    if (auto* t = p->FindToken(token)) t->Unregister(this);
  tokens.erase(token);
}

// Does not call Unregister, which would erase from the set during the loop.
void LocalizedTextEx::UnregisterAll() {
  if (auto* p = package())
    for (auto& name : tokens)
      if (auto* t = p->FindToken(name)) t->Unregister(this);
  tokens.clear();
}

}  // namespace hw
