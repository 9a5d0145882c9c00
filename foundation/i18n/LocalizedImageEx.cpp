/*
 * Swaps an image's sprite when the language changes. It listens only while enabled, so enabling
 * also updates once to catch up.
 */
#include "foundation/i18n/LocalizedImageEx.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"

namespace hw {

void LocalizedImageEx::OnEnable() {
  if (auto* p = engine().GetService<Localization>())
    changed_ = p->onLocalizationChanged().Subscribe([this] { UpdateLocalization(); });
  UpdateLocalization();
}

void LocalizedImageEx::OnDisable() { changed_.Disconnect(); }

void LocalizedImageEx::UpdateLocalization() {
  auto* p = engine().GetService<Localization>();
  const Translation* t = p ? p->FindTranslation(translationName) : nullptr;
  // Without a translated text the present sprite and size stay.
  if (!t || !t->hasText()) return;
  sprite = t->text();
  OnPictureSet();
}

}  // namespace hw
