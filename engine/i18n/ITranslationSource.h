#pragma once
// A provider of translations. The package calls Compile on every registered source each
// time it rebuilds; the source registers its rows for the primary and secondary language.
#include <string>

namespace hw {

class Localization;

class ITranslationSource {
 public:
  virtual ~ITranslationSource() = default;
  virtual void Compile(Localization& package, const std::string& primaryLanguage,
                       const std::string& secondaryLanguage) = 0;
  virtual void LoadFromSource() = 0;
  virtual void Clear() = 0;
};

}  // namespace hw
