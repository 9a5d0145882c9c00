#pragma once
// An image whose sprite is the current language's translation of its translation name
// (the translation's text names the sprite); after each picture is set the image takes the
// picture's native size.
#include <string>

#include "engine/core/Event.h"
#include "engine/i18n/ILocalizationHandler.h"
#include "engine/ui/Image.h"

namespace hw {

class LocalizedImageEx : public Image, public ILocalizationHandler {
 public:
  std::string translationName;

  void UpdateLocalization() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The hook after the picture is set.
  virtual void OnPictureSet() { SetNativeSize(); }

 private:
  ScopedConnection changed_;
};

}  // namespace hw
